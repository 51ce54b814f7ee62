// DemoTimingTest.cpp -- the timedemo's arithmetic: nearest-rank percentiles, the 1 % low
// frame rate, the summary of frame samples and the JSON line.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "game/demo/DemoTiming.h"

namespace {

std::vector<double> OneTo(int N) {
    std::vector<double> v;
    for (int i = N; i >= 1; --i) // unsorted on purpose
        v.push_back(i);
    return v;
}

struct TPercentileCase {
    std::vector<double> Values;
    double Percent;
    double Expected;
};

class NearestRankPercentileTest : public ::testing::TestWithParam<TPercentileCase> {};

} // namespace

TEST_P(NearestRankPercentileTest, PicksTheRankedValue) {
    EXPECT_EQ(NearestRankPercentile(GetParam().Values, GetParam().Percent), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestRankPercentileTest,
    ::testing::Values(TPercentileCase{{}, 50, 0}, TPercentileCase{{7}, 50, 7},
                      TPercentileCase{{7}, 99, 7}, TPercentileCase{OneTo(100), 50, 50},
                      TPercentileCase{OneTo(100), 99, 99}, TPercentileCase{OneTo(10), 99, 10},
                      TPercentileCase{OneTo(10), 50, 5}, TPercentileCase{{3, 1, 2}, 50, 2}));

TEST(OnePercentLow, IsTheRateOverTheSlowestHundredth) {
    // 100 frames: the slowest one alone.
    std::vector<double> frames(99, 10.0);
    frames.push_back(50.0);
    EXPECT_DOUBLE_EQ(OnePercentLowFps(frames), 20.0);
    // 250 frames: the slowest three (a hundredth rounded up).
    std::vector<double> more(247, 10.0);
    more.insert(more.end(), {40.0, 20.0, 40.0});
    EXPECT_DOUBLE_EQ(OnePercentLowFps(more), 3 * 1000.0 / 100.0);
    // Fewer than 100 frames: still the slowest one.
    EXPECT_DOUBLE_EQ(OnePercentLowFps({10.0, 25.0}), 40.0);
    EXPECT_EQ(OnePercentLowFps({}), 0.0);
}

TEST(SummarizeFrames, IntervalsRatesAndTheDrawingShare) {
    // Frames start at 0, 10 and 30 ms; the last takes 5 ms.
    const std::vector<TFrameSample> samples = {{0, 8, 1}, {10, 15, 2}, {30, 5, 0.5}};
    const TTimedemoResult r = SummarizeFrames(samples);
    EXPECT_EQ(r.Frames, 3u);
    EXPECT_DOUBLE_EQ(r.Seconds, 0.035);
    EXPECT_DOUBLE_EQ(r.AverageFps, 3 / 0.035);
    EXPECT_DOUBLE_EQ(r.OnePercentLowFps, 50.0); // the 20 ms from frame 2 to frame 3
    EXPECT_DOUBLE_EQ(r.SimulationMedianMs, 1);
    EXPECT_DOUBLE_EQ(r.SimulationP99Ms, 2);
    EXPECT_DOUBLE_EQ(r.DrawingMedianMs, 7); // 7, 13, 4.5
    EXPECT_DOUBLE_EQ(r.DrawingP99Ms, 13);

    const TTimedemoResult none = SummarizeFrames({});
    EXPECT_EQ(none.Frames, 0u);
    EXPECT_EQ(none.AverageFps, 0.0);
}

// The play's loading runs between the first two frames: measured apart, and no part of
// any frame's start, so the intervals, the rate and the 1 % low stay the frames' own.
TEST(FrameTimes, LeaveTheLoadingBetweenFramesOut) {
    const auto programStart = TSteadyClock::now();
    TFrameTimes times(programStart);
    times.FrameBegins();
    times.FrameEnds();
    const auto loadingStart = TSteadyClock::now();
    times.LoadingBegins();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    times.LoadingEnds();
    const double loadingAtMost =
        std::chrono::duration<double, std::milli>(TSteadyClock::now() - loadingStart).count();
    times.FrameBegins();
    times.FrameEnds();
    const double wholeRun =
        std::chrono::duration<double, std::milli>(TSteadyClock::now() - programStart).count();
    ASSERT_EQ(times.Samples().size(), 2u);
    EXPECT_GE(times.LoadingMs(), 60.0);
    EXPECT_LE(times.LoadingMs(), loadingAtMost);
    // The second frame starts after the first, by the time outside the loading only.
    EXPECT_GE(times.Samples()[1].StartMs, 0.0);
    EXPECT_LE(times.Samples()[1].StartMs, wholeRun - times.LoadingMs());
    EXPECT_LE(times.FirstFrameMs(), wholeRun - times.LoadingMs());
}

TEST(TimedemoJson, OneLineWithEveryField) {
    TTimedemoResult r;
    r.Frames = 7200;
    r.Seconds = 12.5;
    r.AverageFps = 576;
    r.PeakResidentKiB = 81234;
    r.Score = 1656;
    r.MatchesRecording = true;
    const std::string json = TimedemoJson(r, "a \"b\"\\c.kdm");
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_EQ(
        json.rfind("{\"demo\":\"a \\\"b\\\"\\\\c.kdm\",\"frames\":7200,\"seconds\":12.500,", 0), 0u)
        << json;
    for (const char* field : {"\"fps_average\":576.000", "\"fps_1pct_low\":", "\"first_frame_ms\":",
                              "\"sim_ms_median\":", "\"sim_ms_p99\":", "\"draw_ms_median\":",
                              "\"draw_ms_p99\":", "\"loading_ms\":", "\"peak_rss_kib\":81234",
                              "\"score\":1656", "\"matches_recording\":true}"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
}

TEST(ReplayWait, IsTheLagKeptWithinTheClocksRange) {
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    const struct {
        float Lag;
        long long Microseconds;
    } cases[] = {{0, 0},           {16.5f, 16500},      {-5, 0},
                 {1e6f, 10000000}, {FLT_MAX, 10000000}, {INFINITY, 10000000}};
    for (const auto& c : cases)
        EXPECT_EQ(duration_cast<microseconds>(ReplayWait(c.Lag)).count(), c.Microseconds) << c.Lag;
}
