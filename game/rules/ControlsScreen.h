// ControlsScreen.h -- the controls screen: every action with its keys and pad button,
// read from the bindings table, drawn in the menu's entries' place (or over the paused
// play). It is also where they are changed: Left and Right choose a key slot or the pad
// column, Enter waits for the next key or pad button (Escape cancels, Delete clears the
// slot), a key another action had is swapped with what the slot held, and a last-but-one
// row puts every default back. Its texts are the screen texts' (game/draw/ScreenTexts.h).
#pragma once
#include <cstdint>

#include "game/rules/Bindings.h"
#include "game/rules/GameState.h"

// The rows by ControlsIndex: one per action, then "Palauta oletukset", then "Takaisin".
constexpr int ControlsResetRow = GameActionCount;
constexpr int ControlsBackRow = GameActionCount + 1;
constexpr int ControlsRowCount = GameActionCount + 2;
// The columns by ControlsColumn: the key slots, then the pad's button.
constexpr int ControlsPadColumn = MaxActionKeys;
constexpr int ControlsColumnCount = MaxActionKeys + 1;

struct TControlsKey {
    bool Taken = false;   // the key was the screen's: nobody after it sees it
    bool Changed = false; // a binding changed: save "peli.ini" now
};

// Before the settings panel and the screen's own rules. On the menu (no fade out, the
// settings panel closed) the controls action's key opens the screen. While it is open:
// Up and Down move (wrapping), Left and Right the column, Enter on an action waits, on
// "Palauta oletukset" restores the defaults, on "Takaisin" closes; Escape (or the
// controls key) closes. While waiting, Escape cancels, Delete clears the selected slot,
// and any other key is bound there (keys the screen itself needs are refused). Closed on
// any screen other than the menu and play (where only the pause menu opens it).
TControlsKey ControlsKeyDown(TGameState& Game, uint16_t Key);
// Opens the screen at its first row (the controls key on the menu, the pad's button, the
// pause menu).
void OpenControls(TGameState& Game);
// A pad button pressed while the screen waits: bound as the selected action's button.
TControlsKey ControlsPadButton(TGameState& Game, int Button);
