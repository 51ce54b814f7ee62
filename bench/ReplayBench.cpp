// ReplayBench.cpp -- the kept games: what recording costs a frame and holds in memory,
// the size of a two-minute game's replay, and the time to seek to its end (the whole
// game run again without drawing). The game is played on the rules alone with the
// shipped building: 16 ms frames (7,500 for the two minutes), firing and turning.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "game/demo/GameRecorder.h"
#include "game/demo/ReplayViewer.h"
#include "game/rules/Building.h"
#include "game/rules/Controls.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/Simulation.h"

namespace {

constexpr float FrameMs = 16;
constexpr double RecordGoalSeconds = 0.1e-3; // a frame's recording

class TBareHost : public TDemoHost, public TGameHost {
public:
    TGameState Game;
    TGameState& DemoGame() override { return Game; }
    bool ViewFullScreen() const override { return false; }
    void ApplyInput(const TInputEvent& Event) override { Apply(Game, Event); }
    static void Apply(TGameState& Game, const TInputEvent& Event) {
        if (Event.Kind == TInputKind::Wheel) MouseWheelRule(Game, Event.WheelDelta);
    }
    void CloseForm() override {}
    bool FormClosed() const override { return false; }
    void ChangeDisplayMode(int, int) override {}
    void CloseMainForm() override {}
};

void LoadBuilding(TGameState& Game) {
    LoadBaseWorld(Game, ContentFolder() + "objects/kelvaro.w3d");
}

void RulesFrame(TGameState& Game, TGameHost& Host, const TDXInputStates& States, float Lag) {
    FadeStep(Game, Host);
    if (Game.GameScreen == gsPlay) GameLoop(Game, States, Lag);
    Game.Events.clear();
}

// Figures of the last game recorded, for the summary.
size_t ReplayBytes = 0;
size_t RecorderBytes = 0;
uint32_t ReplayFrames = 0;

// One two-minute game from the menu's fade; the seconds its recording took, and the game.
TDemo PlayGame(double& RecordingSeconds) {
    TBareHost host;
    LoadBuilding(host.Game);
    uint32_t now = 10000;
    TDemo kept;
    bool ended = false;
    RecordingSeconds = 0;
    TGameRecorder recorder(
        "bench", [&now] { return now; }, [] { return 5u; },
        [&](const TDemo& Recording, const TGameState&) {
            kept = Recording;
            ended = true;
        });
    recorder.Attach(host);
    host.Game.GameScreen = gsMenu;
    host.Game.FadeOut = true;
    host.Game.FadeAlpha = 0.9f;
    TDXInput input;
    for (int frame = 0; !ended; ++frame) {
        if (frame % 150 == 60) {
            const TInputEvent wheel = WheelEvent(frame % 300 == 60 ? 600 : -360);
            if (recorder.InputEvent(wheel)) host.ApplyInput(wheel);
        }
        input.States.reset();
        input.States.set(isButton1, true);
        input.States.set(frame / 40 % 3 == 0 ? isLeft : isUp, frame % 7 < 3);
        float lag = FrameMs;
        // Only the recorder's own work is timed: its frame note, the polled input, and
        // the frame's end (where the finished game is handed on: copied here).
        const auto t0 = std::chrono::steady_clock::now();
        recorder.FrameBegins(lag);
        recorder.AfterPoll(input);
        const auto t1 = std::chrono::steady_clock::now();
        RulesFrame(host.Game, host, input.States, lag);
        if (frame == 4000) RecorderBytes = recorder.BytesHeld();
        const auto t2 = std::chrono::steady_clock::now();
        recorder.FrameEnds();
        const auto t3 = std::chrono::steady_clock::now();
        RecordingSeconds += std::chrono::duration<double>((t1 - t0) + (t3 - t2)).count();
        now += uint32_t(FrameMs);
    }
    ReplayFrames = kept.FrameCount();
    ReplayBytes = DemoToBytes(kept).size();
    return kept;
}

void BM_RecordFrame(benchmark::State& State) {
    for (auto _ : State) {
        double seconds = 0;
        const TDemo game = PlayGame(seconds);
        State.SetIterationTime(seconds / double(game.FrameCount()));
    }
}
BENCHMARK(BM_RecordFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

void BM_SeekToEnd(benchmark::State& State) {
    double ignored = 0;
    const TDemo game = PlayGame(ignored);
    TBareHost host;
    LoadBuilding(host.Game);
    for (auto _ : State) {
        TReplayViewer viewer(game, "bench.kdm", host.Game, [&host](const TInputEvent& Event) {
            TBareHost::Apply(host.Game, Event);
        });
        viewer.Seek(int64_t(1) << 30, [&](float Lag, bool) {
            float lag = Lag;
            if (!viewer.BeginFrame(lag)) return;
            TDXInput input;
            viewer.AfterPoll(input);
            RulesFrame(host.Game, host, input.States, lag);
            viewer.EndFrame();
        });
        if (!viewer.Departures().empty()) State.SkipWithError("the replay left the recording");
    }
}
BENCHMARK(BM_SeekToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool Registered =
    AddSummary([](const TBenchTimes& Times) -> std::string {
        const auto it = Times.find("BM_RecordFrame/iterations:3/manual_time");
        if (it == Times.end()) return "";
        char line[200];
        std::snprintf(line, sizeof line, "Recording a frame: %s (goal < 100 us: %s)",
                      FormatSeconds(it->second).c_str(),
                      it->second < RecordGoalSeconds ? "met" : "NOT met");
        return line;
    }) &&
    AddSummary([](const TBenchTimes&) -> std::string {
        if (ReplayBytes == 0) return "";
        char line[200];
        std::snprintf(line, sizeof line,
                      "Two-minute game (%u frames of 16 ms): replay %zu bytes (%.1f KiB); "
                      "recorder holds %zu KiB",
                      ReplayFrames, ReplayBytes, double(ReplayBytes) / 1024, RecorderBytes / 1024);
        return line;
    }) &&
    AddFigure("Seek to the end of a two-minute replay", "BM_SeekToEnd/iterations:3");

} // namespace
