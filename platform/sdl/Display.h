// Display.h -- the Windows display and cursor services the game calls directly:
// display-mode changes, pointer placement and visibility, window showing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Forms.h"

struct TDevMode {
    uint32_t PelsWidth = 0;
    uint32_t PelsHeight = 0;
    uint32_t BitsPerPel = 0;
};
constexpr uint32_t CDS_FULLSCREEN = 4;

// With a request: full screen on the main form's window in the available mode closest
// to the request (a 16-bit request on a 24-bit desktop takes the 24-bit mode; with no
// mode switching, desktop-sized full screen). With null: back to the desktop mode and
// a normal window. Returns false when nothing could be done; callers may ignore it.
bool ChangeDisplaySettings(const TDevMode* mode, uint32_t flags);
bool DisplayModeChanged(); // full screen is in force

// Places the pointer at client position (x, y) of the main form (see Forms.h for the
// virtual pointer); the next mouse-move message reports that position.
void SetCursorPos(int x, int y);
// Raises (true) or lowers the pointer's display count; returns the new count. The
// pointer shows while the count is >= 0.
int ShowCursor(bool show);

// The desktop's size in pixels (the full-screen display when one is chosen and
// connected, else the display the main form is on, else the first); false, and 0 x 0,
// when the system tells none. Full screen at exactly this size covers the desktop without
// a mode switch.
bool DesktopSize(int& width, int& height);
// The display full screen goes to, by SDL's index; one that is not connected (or -1)
// leaves it to the display the window is on.
void SetFullScreenDisplay(int index);
// The connected displays' names by index, as the system gives them (UTF-8; "" where it
// gives none).
std::vector<std::string> DisplayNames();
// The frame pacing and the swap interval after the player changed them (the pacer's
// Capped, FollowDisplay, VSync and FramesPerSecond).
void RefreshFramePacing();

constexpr int SW_SHOWNORMAL = 1;
void ShowWindow(TWindowHandle window, int command);
