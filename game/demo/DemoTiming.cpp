// DemoTiming.cpp -- frame samples, their percentiles and the timedemo's JSON line.
#include "game/demo/DemoTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

// Collects a sample for each replayed frame and reduces the samples to a timedemo's figures.
// TFrameTimes is driven by begin and end calls: FrameBegins opens a sample, and the simulation and
// frame ends fill in the newest one. SummarizeFrames then turns the samples into rates and
// percentiles, and TimedemoJson prints them with the values its caller added.
double MsBetween(TSteadyClock::time_point From, TSteadyClock::time_point To) {
    return std::chrono::duration<double, std::milli>(To - From).count();
}

std::string JsonString(const std::string& Text) {
    std::string out = "\"";
    for (const char c : Text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (uint8_t(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(uint8_t(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// JSON has no infinity or NaN, so either is written as 0.000.
std::string Fixed(double Value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", std::isfinite(Value) ? Value : 0.0);
    return text;
}

} // namespace

TSteadyClock::duration ReplayWait(float LagMs) {
    // Clamped while still a float: the conversion to the clock's integer ticks is only
    // defined for values it can hold.
    const double ms = std::clamp(double(LagMs), 0.0, double(MaxReplayWait.count()));
    // NaN compares false with both bounds and comes through the clamp, so it is turned into no
    // wait here. A negative Lag is already 0 and an infinite one MaxReplayWait.
    return std::chrono::duration_cast<TSteadyClock::duration>(
        std::chrono::duration<double, std::milli>(std::isnan(ms) ? 0.0 : ms));
}

void TFrameTimes::FrameBegins() {
    FFrameStart = TSteadyClock::now();
    if (FSamples.empty()) FFirstStart = FFrameStart;
    TFrameSample sample;
    // Loading finished so far is taken off, so that a load does not lengthen the interval between
    // two starts: with no earlier loading, starts at 0 and 500 ms around a 480 ms load give 0 and
    // 20.
    sample.StartMs = MsBetween(FFirstStart, FFrameStart) - FLoadingMs;
    FSamples.push_back(sample);
}

void TFrameTimes::FrameEnds() {
    if (FSamples.empty()) return;
    const TSteadyClock::time_point now = TSteadyClock::now();
    FSamples.back().FrameMs = MsBetween(FFrameStart, now);
    // The first frame's time runs from the program's start to the frame's end, loading included.
    if (FSamples.size() == 1) FFirstFrameMs = MsBetween(FProgramStart, now);
}

void TFrameTimes::SimulationBegins() {
    FSimulationStart = TSteadyClock::now();
}

void TFrameTimes::SimulationEnds() {
    if (FSamples.empty()) return;
    // Added up, since a frame may simulate more than once: steps of 2 and 3 ms give 5.
    FSamples.back().SimulationMs += MsBetween(FSimulationStart, TSteadyClock::now());
}

void TFrameTimes::LoadingBegins() {
    FLoadingStart = TSteadyClock::now();
}

void TFrameTimes::LoadingEnds() {
    FLoadingMs += MsBetween(FLoadingStart, TSteadyClock::now());
}

double NearestRankPercentile(std::vector<double> Values, double Percent) {
    if (Values.empty()) return 0;
    std::sort(Values.begin(), Values.end());
    const double rank = std::ceil(Percent / 100.0 * double(Values.size()));
    // Ranks count from 1. The median of 5 values has rank ceil(2.5) = 3, index 2; of 4 values rank
    // 2, the lower middle one, with no averaging. The clamp keeps 0 percent at the first value.
    const size_t index = size_t(std::clamp(rank, 1.0, double(Values.size()))) - 1;
    return Values[index];
}

double OnePercentLowFps(std::vector<double> FrameIntervalsMs) {
    if (FrameIntervalsMs.empty()) return 0;
    std::sort(FrameIntervalsMs.begin(), FrameIntervalsMs.end(), std::greater<double>());
    // One percent rounded up: 250 intervals give 3. If those are 40, 30 and 20 ms, the result is 3
    // * 1000 / 90 = 33.3 fps, the rate of their mean interval rather than the mean of their rates.
    const size_t slowest = std::max<size_t>(1, (FrameIntervalsMs.size() + 99) / 100);
    const double ms = std::accumulate(FrameIntervalsMs.begin(),
                                      FrameIntervalsMs.begin() + std::ptrdiff_t(slowest), 0.0);
    return ms > 0 ? double(slowest) * 1000.0 / ms : 0;
}

TTimedemoResult SummarizeFrames(const std::vector<TFrameSample>& Samples) {
    TTimedemoResult r;
    r.Frames = uint32_t(Samples.size());
    if (Samples.empty()) return r;
    std::vector<double> intervals, simulation, drawing;
    for (size_t i = 0; i < Samples.size(); ++i) {
        const TFrameSample& s = Samples[i];
        // Until the next frame began: the loop's own time between frames counts too.
        intervals.push_back(i + 1 < Samples.size() ? Samples[i + 1].StartMs - s.StartMs
                                                   : s.FrameMs);
        simulation.push_back(s.SimulationMs);
        // Whatever part of the frame was not simulation counts as drawing, never less than zero.
        drawing.push_back(std::max(0.0, s.FrameMs - s.SimulationMs));
    }
    r.Seconds = (Samples.back().StartMs + Samples.back().FrameMs) / 1000.0;
    r.AverageFps = r.Seconds > 0 ? double(r.Frames) / r.Seconds : 0;
    r.OnePercentLowFps = OnePercentLowFps(intervals);
    r.SimulationMedianMs = NearestRankPercentile(simulation, 50);
    r.SimulationP99Ms = NearestRankPercentile(simulation, 99);
    r.DrawingMedianMs = NearestRankPercentile(drawing, 50);
    r.DrawingP99Ms = NearestRankPercentile(drawing, 99);
    return r;
}

std::string TimedemoJson(const TTimedemoResult& R, const std::string& DemoFile) {
    return "{\"demo\":" + JsonString(DemoFile) + ",\"frames\":" + std::to_string(R.Frames) +
           ",\"seconds\":" + Fixed(R.Seconds) + ",\"fps_average\":" + Fixed(R.AverageFps) +
           ",\"fps_1pct_low\":" + Fixed(R.OnePercentLowFps) +
           ",\"first_frame_ms\":" + Fixed(R.FirstFrameMs) +
           ",\"loading_ms\":" + Fixed(R.LoadingMs) +
           ",\"sim_ms_median\":" + Fixed(R.SimulationMedianMs) +
           ",\"sim_ms_p99\":" + Fixed(R.SimulationP99Ms) +
           ",\"draw_ms_median\":" + Fixed(R.DrawingMedianMs) +
           ",\"draw_ms_p99\":" + Fixed(R.DrawingP99Ms) +
           ",\"peak_rss_kib\":" + std::to_string(R.PeakResidentKiB) +
           ",\"score\":" + std::to_string(R.Score) +
           ",\"matches_recording\":" + (R.MatchesRecording ? "true" : "false") + "}";
}
