// ReplayViewer.cpp -- the recorded frames fed into the game, and the viewer's controls.
#include "game/demo/ReplayViewer.h"

#include <algorithm>
#include <utility>

#include "game/rules/HighScores.h"
#include "game/rules/ScreenFlow.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace {

// At most this many frames in one tick at speed: a slow machine at 4x falls behind
// rather than spending ever longer ticks catching up.
constexpr int MaxFramesPerTick = 16;
// Real time saved up for frames, at most: a long tick (a stall) does not race after it.
constexpr double MaxSavedMs = 250;

} // namespace

TReplayViewer::TReplayViewer(TDemo Demo, std::string FileName, TGameState& Game,
                             std::function<void(const TInputEvent&)> ApplyInput)
    : FDemo(std::move(Demo)), FFileName(std::move(FileName)), FGame(Game),
      FApplyInput(std::move(ApplyInput)) {
    for (size_t i = 0; i < FDemo.Records.size(); ++i) {
        const TDemoRecord& r = FDemo.Records[i];
        if (r.Kind == TDemoRecordKind::Frame) {
            // Play time: what the game's two minutes have used (EndTime moves on with
            // time that is not play time). The first frame is still the menu's.
            uint32_t time = 0;
            if (!FFrames.empty()) {
                const int64_t left = int32_t(r.Frame.EndTime - r.Tick);
                time = uint32_t(std::max<int64_t>(int64_t(GameDurationMs) - left, 0));
                time = std::max(time, FFrameTimes.back());
            }
            FFrames.push_back(i);
            FFrameTimes.push_back(time);
        }
        if (r.Kind == TDemoRecordKind::Seed) FSeeds.emplace_back(i, uint32_t(FFrames.size()));
    }
    FFrameCount = uint32_t(FFrames.size());
    SetTickCountSource([this] { return FNow; });
    SetRandomizeSource([this] { return NextSeed(); });
    Rewind();
}

TReplayViewer::~TReplayViewer() {
    SetTickCountSource(nullptr);
    SetRandomizeSource(nullptr);
}

uint32_t TReplayViewer::FrameTime(size_t FrameIndex) const {
    return FFrameTimes.empty() ? 0 : FFrameTimes[std::min(FrameIndex, FFrameTimes.size() - 1)];
}

uint32_t TReplayViewer::ElapsedMs() const {
    return FFramesPlayed == 0 ? 0 : FrameTime(FFramesPlayed - 1);
}

uint32_t TReplayViewer::LengthMs() const {
    return FFrameTimes.empty() ? 0 : FFrameTimes.back();
}

void TReplayViewer::Rewind() {
    FFramesPlayed = 0;
    FNext = 0;
    FNextSeed = 0;
    FCurrent = nullptr;
    FBudgetMs = 0;
    if (!FFrames.empty()) FNow = FDemo.Records[FFrames[0]].Tick;
}

void TReplayViewer::Step() {
    if (FPaused) FStep = true;
}

void TReplayViewer::ChangeSpeed(int Delta) {
    FSpeedIndex = std::clamp(FSpeedIndex + Delta, 0, ReplaySpeedCount - 1);
}

int TReplayViewer::Tick(float RealLag, const TRunFrame& RunFrame) {
    int due = 0;
    if (FPaused) {
        FBudgetMs = 0;
        if (FStep && !AtEnd()) due = 1;
        FStep = false;
    } else {
        FBudgetMs += double(RealLag) * double(Speed());
        while (due < MaxFramesPerTick && FFramesPlayed + uint32_t(due) < FFrameCount) {
            const double lag =
                double(FDemo.Records[FFrames[FFramesPlayed + uint32_t(due)]].Frame.Lag);
            if (lag > FBudgetMs) {
                // A frame longer than any tick saves up (the recording stalled) runs at once.
                if (lag > MaxSavedMs && due == 0) {
                    FBudgetMs = 0;
                    ++due;
                }
                break;
            }
            FBudgetMs -= lag;
            ++due;
        }
        FBudgetMs = std::min(FBudgetMs, MaxSavedMs);
    }
    for (int i = 0; i < due; ++i)
        RunFrame(FDemo.Records[FFrames[FFramesPlayed]].Frame.Lag, i == due - 1);
    // The game over: it stays on its last picture until the viewer leaves or seeks.
    if (AtEnd()) FPaused = true;
    return due;
}

