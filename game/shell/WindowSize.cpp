// WindowSize.cpp -- the window-size rule.
#include "game/shell/WindowSize.h"

#include <algorithm>

namespace {
// Three quarters of the desktop each way, in whole pixels.
constexpr int DesktopShareNumerator = 3;
constexpr int DesktopShareDenominator = 4;
} // namespace

TWindowSize FirstWindowSize(int DesktopWidth, int DesktopHeight) {
    const long across =
        long(DesktopWidth) * DesktopShareNumerator / (long(DesktopShareDenominator) * DesignWidth);
    const long down = long(DesktopHeight) * DesktopShareNumerator /
                      (long(DesktopShareDenominator) * DesignHeight);
    const int k = int(std::max(1L, std::min(across, down)));
    return {k * DesignWidth, k * DesignHeight};
}

TWindowSize WindowSizeToOpen(const TGameState& Game, int DesktopWidth, int DesktopHeight) {
    const bool remembered = Game.WindowWidth > 0 && Game.WindowHeight > 0;
    // Nothing known of the desktop: trust what the player had.
    const bool fits = (DesktopWidth <= 0 || Game.WindowWidth <= DesktopWidth) &&
                      (DesktopHeight <= 0 || Game.WindowHeight <= DesktopHeight);
    if (remembered && fits) return {Game.WindowWidth, Game.WindowHeight};
    return FirstWindowSize(DesktopWidth, DesktopHeight);
}
