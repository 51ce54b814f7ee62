// FramePacer.h -- paces the frame loop to a fixed rate without busy-waiting. The game
// applies several constants once per frame, tuned for 60 frames a second, so the
// frame rate must not follow the display's refresh rate.
#pragma once
#include <cstdint>

class TFramePacer {
public:
    bool Enabled = true;
    uint32_t FramesPerSecond = 60;
    // Set by the GL layer while buffer swaps wait for a display refresh at this rate.
    // The swap then paces the frames, and the pacer lets a frame run when it is within
    // half a period of due, so a display a hair faster than the rate does not drop
    // every other frame waiting for a due time that falls just after a refresh.
    bool DisplaySynced = false;
    // The player's choices: no cap at all (Capped false: frames run as soon as the
    // swap allows), the display's refresh rate as the rate (FollowDisplay: the GL layer
    // sets FramesPerSecond from the display), and swaps waiting for the display (VSync).
    bool Capped = true;
    bool FollowDisplay = false;
    bool VSync = true;

    // Milliseconds to wait before the next frame is due (0 = run it now), read from
    // GetTickCount. Keeps a fractional schedule so 60 Hz averages exactly 60.
    uint32_t MillisecondsUntilDue() const;
    // Records that a frame has started now; a frame late by more than one period
    // restarts the schedule rather than bursting to catch up.
    void FrameStarted();
    void Reset();

private:
    double Now() const; // GetTickCount, unwrapped past the 2^32 wrap
    double Period() const;

    bool FStarted = false;
    double FNextDue = 0; // in GetTickCount milliseconds, unwrapped
    uint32_t FLastTick = 0;
    double FUnwrapped = 0;
};