void TReplayViewer::Seek(int64_t DeltaMs, const TRunFrame& RunFrame) {
    const int64_t target =
        std::clamp<int64_t>(int64_t(ElapsedMs()) + DeltaMs, 0, int64_t(LengthMs()));
    if (target < int64_t(ElapsedMs()) || DeltaMs < 0) Rewind();
    while (!AtEnd() && (FFramesPlayed == 0 || int64_t(ElapsedMs()) < target))
        RunFrame(FDemo.Records[FFrames[FFramesPlayed]].Frame.Lag, false);
    FBudgetMs = 0;
}

bool TReplayViewer::BeginFrame(float& Lag) {
    if (AtEnd()) return false;
    DeliverEvents();
    const TDemoRecord& record = FDemo.Records[FNext++];
    FNow = record.Tick;
    ++FFramesPlayed;
    if (FFramesPlayed == 1) {
        // The game's start, as the recording found it on the menu.
        ApplyPlayState(FDemo.Start.Play, FGame);
        std::copy(std::begin(FDemo.Start.HighScores), std::end(FDemo.Start.HighScores),
                  std::begin(FGame.HighScores));
        FGame.InvMouse = FDemo.Start.InvMouse;
        FGame.Events.clear();
    }
    SetRandSeed(record.Frame.RandSeed);
    FGame.EndTime = record.Frame.EndTime;
    FCurrent = &record.Frame;
    Lag = record.Frame.Lag;
    return true;
}

void TReplayViewer::AfterPoll(TDXInput& Input) const {
    if (!FCurrent) return;
    Input.States = FCurrent->States;
    Input.LookX = FCurrent->LookX;
    Input.LookY = FCurrent->LookY;
    Input.PadStart = FCurrent->PadStart;
    Input.PadBack = FCurrent->PadBack;
    Input.PadA = FCurrent->PadA;
    Input.PadB = FCurrent->PadB;
    Input.PadY = FCurrent->PadY;
    Input.PadUp = FCurrent->PadUp;
    Input.PadDown = FCurrent->PadDown;
    Input.PadLeft = FCurrent->PadLeft;
    Input.PadRight = FCurrent->PadRight;
}

void TReplayViewer::EndFrame() {
    if (!FCurrent) return;
    if (RandSeed() != FCurrent->RandSeedAfter && !FDeparted) {
        FDeparted = true;
        FDepartures.push_back("the random generator left the recording at frame " +
                              std::to_string(FFramesPlayed));
    }
    FCurrent = nullptr;
}

void TReplayViewer::DeliverEvents() {
    while (FNext < FDemo.Records.size()) {
        const TDemoRecord& r = FDemo.Records[FNext];
        if (r.Kind == TDemoRecordKind::Frame) return;
        if (r.Kind == TDemoRecordKind::Input) {
            FNow = r.Tick;
            FApplyInput(r.Input);
        }
        ++FNext;
    }
}

uint32_t TReplayViewer::NextSeed() {
    if (!FCurrent) return RandSeed(); // between the frames: the next frame sets the state
    while (FNextSeed < FSeeds.size() && FSeeds[FNextSeed].second < FFramesPlayed)
        ++FNextSeed; // seeds of frames passed over
    if (FNextSeed >= FSeeds.size() || FSeeds[FNextSeed].second != FFramesPlayed) {
        FDepartures.push_back("the replay took a random seed at frame " +
                              std::to_string(FFramesPlayed) + " that the recording did not");
        return 0;
    }
    return FDemo.Records[FSeeds[FNextSeed++].first].Seed;
}

std::vector<std::string> TReplayViewer::Departures() const {
    std::vector<std::string> out = FDepartures;
    if (AtEnd()) {
        if (FGame.Score != FDemo.FinalScore)
            out.push_back("the replay ended with score " + std::to_string(FGame.Score) +
                          ", the recording with " + std::to_string(FDemo.FinalScore));
        if (HighScoresToBytes(FGame.HighScores) != HighScoresToBytes(FDemo.FinalHighScores))
            out.push_back("the replay's high-score table differs from the recording's");
    }
    return out;
}
