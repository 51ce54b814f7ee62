// DemoPlayer.cpp -- the replay: clock and seed hooks, frame pacing, event delivery and
// the checks against the recording.
#include "game/demo/DemoPlayer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/rules/HighScores.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/sdl/Application.h"

namespace {

// A paced replay that falls this far behind (the window was in the background, the
// machine stalled) starts its schedule again instead of racing to catch up.
constexpr auto MaxPaceLag = std::chrono::milliseconds(250);
// The longest sleep in one idle pass while a frame is not yet due, so that the window's
// events are still handled promptly.
constexpr uint32_t MaxPaceSleepMs = 5;

} // namespace

TDemoPlayer::TDemoPlayer(TDemo Demo, std::string FileName, TReplayPace Pace, TFrameTimes* Times)
    : FDemo(std::move(Demo)), FFileName(std::move(FileName)), FPace(Pace), FTimes(Times) {
    uint32_t frames = 0;
    for (size_t i = 0; i < FDemo.Records.size(); ++i) {
        const TDemoRecord& r = FDemo.Records[i];
        if (r.Kind == TDemoRecordKind::Frame) ++frames;
        if (r.Kind == TDemoRecordKind::Seed) FSeeds.emplace_back(i, frames);
        if (r.Kind == TDemoRecordKind::Name) FEntryNames.push_back(r.Name);
    }
    FFrameCount = frames;
    const size_t first = NextFrameRecord();
    if (first < FDemo.Records.size()) FNow = FDemo.Records[first].Tick;
    SetTickCountSource([this] { return FNow; });
    SetRandomizeSource([this] { return NextSeed(); });
    SetEntryNameSource([this] { return NextEntryName(); });
}

TDemoPlayer::~TDemoPlayer() {
    SetTickCountSource(nullptr);
    SetRandomizeSource(nullptr);
    SetEntryNameSource(nullptr);
}

void TDemoPlayer::Attach(TDemoHost& Form, TApplication& App) {
    FForm = &Form;
    // The recorded clock moves only with the frames: the application's pacer, which
    // reads it, would wait for ever.
    App.Pacer.Enabled = false;
}

bool TDemoPlayer::LoadStartState(TGameState& Game, const std::string& ExeDir) {
    const TDemoStart& s = FDemo.Start;
    Game.ExeDir = ExeDir;
    std::copy(std::begin(s.HighScores), std::end(s.HighScores), std::begin(Game.HighScores));
    Game.InvMouse = s.InvMouse;
    Game.FullScreen = s.FullScreen;
    Game.Resolution = s.Resolution;
    Game.AppliedResolution = s.Resolution;
    Game.EditIndex = -1;
    Game.IntroLines = s.IntroLines;
    Game.IntroScroll = s.IntroScroll;
    // The keys it was played with, whatever is bound now.
    Game.Bindings = s.Bindings ? *s.Bindings : VersionOneBindings();
    // The settings the rules read in play, as recorded (checked when the file was read);
    // the table in force is the recorded speed's, the other kept beside it.
    for (const auto& setting : s.Settings)
        if (const TSettingRow* row = FindSetting(setting.first))
            SetSettingText(*row, Game, setting.second);
    Game.AssistedTable = IsAssistedSpeed(Game.GameSpeed);
    std::copy(std::begin(s.OtherHighScores), std::end(s.OtherHighScores),
              std::begin(Game.OtherHighScores));
    return true;
}

size_t TDemoPlayer::NextFrameRecord() const {
    size_t i = FNext;
    while (i < FDemo.Records.size() && FDemo.Records[i].Kind != TDemoRecordKind::Frame)
        ++i;
    return i;
}

bool TDemoPlayer::FrameBegins(float& Lag) {
    if (!FForm) return true; // not replaying yet
    if (FFramesPlayed == FFrameCount) {
        // What came after the last frame, then the end the recording had.
        DeliverEvents();
        FForm->CloseForm();
        return false;
    }
    const size_t at = NextFrameRecord();
    if (!Due(FDemo.Records[at].Frame.Lag)) return false;
    DeliverEvents();
    const TDemoRecord& record = FDemo.Records[FNext++];
    FNow = record.Tick;
    ++FFramesPlayed;
    // A game's replay starts from the play the recording found on the menu.
    if (FFramesPlayed == 1 && FDemo.Start.AtGame)
        ApplyPlayState(FDemo.Start.Play, FForm->DemoGame());
    // What the desktop shell may have changed between the frames: the generator (a new
    // view's seed) and EndTime (time in the background, a display switch).
    SetRandSeed(record.Frame.RandSeed);
    FForm->DemoGame().EndTime = record.Frame.EndTime;
    FCurrent = &record.Frame;
    Lag = record.Frame.Lag;
    if (FTimes) FTimes->FrameBegins();
    return true;
}

