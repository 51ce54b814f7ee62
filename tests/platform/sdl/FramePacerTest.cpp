// FramePacerTest.cpp -- the 60 Hz schedule on a hand-driven clock, and GetTickCount's
// wrap through the same seam.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/sdl/FramePacer.h"

namespace {
class FakeClock : public ::testing::Test {
protected:
    void SetUp() override {
        SetTickCountSource([this] { return Now; });
    }
    void TearDown() override { SetTickCountSource(nullptr); }

    // Steps the clock 1 ms at a time for ms milliseconds, starting every frame that is
    // due; returns how many started.
    int RunFor(TFramePacer& pacer, uint32_t ms) {
        int frames = 0;
        for (uint32_t i = 0; i < ms; ++i, ++Now)
            if (pacer.MillisecondsUntilDue() == 0) {
                pacer.FrameStarted();
                ++frames;
            }
        return frames;
    }

    uint32_t Now = 0;
};
} // namespace

TEST_F(FakeClock, GetTickCountWrapsThroughTheSource) {
    Now = 0xFFFFFFFAu;
    const uint32_t before = GetTickCount();
    Now = 5;
    EXPECT_EQ(uint32_t(GetTickCount() - before), 11u);
}

TEST_F(FakeClock, SixtyFramesInASecondAtAnyStart) {
    for (const uint32_t start : {0u, 12345u, 0xFFFFFE00u}) { // the last one wraps
        Now = start;
        TFramePacer pacer;
        EXPECT_EQ(RunFor(pacer, 1000), 60) << "start " << start;
        EXPECT_EQ(RunFor(pacer, 5000), 300) << "start " << start;
    }
}

TEST_F(FakeClock, WaitsUntilTheNextFrameIsDue) {
    TFramePacer pacer;
    EXPECT_EQ(pacer.MillisecondsUntilDue(), 0u);
    pacer.FrameStarted();
    EXPECT_EQ(pacer.MillisecondsUntilDue(), 17u); // 16.7 rounded up
    Now = 10;
    EXPECT_EQ(pacer.MillisecondsUntilDue(), 7u);
    pacer.Enabled = false;
    EXPECT_EQ(pacer.MillisecondsUntilDue(), 0u);
}

TEST_F(FakeClock, NoCatchUpBurstAfterAStall) {
    TFramePacer pacer;
    RunFor(pacer, 100);
    Now += 500;                      // a stall of 30 frames
    EXPECT_EQ(RunFor(pacer, 16), 1); // one frame now, not the missed ones back to back
    EXPECT_EQ(RunFor(pacer, 984), 59);
}

TEST_F(FakeClock, DisplaySyncedFramesMayStartHalfAPeriodEarly) {
    TFramePacer pacer;
    pacer.DisplaySynced = true;
    pacer.FrameStarted();
    Now = 9; // due at 16.7, tolerance 8.3
    EXPECT_EQ(pacer.MillisecondsUntilDue(), 0u);
    // A display a hair faster than 60 Hz still gets 60 frames a second, not 30.
    int frames = 0;
    double vblank = 0;
    for (int refresh = 0; refresh < 601; ++refresh) {
        vblank += 1000.0 / 60.1;
        Now = uint32_t(vblank);
        if (pacer.MillisecondsUntilDue() == 0) {
            pacer.FrameStarted();
            ++frames;
        }
    }
    EXPECT_GE(frames, 598);
    EXPECT_LE(frames, 601);
}
