// BenchSupport.h -- what the benchmark programs share: a main that runs the registered
// Google Benchmark cases and then prints summary lines computed from the times of that
// same run (ratios of pairs, shares of a frame, each against its goal), and where the
// generated game content lies.
#pragma once
#include <functional>
#include <map>
#include <string>

// Seconds (wall clock) per iteration of every case of the run, by the case's name as
// reported ("BM_GameTick49Flies/Index"); the fastest repetition when cases are repeated
// (--benchmark_repetitions).
using TBenchTimes = std::map<std::string, double>;

// Adds a summary line: Line gets the run's times and returns the text, or "" when a
// case it needs did not run (filtered out). Returns true, for static registration.
bool AddSummary(std::function<std::string(const TBenchTimes&)> Line);

// "Label: Slow / Fast = ratio (goal >= Goal: met)" from the times of cases Slow and Fast.
bool AddRatio(const std::string& Label, const std::string& Slow, const std::string& Fast,
              double Goal);

// "Label: time" of one case.
bool AddFigure(const std::string& Label, const std::string& Case);

// "Label: Ours / Reference - 1 = +X %": how much longer Ours takes than Reference,
// against a goal of below GoalPercent (0: reported without one).
bool AddOverhead(const std::string& Label, const std::string& Ours, const std::string& Reference,
                 double GoalPercent);

// "Label: Case / Budget = share %" of a time budget in seconds (a 60 Hz frame, say),
// against a goal of at most GoalPercent.
bool AddShare(const std::string& Label, const std::string& Case, double Budget, double GoalPercent);

// The folder the game's generated content lies in (objects/, textures/): the program's
// own folder, as the benchmarks are built next to the game. Fails with a message naming
// the file when the building is missing.
std::string ContentFolder();

// "1.23 ms", "45.6 us": a time in seconds with a fitting unit.
std::string FormatSeconds(double Seconds);