void TDemoPlayer::FrameEnds() {
    if (!FCurrent) return;
    const TDemoFrame& frame = *FCurrent;
    FCurrent = nullptr;
    if (FTimes) FTimes->FrameEnds();
    // The frame's own draws from the generator follow from the game's state: a
    // different state after it is the first sign of a replay going its own way.
    if (RandSeed() != frame.RandSeedAfter && !FRandomDeparted) {
        FRandomDeparted = true;
        Depart("the random generator left the recording at frame " + std::to_string(FFramesPlayed));
    }
    if (FForm->FormClosed()) {
        FGameClosed = true;
        if (FFramesPlayed < FFrameCount)
            Depart("the game ended at frame " + std::to_string(FFramesPlayed) +
                   ", the recording has " + std::to_string(FFrameCount));
    }
}

bool TDemoPlayer::Due(float Lag) {
    if (FPace == TReplayPace::Unpaced) return true;
    const TSteadyClock::time_point now = TSteadyClock::now();
    if (!FPaceStarted) {
        FPaceStarted = true;
        FDue = now;
        return true;
    }
    const TSteadyClock::time_point due = FDue + ReplayWait(Lag);
    if (now < due) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
        SleepMilliseconds(uint32_t(std::min<long long>(left, MaxPaceSleepMs)));
        return false;
    }
    FDue = now - due > MaxPaceLag ? now : due;
    return true;
}

void TDemoPlayer::DeliverEvents() {
    while (FNext < FDemo.Records.size()) {
        const TDemoRecord& r = FDemo.Records[FNext];
        if (r.Kind == TDemoRecordKind::Frame) return;
        if (r.Kind == TDemoRecordKind::Input) {
            FNow = r.Tick;
            FForm->ApplyInput(r.Input);
        } else if (FNextSeed < FSeeds.size() && FSeeds[FNextSeed].first <= FNext) {
            Depart("the recording took a random seed before frame " +
                   std::to_string(FFramesPlayed + 1) + " that the replay did not");
            ++FNextSeed;
        }
        ++FNext;
    }
}

uint32_t TDemoPlayer::NextSeed() {
    // Between the frames (a new view): any seed will do, the next frame sets the state.
    if (!FCurrent) return RandSeed();
    if (FNextSeed >= FSeeds.size()) {
        Depart("the replay took a random seed at frame " + std::to_string(FFramesPlayed) +
               " that the recording did not");
        return 0;
    }
    const auto [index, framesBefore] = FSeeds[FNextSeed++];
    if (framesBefore != FFramesPlayed)
        Depart("the replay took the random seed of frame " + std::to_string(framesBefore) +
               " at frame " + std::to_string(FFramesPlayed));
    return FDemo.Records[index].Seed;
}

std::string TDemoPlayer::NextEntryName() {
    if (FNextEntryName < FEntryNames.size()) return FEntryNames[FNextEntryName++];
    return DefaultEntryName;
}

void TDemoPlayer::AfterPoll(TDXInput& Input) {
    if (!FCurrent) return;
    Input.States = FCurrent->States;
    Input.LookX = FCurrent->LookX;
    Input.LookY = FCurrent->LookY;
    Input.PadStart = FCurrent->PadStart;
    Input.PadBack = FCurrent->PadBack;
    // The pad's menu buttons too: they walk the pause menu inside the frame, and the
    // viewer's own pad must not walk it for the replay.
    Input.PadA = FCurrent->PadA;
    Input.PadB = FCurrent->PadB;
    Input.PadY = FCurrent->PadY;
    Input.PadUp = FCurrent->PadUp;
    Input.PadDown = FCurrent->PadDown;
    Input.PadLeft = FCurrent->PadLeft;
    Input.PadRight = FCurrent->PadRight;
}

bool TDemoPlayer::InputEvent(const TInputEvent&) {
    // Live input is the viewer's, not the recording's. An event the replayed frame raises
    // itself follows from the recording and goes through.
    return FCurrent != nullptr;
}

void TDemoPlayer::SimulationBegins() {
    if (FTimes) FTimes->SimulationBegins();
}

void TDemoPlayer::SimulationEnds() {
    if (FTimes) FTimes->SimulationEnds();
}

void TDemoPlayer::LoadingBegins() {
    if (FTimes) FTimes->LoadingBegins();
}

void TDemoPlayer::LoadingEnds() {
    if (FTimes) FTimes->LoadingEnds();
}

void TDemoPlayer::Depart(const std::string& What) {
    FDepartures.push_back(What);
}

std::vector<std::string> TDemoPlayer::Departures(const TGameState& Game) const {
    std::vector<std::string> out = FDepartures;
    if (StoppedEarly())
        out.push_back("the replay stopped at frame " + std::to_string(FFramesPlayed) + " of " +
                      std::to_string(FFrameCount));
    if (Game.Score != FDemo.FinalScore)
        out.push_back("the replay ended with score " + std::to_string(Game.Score) +
                      ", the recording with " + std::to_string(FDemo.FinalScore));
    if (HighScoresToBytes(Game.HighScores) != HighScoresToBytes(FDemo.FinalHighScores))
        out.push_back("the replay's high-score table differs from the recording's");
    return out;
}
