// ReplayViewerTest.cpp -- a game recorded by the game recorder (on the rules alone, with
// the real building) and watched with the viewer: played to its end it follows the
// recording; seeking back and then forward lands on the very state that playing straight
// through reaches; pause, step and speed run the frames they should.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/demo/GameRecorder.h"
#include "game/demo/ReplayViewer.h"
#include "game/rules/Building.h"
#include "game/rules/Controls.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/Simulation.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"

namespace {

// The window, as far as the recorder and the rules reach it.
class TBareHost : public TDemoHost, public TGameHost {
public:
    TGameState Game;
    TGameState& DemoGame() override { return Game; }
    bool ViewFullScreen() const override { return false; }
    void ApplyInput(const TInputEvent& Event) override { Apply(Game, Event); }
    // The one kind of input event these games use: the wheel, which turns the craft.
    static void Apply(TGameState& Game, const TInputEvent& Event) {
        if (Event.Kind == TInputKind::Wheel) MouseWheelRule(Game, Event.WheelDelta);
    }
    void CloseForm() override {}
    bool FormClosed() const override { return false; }
    void ChangeDisplayMode(int, int) override {}
    void CloseMainForm() override {}
};

void LoadBuilding(TGameState& Game) {
    const std::string file = std::string(KELVARO_BIN_DIR) + "/objects/kelvaro.w3d";
    ASSERT_TRUE(FileExists(file)) << file << " is missing: build the content first";
    LoadBaseWorld(Game, file);
}

// One frame as the form runs it, without drawing: the fade, the play, the events heard.
void RulesFrame(TGameState& Game, TGameHost& Host, const TDXInputStates& States, float Lag) {
    FadeStep(Game, Host);
    if (Game.GameScreen == gsPlay) GameLoop(Game, States, Lag);
    Game.Events.clear();
}

// A whole game on 50 ms frames, firing and turning now and then, from the menu's fade.
TDemo RecordGame() {
    TBareHost host;
    LoadBuilding(host.Game);
    uint32_t now = 10000;
    TDemo kept;
    bool ended = false;
    {
        TGameRecorder recorder(
            "test", [&now] { return now; }, [] { return 77u; },
            [&](const TDemo& Recording, const TGameState&) {
                kept = Recording;
                ended = true;
            });
        recorder.Attach(host);
        host.Game.GameScreen = gsMenu;
        host.Game.FadeOut = true;
        host.Game.FadeAlpha = 0.9f;
        // Smoke of a game before, still fading: part of what the replay starts from.
        host.Game.SmokeCount = 2;
        host.Game.Smokes[1].Alpha = 0.5f;
        TDXInput input;
        for (int frame = 0; frame < 5000 && !ended; ++frame) {
            // Now and then a turn of the wheel between the frames.
            if (frame % 150 == 60) {
                const TInputEvent wheel = WheelEvent(frame % 300 == 60 ? 600 : -360);
                if (recorder.InputEvent(wheel)) host.ApplyInput(wheel);
            }
            float lag = 50;
            recorder.FrameBegins(lag);
            input.States.reset();
            input.States.set(isButton1, true);
            input.States.set(frame / 40 % 3 == 0 ? isLeft : isUp, frame % 7 < 3);
            recorder.AfterPoll(input);
            RulesFrame(host.Game, host, input.States, lag);
            recorder.FrameEnds();
            now += 50;
        }
    }
    EXPECT_TRUE(ended);
    return kept;
}

// What a frame leaves behind that a departure would change.
struct TSnapshot {
    uint32_t Frames, Score, Seed;
    int32_t FlyCount, SmokeCount;
    float X, Y, Z;
    bool operator==(const TSnapshot& O) const { return std::memcmp(this, &O, sizeof O) == 0; }
};

class TWatch {
public:
    explicit TWatch(const TDemo& Demo) {
        LoadBuilding(Host.Game);
        Viewer = std::make_unique<TReplayViewer>(
            Demo, "game.kdm", Host.Game,
            [this](const TInputEvent& Event) { TBareHost::Apply(Host.Game, Event); });
        Run = [this](float Lag, bool) {
            float lag = Lag;
            if (!Viewer->BeginFrame(lag)) return;
            TDXInput input;
            Viewer->AfterPoll(input);
            RulesFrame(Host.Game, Host, input.States, lag);
            Viewer->EndFrame();
            ++FramesRun;
        };
    }
    TSnapshot Snapshot() const {
        TSnapshot s;
        std::memset(&s, 0, sizeof s);
        s.Frames = Viewer->FramesPlayed();
        s.Score = Host.Game.Score;
        s.Seed = RandSeed();
        s.FlyCount = Host.Game.FlyCount;
        s.SmokeCount = Host.Game.SmokeCount;
        s.X = Host.Game.Player.Position.x;
        s.Y = Host.Game.Player.Position.y;
        s.Z = Host.Game.Player.Position.z;
        return s;
    }

