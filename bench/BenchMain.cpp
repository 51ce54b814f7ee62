// BenchMain.cpp -- the main of every benchmark program: the console report as usual,
// then the summary lines registered by the program's cases.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/core/Files.h"
#include "util/FileSearch.h"

namespace {

// The list is a local static so that it exists at the first call: cases register their lines while
// other files' statics are still being initialised, in no fixed order between files.
std::vector<std::function<std::string(const TBenchTimes&)>>& Summaries() {
    static std::vector<std::function<std::string(const TBenchTimes&)>> List;
    return List;
}

// The console report, keeping each case's time per iteration for the summary: the
// fastest of its repetitions, as the other programs on a shared machine only ever add
// time. When a case is repeated, the console shows its aggregates (mean, median, ...)
// rather than every repetition.
class TRecordingReporter : public benchmark::ConsoleReporter {
public:
    TBenchTimes Times;

    // May be called many times in a run. What is shown and what is recorded are chosen separately:
    // the console gets aggregates or unrepeated runs, Times gets the individual runs.
    void ReportRuns(const std::vector<Run>& Runs) override {
        std::vector<Run> Shown;
        for (const Run& R : Runs)
            if (R.run_type == Run::RT_Aggregate || R.repetitions <= 1) Shown.push_back(R);
        if (!Shown.empty()) ConsoleReporter::ReportRuns(Shown);
        for (const Run& R : Runs) {
            // A failed run has no usable time, so its name stays out of Times and the summary
            // lines that need it are dropped. Aggregates are statistics over runs, not runs.
            if (R.error_occurred || R.run_type == Run::RT_Aggregate) continue;
            // The adjusted time is in the case's own unit and the multiplier is that unit's count
            // per second: 2.5 ms gives 2.5 / 1000 = 0.0025 s.
            const double Seconds =
                R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
            // The full reported name, including suffixes such as "/iterations:3", so a summary
            // must ask for the case by exactly that text.
            const std::string Name = R.benchmark_name();
            const auto It = Times.find(Name);
            if (It == Times.end() || Seconds < It->second) Times[Name] = Seconds;
        }
    }
};

// The pointer leads into the map and holds as long as that entry does; null means the case left no
// time.
const double* Find(const TBenchTimes& Times, const std::string& Name) {
    const auto It = Times.find(Name);
    return It == Times.end() ? nullptr : &It->second;
}

// " (goal ...: met)", or nothing when there is no goal.
std::string GoalText(double Goal, bool Met, const char* Format, double Value) {
    // Zero is the mark for "no goal", so a goal of exactly zero cannot be stated.
    if (Goal == 0) return "";
    char Text[128];
    // Format must hold exactly one conversion for a double. A goal of 20 with "goal >= %.3gx" ends
    // up as " (goal >= 20x: met)".
    std::snprintf(Text, sizeof Text, Format, Value);
    return std::string(" (") + Text + (Met ? ": met)" : ": MISSED)");
}

} // namespace

// Lines are printed in the order they were added. The constant true lets a chain of calls joined
// by && run to its end.
bool AddSummary(std::function<std::string(const TBenchTimes&)> Line) {
    Summaries().push_back(std::move(Line));
    return true;
}

// The lambda captures copies of the strings, as the caller's temporaries are gone by the time main
// asks for the line. 3 ms against 0.1 ms gives 30.00x.
bool AddRatio(const std::string& Label, const std::string& Slow, const std::string& Fast,
              double Goal) {
    return AddSummary([=](const TBenchTimes& Times) -> std::string {
        const double* S = Find(Times, Slow);
        const double* F = Find(Times, Fast);
        if (!S || !F) return "";
        const double Ratio = *S / *F;
        char Text[512];
        std::snprintf(Text, sizeof Text, "%s: %s / %s = %.2fx", Label.c_str(),
                      FormatSeconds(*S).c_str(), FormatSeconds(*F).c_str(), Ratio);
        // The goal is tested on the unrounded ratio, so 19.999 prints as 20.00x and still misses a
        // goal of 20.
        return Text + GoalText(Goal, Ratio >= Goal, "goal >= %.3gx", Goal);
    });
}

