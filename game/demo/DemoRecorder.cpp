// DemoRecorder.cpp -- the recording: clock and seed hooks, the frames, the notes.
#include "game/demo/DemoRecorder.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "game/rules/HighScores.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Translation.h"

namespace {

// As the generator seeds itself from the clock: wall-clock nanoseconds folded to 32
// bits. The recorder draws the seeds itself so that it can note them.
uint32_t ClockSeed() {
    const uint64_t ns = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    return uint32_t(ns) ^ uint32_t(ns >> 32);
}

uint32_t SteadyMilliseconds() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Truncated to 32 bits: the tick counter's own wrap.
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

} // namespace

TDemoRecorder::TDemoRecorder(std::string FileName, std::function<uint32_t()> Clock,
                             std::function<uint32_t()> Seeds)
    : FFileName(std::move(FileName)), FClock(std::move(Clock)), FSeeds(std::move(Seeds)) {
    SetTickCountSource([this] { return FInFrame ? FFrameTick : ClockNow(); });
    SetRandomizeSource([this] { return TakeSeed(); });
    SetEntryNameSource([this] { return TakeEntryName(); });
}

TDemoRecorder::~TDemoRecorder() {
    SetTickCountSource(nullptr);
    SetRandomizeSource(nullptr);
    SetEntryNameSource(nullptr);
}

uint32_t TDemoRecorder::ClockNow() const {
    return FClock ? FClock() : SteadyMilliseconds();
}

uint32_t TDemoRecorder::TakeSeed() {
    const uint32_t seed = FSeeds ? FSeeds() : ClockSeed();
    // A seed taken between the frames (a new view's) needs no note: the next frame
    // record holds the generator's state, which the replay sets.
    if (FInFrame) {
        TDemoRecord r;
        r.Kind = TDemoRecordKind::Seed;
        r.Seed = seed;
        FDemo.Records.push_back(r);
    }
    return seed;
}

std::string TDemoRecorder::TakeEntryName() {
    std::string name = Tr1252(DefaultEntryName);
    if (FInFrame) {
        TDemoRecord r;
        r.Kind = TDemoRecordKind::Name;
        r.Name = name;
        FDemo.Records.push_back(r);
    }
    return name;
}

void TDemoRecorder::Attach(TDemoHost& Form) {
    TDemoStart& s = FDemo.Start;
    const TGameState& game = Form.DemoGame();
    s.InvMouse = game.InvMouse;
    s.Resolution = game.Resolution;
    s.FullScreen = Form.ViewFullScreen();
    s.IntroScroll = game.IntroScroll;
    std::copy(std::begin(game.HighScores), std::end(game.HighScores), std::begin(s.HighScores));
    s.IntroLines = game.IntroLines;
    s.Bindings = game.Bindings;
    for (const char* key : DemoSettingKeys)
        if (const TSettingRow* row = FindSetting(key))
            s.Settings.emplace_back(key, SettingText(*row, game));
    std::copy(std::begin(game.OtherHighScores), std::end(game.OtherHighScores),
              std::begin(s.OtherHighScores));
    FGame = &game;
}

bool TDemoRecorder::FrameBegins(float& Lag) {
    if (!FGame) return true; // not recording yet
    FFrameTick = ClockNow();
    FInFrame = true;
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Frame;
    r.Tick = FFrameTick;
    r.Frame.Lag = Lag;
    r.Frame.RandSeed = RandSeed();
    r.Frame.EndTime = FGame->EndTime;
    FFrameRecord = FDemo.Records.size();
    FDemo.Records.push_back(r);
    return true;
}

void TDemoRecorder::FrameEnds() {
    if (!FInFrame) return;
    FDemo.Records[FFrameRecord].Frame.RandSeedAfter = RandSeed();
    FInFrame = false;
}

void TDemoRecorder::AfterPoll(TDXInput& Input) {
    if (!FInFrame) return;
    TDemoFrame& f = FDemo.Records[FFrameRecord].Frame;
    f.States = Input.States;
    f.LookX = Input.LookX;
    f.LookY = Input.LookY;
    f.PadStart = Input.PadStart;
    f.PadBack = Input.PadBack;
    f.PadA = Input.PadA;
    f.PadB = Input.PadB;
    f.PadY = Input.PadY;
    f.PadUp = Input.PadUp;
    f.PadDown = Input.PadDown;
    f.PadLeft = Input.PadLeft;
    f.PadRight = Input.PadRight;
}

bool TDemoRecorder::InputEvent(const TInputEvent& Event) {
    // An event raised by the frame itself follows from what the frame record holds, and
    // the replay raises it again: only what comes from outside is noted.
    if (FInFrame) return true;
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Input;
    r.Tick = ClockNow();
    r.Input = Event;
    FDemo.Records.push_back(r);
    return true;
}

void TDemoRecorder::Finish(const TGameState& Game) {
    FDemo.FinalScore = Game.Score;
    std::copy(std::begin(Game.HighScores), std::end(Game.HighScores),
              std::begin(FDemo.FinalHighScores));
    SaveDemo(FFileName, FDemo);
}