    TBareHost Host;
    std::unique_ptr<TReplayViewer> Viewer;
    TReplayViewer::TRunFrame Run;
    int FramesRun = 0;
};

} // namespace

TEST(ReplayViewer, SeekingBackThenForwardLandsWherePlayingStraightThroughDoes) {
    const TDemo demo = RecordGame();
    ASSERT_GT(demo.FrameCount(), 2400u); // two minutes of 50 ms frames and the fades
    const TDemo read = DemoFromBytes(DemoToBytes(demo), "game.kdm");
    size_t events = 0;
    for (const TDemoRecord& r : read.Records)
        events += r.Kind == TDemoRecordKind::Input;
    EXPECT_GT(events, 10u) << "the wheel's turns between the frames";

    // Straight through to the end: the recording's score, table and generator.
    {
        TWatch straight(read);
        straight.Viewer->Seek(int64_t(1) << 30, straight.Run);
        EXPECT_TRUE(straight.Viewer->AtEnd());
        EXPECT_TRUE(straight.Viewer->Departures().empty()) << straight.Viewer->Departures().front();
        EXPECT_EQ(straight.Host.Game.Score, demo.FinalScore);
        EXPECT_EQ(straight.Viewer->LengthMs() / 1000, 120u + 1) << "two minutes and the fade";
    }

    // To 60 s straight; then to 90 s, and back three times by 10 s.
    TWatch once(read);
    once.Viewer->Seek(60000, once.Run);
    const TSnapshot at60 = once.Snapshot();
    EXPECT_GE(once.Viewer->ElapsedMs(), 60000u);
    EXPECT_LT(once.Viewer->ElapsedMs(), 60000u + 50);

    TWatch seeking(read);
    seeking.Viewer->Seek(90000, seeking.Run);
    EXPECT_FALSE(seeking.Snapshot() == at60);
    for (int i = 0; i < 3; ++i)
        seeking.Viewer->Seek(-int64_t(ReplaySeekMs), seeking.Run);
    EXPECT_TRUE(seeking.Snapshot() == at60);
    // And on from there as straight play goes on.
    once.Viewer->Seek(20000, once.Run);
    seeking.Viewer->Seek(20000, seeking.Run);
    EXPECT_TRUE(seeking.Snapshot() == once.Snapshot());
    seeking.Viewer->Seek(int64_t(1) << 30, seeking.Run);
    EXPECT_TRUE(seeking.Viewer->Departures().empty());
    EXPECT_EQ(seeking.Host.Game.Score, demo.FinalScore);
}

TEST(ReplayViewer, PauseStepAndSpeedRunTheFramesTheyShould) {
    const TDemo demo = RecordGame();
    TWatch w(demo);
    // 1x: one 50 ms frame per 50 ms of real time.
    EXPECT_EQ(w.Viewer->Tick(50, w.Run), 1);
    EXPECT_EQ(w.Viewer->Tick(100, w.Run), 2);
    // 4x: four; 0.25x: one every fourth tick.
    w.Viewer->ChangeSpeed(+1);
    w.Viewer->ChangeSpeed(+1);
    w.Viewer->ChangeSpeed(+1); // beyond the fastest: stays there
    EXPECT_EQ(w.Viewer->Speed(), 4.0f);
    EXPECT_EQ(w.Viewer->Tick(50, w.Run), 4);
    for (int i = 0; i < 6; ++i)
        w.Viewer->ChangeSpeed(-1);
    EXPECT_EQ(w.Viewer->Speed(), 0.25f);
    int ran = 0;
    for (int i = 0; i < 8; ++i)
        ran += w.Viewer->Tick(50, w.Run);
    EXPECT_EQ(ran, 2);
    // Paused: nothing; a step: exactly one frame.
    w.Viewer->TogglePause();
    const uint32_t before = w.Viewer->FramesPlayed();
    EXPECT_EQ(w.Viewer->Tick(1000, w.Run), 0);
    w.Viewer->Step();
    EXPECT_EQ(w.Viewer->Tick(1000, w.Run), 1);
    EXPECT_EQ(w.Viewer->Tick(1000, w.Run), 0);
    EXPECT_EQ(w.Viewer->FramesPlayed(), before + 1);
}
