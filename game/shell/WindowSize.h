// WindowSize.h -- the size of the game's window in windowed play. The form is designed
// at 422 x 348, which is a stamp on today's desktops: the first windowed start opens at
// the largest whole multiple of that size that fits in three quarters of the desktop
// (the picture keeps its 4:3 shape inside, as before), and later starts at the size the
// player left it, kept in "peli.ini".
#pragma once
#include "game/rules/GameState.h"

// The form as designed.
constexpr int DesignWidth = 422;
constexpr int DesignHeight = 348;

struct TWindowSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TWindowSize& Other) const {
        return Width == Other.Width && Height == Other.Height;
    }
};

// The largest k x (422 x 348), k >= 1, with both sides at most 3/4 of the desktop's. A
// desktop smaller than that (or unknown, 0 x 0) gets the design size.
TWindowSize FirstWindowSize(int DesktopWidth, int DesktopHeight);

// The size to open the window at: WindowWidth x WindowHeight from the settings when both
// are set and fit the desktop (a smaller screen than last time gets the first-start size
// instead), else FirstWindowSize.
TWindowSize WindowSizeToOpen(const TGameState& Game, int DesktopWidth, int DesktopHeight);
