// ControlsScreen.cpp -- the controls screen's keys.
#include "game/rules/ControlsScreen.h"

#include "game/rules/Pause.h"
#include "platform/core/Keys.h"

namespace {

// Guards the key's path only: OpenControls checks nothing itself, so its other callers must decide
// when opening is allowed.
bool MayOpen(const TGameState& Game) {
    return Game.GameScreen == gsMenu && !Game.FadeOut && !Game.SettingsOpen;
}

// The row and column stay as they were; OpenControls resets them.
void Close(TGameState& Game) {
    Game.ControlsOpen = false;
    Game.ControlsWaiting = false;
    Game.ControlsConflict = gaNone;
}

void Move(TGameState& Game, int Step) {
    // Adding ControlsRowCount first keeps the sum from going negative: Step -1 from row 0 gives
    // ControlsRowCount - 1, the back row, where a plain remainder would give -1.
    Game.ControlsIndex = (Game.ControlsIndex + ControlsRowCount + Step) % ControlsRowCount;
    Game.ControlsConflict = gaNone;
    Game.Events.push_back(PlayEvent(peSettingsMoved, Game.ControlsIndex));
}

TControlsKey Waiting(TGameState& Game, uint16_t Key) {
    TControlsKey result;
    result.Taken = true;
    // The cast holds because waiting starts only on an action's row, and no key moves the row
    // until waiting ends.
    const TGameAction action = TGameAction(Game.ControlsIndex);
    // Escape and Delete are tested before BindKey, so neither can be bound from here.
    if (Key == VK_ESCAPE) {
        Game.ControlsWaiting = false;
        return result;
    }
    TActionBinding& binding = Game.Bindings.Actions[action];
    const int column = Game.ControlsColumn;
    if (Key == VK_DELETE) {
        if (column == ControlsPadColumn)
            binding.PadButton = NoPadButton;
        else
            binding.Keys[column] = 0;
        Game.ControlsWaiting = false;
        result.Changed = true;
        return result;
    }
    // A pad column takes a key in the action's first slot.
    const int slot = column == ControlsPadColumn ? 0 : column;
    TGameAction conflict = gaNone;
    // A refused key still counts as taken, with Changed left false.
    if (!BindKey(Game.Bindings, action, slot, Key, &conflict)) return result; // keeps waiting
    Game.ControlsWaiting = false;
    Game.ControlsConflict = conflict;
    result.Changed = true;
    return result;
}

} // namespace

TControlsKey ControlsKeyDown(TGameState& Game, uint16_t Key) {
    TControlsKey result;
    // Comes first so that a screen left open elsewhere closes, and the key then goes on untaken.
    if (Game.GameScreen != gsMenu && Game.GameScreen != gsPlay) Close(Game);
    if (!Game.ControlsOpen) {
        if (MayOpen(Game) && KeyDoes(Game.Bindings, gaControls, Key)) {
            OpenControls(Game);
            result.Taken = true;
        }
        return result;
    }
    // Must precede the pause test, or a pause key could not be bound during a paused game.
    if (Game.ControlsWaiting) return Waiting(Game, Key);
    // Over the pause, the pause keys resume as they do on its menu.
    if (Game.Paused && IsPauseKey(Game, Key)) return result;
    result.Taken = true;
    switch (Key) {
    case VK_UP:
        Move(Game, -1);
        break;
    case VK_DOWN:
        Move(Game, 1);
        break;
    case VK_LEFT:
        // Column 0 wraps to ControlsColumnCount - 1, the pad's column.
        Game.ControlsColumn = (Game.ControlsColumn + ControlsColumnCount - 1) % ControlsColumnCount;
        break;
    case VK_RIGHT:
        Game.ControlsColumn = (Game.ControlsColumn + 1) % ControlsColumnCount;
        break;
    case VK_RETURN:
        Game.ControlsConflict = gaNone;
        if (Game.ControlsIndex == ControlsBackRow) {
            Close(Game);
        } else if (Game.ControlsIndex == ControlsResetRow) {
            // Compared before the assignment, since afterwards the two would be equal and the
            // reset would not be reported for saving.
            result.Changed = Game.Bindings != DefaultBindings();
            Game.Bindings = DefaultBindings();
        } else {
            Game.ControlsWaiting = true;
        }
        break;
    case VK_ESCAPE:
        Close(Game);
        break;
    default:
        // Other keys do nothing here but remain taken, so the menu beneath does not react.
        if (KeyDoes(Game.Bindings, gaControls, Key)) Close(Game);
        break;
    }
    return result;
}

void OpenControls(TGameState& Game) {
    Game.ControlsOpen = true;
    Game.ControlsIndex = 0;
    Game.ControlsColumn = 0;
    Game.ControlsWaiting = false;
    Game.ControlsConflict = gaNone;
}

TControlsKey ControlsPadButton(TGameState& Game, int Button) {
    TControlsKey result;
    // The row test keeps the cast to TGameAction below within the actions.
    if (!Game.ControlsOpen || !Game.ControlsWaiting || Game.ControlsIndex >= GameActionCount)
        return result;
    result.Taken = true;
    TGameAction conflict = gaNone;
    if (!BindPadButton(Game.Bindings, TGameAction(Game.ControlsIndex), Button, &conflict))
        return result;
    Game.ControlsWaiting = false;
    Game.ControlsConflict = conflict;
    // The button lands in the pad's column even when a key slot was waiting, so the selection
    // follows it.
    Game.ControlsColumn = ControlsPadColumn;
    result.Changed = true;
    return result;
}
