// FramePacer.h -- paces the frame loop to a fixed rate without busy-waiting. The game
// applies several constants once per frame, tuned for 60 frames a second, so the
// frame rate must not follow the display's refresh rate.
#pragma once
#include <cstdint>

class TFramePacer {
public:
    bool Enabled = true;
    uint32_t FramesPerSecond = 60;

    // Milliseconds to wait before the next frame is due (0 = run it now), read from
    // GetTickCount. Keeps a fractional schedule so 60 Hz averages exactly 60.
    uint32_t MillisecondsUntilDue() const;
    // Records that a frame has started now; a frame late by more than one period
    // restarts the schedule rather than bursting to catch up.
    void FrameStarted();
    void Reset();

private:
    bool FStarted = false;
    double FNextDue = 0;  // in GetTickCount milliseconds, unwrapped
    uint32_t FLastTick = 0;
    double FUnwrapped = 0;
};
