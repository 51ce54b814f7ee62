// Controls.h -- the game's controls: the key-down rules of each screen (menu, intro,
// high-score screen, leaving a game, typing a name) and the mouse rules (turning, firing, rolling,
// wrapping the pointer). The form binds the keys of the polled states (KeyBindings.h).
#pragma once
#include <cstdint>

#include "game/rules/GameState.h"
#include "platform/core/Keys.h"

// The main window's key-down event, one rule per screen: the form hands a key to the
// rule of the screen showing (its descriptor, game/shell/Screens.h). Only the Shift key
// of Shift is consulted.
using TScreenKeyDown = void (*)(TGameState& Game, uint16_t& Key, TShiftState Shift);
// Escape ends the game at the next tick; the pause keys pause (Pause.h), and while paused
// the pause menu takes the keys.
void PlayKeyDown(TGameState& Game, uint16_t& Key, TShiftState Shift);
// The selection, the two settings entries, and Enter on a screen-changing entry; Escape
// selects "Lopeta" first and leaves with it the second time.
void MenuKeyDown(TGameState& Game, uint16_t& Key, TShiftState Shift);
// Escape, Enter or Space leaves.
void IntroKeyDown(TGameState& Game, uint16_t& Key, TShiftState Shift);
// While a name is typed, the keys type it; else Escape, Enter or Space leaves.
void StatsKeyDown(TGameState& Game, uint16_t& Key, TShiftState Shift);

// Margins of the pointer wrap, in pixels from each edge of the view.
struct TWrapMargins {
    int X = 20;
    int Y = 20;
};
constexpr TWrapMargins FormWrapMargins = {20, 20};   // the form's mouse-move (full screen)
constexpr TWrapMargins OmbrixWrapMargins = {20, 50}; // the component's (windowed)

// Mouse movement to (X, Y) over a view of Width x Height: turns the craft by the
// movement since the last event, then wraps the pointer at the margins. Returns true
// when X or Y was wrapped; the caller then places the pointer there (SetCursorPos).
// Only a captured pointer wraps: the real pointer stays where the player left it, so
// the next movement must count from there, not from the far side. A paused craft does
// not turn.
bool MouseMoveRule(TGameState& Game, int& X, int& Y, int Width, int Height,
                   const TWrapMargins& Margins, bool Captured = true);

// Any mouse button fires while it is held.
void MouseButtonDown(TGameState& Game);
void MouseButtonUp(TGameState& Game);

// The wheel rolls the craft: one notch of 120 adds 0.06 radians per tick (not while
// paused).
void MouseWheelRule(TGameState& Game, int WheelDelta);