// 1.1 ms against 1 ms gives +10.0 %; the figure is negative when Ours is the faster. The goal is
// met only strictly below GoalPercent.
bool AddOverhead(const std::string& Label, const std::string& Ours, const std::string& Reference,
                 double GoalPercent) {
    return AddSummary([=](const TBenchTimes& Times) -> std::string {
        const double* O = Find(Times, Ours);
        const double* R = Find(Times, Reference);
        if (!O || !R) return "";
        const double Percent = 100 * (*O / *R - 1);
        char Text[512];
        std::snprintf(Text, sizeof Text, "%s: %s vs %s = %+.1f %%", Label.c_str(),
                      FormatSeconds(*O).c_str(), FormatSeconds(*R).c_str(), Percent);
        return Text + GoalText(GoalPercent, Percent < GoalPercent, "goal < +%.3g %%", GoalPercent);
    });
}

bool AddFigure(const std::string& Label, const std::string& Case) {
    return AddSummary([=](const TBenchTimes& Times) -> std::string {
        const double* T = Find(Times, Case);
        return T ? Label + ": " + FormatSeconds(*T) : "";
    });
}

// Budget is in seconds, like the recorded times: 0.05 ms of a 1/60 s frame is 0.30 %. A share
// equal to the goal counts as missed.
bool AddShare(const std::string& Label, const std::string& Case, double Budget,
              double GoalPercent) {
    return AddSummary([=](const TBenchTimes& Times) -> std::string {
        const double* T = Find(Times, Case);
        if (!T) return "";
        const double Percent = 100 * *T / Budget;
        char Text[512];
        std::snprintf(Text, sizeof Text, "%s: %s = %.2f %% of %s", Label.c_str(),
                      FormatSeconds(*T).c_str(), Percent, FormatSeconds(Budget).c_str());
        return Text + GoalText(GoalPercent, Percent < GoalPercent, "goal < %.3g %%", GoalPercent);
    });
}

// The path is joined without a separator, so ExeFolder has to end in one. Only the building is
// checked, standing for the rest of the content.
std::string ContentFolder() {
    const std::string Folder = ExeFolder();
    const std::string Building = Folder + "objects/kelvaro.w3d";
    if (!FileExists(Building))
        throw std::runtime_error(Building + " not found: build the content generator first "
                                            "(scripts/bench.sh builds everything)");
    return Folder;
}

// The unit is the largest in which the value is at least 1, with nanoseconds taking all that is
// smaller: 0.00123 becomes "1.23 ms".
std::string FormatSeconds(double Seconds) {
    char Text[64];
    if (Seconds >= 1)
        std::snprintf(Text, sizeof Text, "%.3g s", Seconds);
    else if (Seconds >= 1e-3)
        std::snprintf(Text, sizeof Text, "%.3g ms", Seconds * 1e3);
    else if (Seconds >= 1e-6)
        std::snprintf(Text, sizeof Text, "%.3g us", Seconds * 1e6);
    else
        std::snprintf(Text, sizeof Text, "%.3g ns", Seconds * 1e9);
    return Text;
}

int main(int argc, char** argv) {
    // Initialize takes the library's own options out of argv, so whatever remains is unknown and
    // ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRecordingReporter Reporter;
    // Catches what a case lets escape; no summary is printed then. Cases that catch their own
    // exceptions and call SkipWithError do not end the run.
    try {
        benchmark::RunSpecifiedBenchmarks(&Reporter);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s\n", E.what());
        return 1;
    }
    benchmark::Shutdown();
    bool Header = false;
    // Evaluated only after all cases have run, since a line may need the times of several.
    for (const auto& Line : Summaries()) {
        const std::string Text = Line(Reporter.Times);
        if (Text.empty()) continue;
        // Printed with the first line that has text, so a filtered run that leaves none shows no
        // bare heading.
        if (!Header) std::printf("\nSummary (fastest of the repetitions):\n");
        Header = true;
        std::printf("* %s\n", Text.c_str());
    }
    return 0;
}
