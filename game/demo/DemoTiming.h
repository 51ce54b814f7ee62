// DemoTiming.h -- the timedemo's measurements: the wall-clock time of each replayed
// frame and of the play simulation inside it, and their summary as one line of JSON.
// The definitions (percentiles, the 1 % low) are given in docs/demo-format.md.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using TSteadyClock = std::chrono::steady_clock;

// How long a paced replay waits before a frame recorded with LagMs: the Lag itself, but
// never less than 0 nor more than MaxReplayWait, so that a damaged or hostile Lag (up to
// the float maximum) neither overflows the clock's integer arithmetic nor stalls the
// replay for ever.
constexpr std::chrono::milliseconds MaxReplayWait{10000};
TSteadyClock::duration ReplayWait(float LagMs);

struct TFrameSample {
    double StartMs = 0;      // since the first frame began
    double FrameMs = 0;      // the whole frame: input, simulation, drawing, present
    double SimulationMs = 0; // of which the play simulation (GameLoop)
};

// Collects samples as the frames run; the begin/end calls nest as a frame nests its
// simulation.
class TFrameTimes {
public:
    explicit TFrameTimes(TSteadyClock::time_point ProgramStart) : FProgramStart(ProgramStart) {}
    void FrameBegins();
    void FrameEnds();
    void SimulationBegins();
    void SimulationEnds();
    // Between frames: the time until LoadingEnds is the loading's, left out of every
    // frame's start and interval.
    void LoadingBegins();
    void LoadingEnds();

    const std::vector<TFrameSample>& Samples() const { return FSamples; }
    // From the program's start to the end of the first frame (its present): start-up,
    // loading and one frame.
    double FirstFrameMs() const { return FFirstFrameMs; }
    // The loading done between frames, in all.
    double LoadingMs() const { return FLoadingMs; }

private:
    TSteadyClock::time_point FProgramStart;
    TSteadyClock::time_point FFirstStart, FFrameStart, FSimulationStart, FLoadingStart;
    std::vector<TFrameSample> FSamples;
    double FFirstFrameMs = 0;
    double FLoadingMs = 0;
};

struct TTimedemoResult {
    uint32_t Frames = 0;
    double Seconds = 0; // from the first frame's start to the last one's end
    double AverageFps = 0;
    double OnePercentLowFps = 0;
    double FirstFrameMs = 0;
    double LoadingMs = 0; // the play's assets, loaded after the first frame
    double SimulationMedianMs = 0, SimulationP99Ms = 0;
    double DrawingMedianMs = 0, DrawingP99Ms = 0; // the frame less its simulation
    uint64_t PeakResidentKiB = 0;
    uint32_t Score = 0;
    bool MatchesRecording = false;
};

// The nearest-rank percentile: the smallest value with at least Percent % of the
// values at or below it. 0 for no values.
double NearestRankPercentile(std::vector<double> Values, double Percent);
// The frame rate over the slowest 1 % of the frames (at least one frame), from the
// time each frame took until the next one began.
double OnePercentLowFps(std::vector<double> FrameIntervalsMs);
// Frames, seconds, rates and per-frame percentiles of Samples; the caller fills in
// the rest.
TTimedemoResult SummarizeFrames(const std::vector<TFrameSample>& Samples);

// One line, no newline: {"demo":"...","frames":...,...}.
std::string TimedemoJson(const TTimedemoResult& Result, const std::string& DemoFile);
