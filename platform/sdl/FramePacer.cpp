// FramePacer.cpp -- the fixed-rate frame schedule behind the application's idle calls.
#include "platform/sdl/FramePacer.h"

#include <cmath>

#include "platform/core/Clock.h"

double TFramePacer::Now() const {
    // Unwrapped from the last recorded tick; the difference is taken modulo 2^32.
    return FUnwrapped + double(uint32_t(GetTickCount() - FLastTick));
}

double TFramePacer::Period() const {
    return 1000.0 / double(FramesPerSecond > 0 ? FramesPerSecond : 60);
}

uint32_t TFramePacer::MillisecondsUntilDue() const {
    if (!Enabled || !Capped || !FStarted) return 0;
    double early = FNextDue - Now();
    if (DisplaySynced) early -= Period() / 2;
    if (early <= 0) return 0;
    // Rounded up: waking before the due time would only mean waiting again.
    return uint32_t(std::ceil(early));
}

void TFramePacer::FrameStarted() {
    const uint32_t tick = GetTickCount();
    if (!FStarted) {
        FStarted = true;
        FUnwrapped = 0;
        FLastTick = tick;
        FNextDue = Period();
        return;
    }
    FUnwrapped += double(uint32_t(tick - FLastTick));
    FLastTick = tick;
    const double now = FUnwrapped;
    // Late by a whole period or more (a stall, a slow frame, a debugger): start the
    // schedule again from now instead of running the missed frames back to back.
    if (now - FNextDue >= Period())
        FNextDue = now + Period();
    else
        FNextDue += Period();
}

void TFramePacer::Reset() {
    FStarted = false;
    FNextDue = 0;
    FUnwrapped = 0;
}
