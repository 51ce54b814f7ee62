// PadControls.h -- a game pad beyond the polled states: its right stick turns the craft
// as the mouse does, and its Start and Back buttons work the menu screens as Enter and
// Escape, so a whole game can be played with a pad alone.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/GameState.h"

// Turns the craft by a pointer movement of (dX, dY) mouse pixels: the same yaw and pitch
// rates the mouse rule feeds, inverted with InvMouse as the mouse is.
void TurnByPointer(TGameState& Game, float dX, float dY);

// The intro, the menu and the high-score screen (with its name entry). Not the play
// screen, where Escape would end the game.
bool IsMenuScreen(const TGameState& Game);

// Turns held buttons into key presses, one per press: VK_RETURN for Start, VK_ESCAPE for
// Back.
class TPadMenuKeys {
public:
    std::vector<uint16_t> Pressed(bool Start, bool Back);

private:
    bool FStart = false;
    bool FBack = false;
};
