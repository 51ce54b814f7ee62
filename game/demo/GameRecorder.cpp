// GameRecorder.cpp -- one game at a time: the start noted on the menu's last fade
// frame, the frames while the game runs, the recording handed on at its end.
#include "game/demo/GameRecorder.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "game/rules/ScreenFlow.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace {

uint32_t ClockSeed() {
    const uint64_t ns = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    return uint32_t(ns) ^ uint32_t(ns >> 32);
}

uint32_t SteadyMilliseconds() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// A frame that begins here may start a game: the menu fading out on its first entry.
bool MayStartGame(const TGameState& Game) {
    return Game.GameScreen == gsMenu && Game.FadeOut && Game.MenuIndex == miStartGame;
}

// A two-minute game at 60 frames a second: reserved once, kept between games (it grows
// for faster ones).
constexpr size_t ReservedRecords = 1 << 13;

} // namespace

TGameRecorder::TGameRecorder(std::string ProgramVersion, std::function<uint32_t()> Clock,
                             std::function<uint32_t()> Seeds, TGameEnded OnGameEnded)
    : FProgramVersion(std::move(ProgramVersion)), FClock(std::move(Clock)),
      FSeeds(std::move(Seeds)), FOnGameEnded(std::move(OnGameEnded)) {
    TakeClockBack();
}

void TGameRecorder::TakeClockBack() {
    SetTickCountSource([this] { return FInFrame ? FFrameTick : ClockNow(); });
    SetRandomizeSource([this] { return TakeSeed(); });
}

TGameRecorder::~TGameRecorder() {
    SetTickCountSource(nullptr);
    SetRandomizeSource(nullptr);
}

uint32_t TGameRecorder::ClockNow() const {
    return FClock ? FClock() : SteadyMilliseconds();
}

uint32_t TGameRecorder::TakeSeed() {
    const uint32_t seed = FSeeds ? FSeeds() : ClockSeed();
    if (FInFrame && FRecording) {
        TDemoRecord r;
        r.Kind = TDemoRecordKind::Seed;
        r.Seed = seed;
        FDemo.Records.push_back(r);
    }
    return seed;
}

void TGameRecorder::Attach(TDemoHost& Form) {
    FForm = &Form;
    FDemo.Records.reserve(ReservedRecords);
}

size_t TGameRecorder::BytesHeld() const {
    return sizeof FDemo + FDemo.Records.capacity() * sizeof(TDemoRecord);
}

bool TGameRecorder::FrameBegins(float& Lag) {
    if (!FForm) return true;
    FFrameTick = ClockNow();
    FInFrame = true;
    const TGameState& game = FForm->DemoGame();
    FRecording = FInGame || MayStartGame(game);
    if (!FRecording) return true;
    if (!FInGame) {
        // Whatever came before this frame is in the state noted now.
        FDemo.Records.clear();
        TDemoStart& s = FDemo.Start;
        s.AtGame = true;
        s.ProgramVersion = FProgramVersion;
        s.InvMouse = game.InvMouse;
        s.Resolution = game.Resolution;
        s.FullScreen = FForm->ViewFullScreen();
        s.IntroScroll = 0;
        std::copy(std::begin(game.HighScores), std::end(game.HighScores), std::begin(s.HighScores));
        s.IntroLines.clear();
        s.Play = PlayStateOf(game);
        s.Bindings = game.Bindings;
        s.Settings.clear();
        for (const char* key : DemoSettingKeys)
            if (const TSettingRow* row = FindSetting(key))
                s.Settings.emplace_back(key, SettingText(*row, game));
        std::copy(std::begin(game.OtherHighScores), std::end(game.OtherHighScores),
                  std::begin(s.OtherHighScores));
    }
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Frame;
    r.Tick = FFrameTick;
    r.Frame.Lag = Lag;
    r.Frame.RandSeed = RandSeed();
    r.Frame.EndTime = game.EndTime;
    FFrameRecord = FDemo.Records.size();
    FDemo.Records.push_back(r);
    return true;
}

void TGameRecorder::FrameEnds() {
    if (!FInFrame) return;
    FInFrame = false;
    if (!FRecording) return;
    FRecording = false;
    FDemo.Records[FFrameRecord].Frame.RandSeedAfter = RandSeed();
    const TGameState& game = FForm->DemoGame();
    if (!FInGame) {
        FInGame = game.GameScreen == gsPlay; // the fade ended in a new game
        if (!FInGame) FDemo.Records.clear();
        return;
    }
    // Time up or Escape: the fade from play has reached the high-score screen.
    if (game.GameScreen != gsPlay) GameEnded();
}

void TGameRecorder::AfterPoll(TDXInput& Input) {
    if (!FInFrame || !FRecording) return;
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

bool TGameRecorder::InputEvent(const TInputEvent& Event) {
    // Between the frames of a game only; what a frame raises itself the replay raises.
    if (FInFrame || !FInGame) return true;
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Input;
    r.Tick = ClockNow();
    r.Input = Event;
    FDemo.Records.push_back(r);
    return true;
}

void TGameRecorder::Finish() {
    if (FInGame) GameEnded();
}

void TGameRecorder::GameEnded() {
    FInGame = false;
    const TGameState& game = FForm->DemoGame();
    FDemo.FinalScore = game.Score;
    std::copy(std::begin(game.HighScores), std::end(game.HighScores),
              std::begin(FDemo.FinalHighScores));
    if (FOnGameEnded) FOnGameEnded(FDemo, game);
    FDemo.Records.clear();
}
