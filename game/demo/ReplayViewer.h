// ReplayViewer.h -- watching a kept game inside the running program: the recorded tick
// counter, Lag, random state, EndTime, seeds, polled input and input events fed frame by
// frame into the game's state, with the viewer's controls: pause, one frame at a time,
// five speeds, and seeking 10 s back or forward (back runs the game again from its
// start without drawing). Owns the tick counter and Randomize's seeds while it lives.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/demo/DemoFile.h"

// The viewer's speeds, slowest first; 1x is SpeedIndex 2.
constexpr float ReplaySpeeds[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr int ReplaySpeedCount = 5;
constexpr int NormalSpeedIndex = 2;
constexpr uint32_t ReplaySeekMs = 10000;

class TReplayViewer {
public:
    // One frame of the game: Draw false when it is run only to reach a later one
    // (seeking), so that nothing is drawn or heard. Lag in milliseconds.
    using TRunFrame = std::function<void(float Lag, bool Draw)>;

    // Demo: a game's replay (its start is on the menu as the game begins). Game: the state
    // the replay plays in; ApplyInput: what the game does with a recorded input event.
    TReplayViewer(TDemo Demo, std::string FileName, TGameState& Game,
                  std::function<void(const TInputEvent&)> ApplyInput);
    ~TReplayViewer();
    TReplayViewer(const TReplayViewer&) = delete;
    TReplayViewer& operator=(const TReplayViewer&) = delete;

    // One tick of real time, RealLag milliseconds: runs the frames due at the speed
    // (none while paused, or one after Step), the last of them drawn. Returns the frames
    // run; 0: the caller draws the picture as it stands.
    int Tick(float RealLag, const TRunFrame& RunFrame);

    void TogglePause() { FPaused = !FPaused; }
    bool Paused() const { return FPaused; }
    // While paused: the next Tick runs one frame.
    void Step();
    // A step of speed, Delta -1 or +1, within the five.
    void ChangeSpeed(int Delta);
    float Speed() const { return ReplaySpeeds[FSpeedIndex]; }
    // Seeks by DeltaMs of play time (clamped to the game): forward runs the frames
    // between, back starts the game again; none of them drawn.
    void Seek(int64_t DeltaMs, const TRunFrame& RunFrame);

    // The frame hooks for RunFrame: Begin sets the recorded tick, seed, EndTime and Lag
    // (and the start state before the first frame); false when the replay is over.
    bool BeginFrame(float& Lag);
    void AfterPoll(TDXInput& Input) const;
    void EndFrame();

    bool AtEnd() const { return FFramesPlayed == FFrameCount; }
    uint32_t FramesPlayed() const { return FFramesPlayed; }
    uint32_t FrameCount() const { return FFrameCount; }
    // Play time at the frame shown and in the whole game, in milliseconds.
    uint32_t ElapsedMs() const;
    uint32_t LengthMs() const;
    const TDemo& Demo() const { return FDemo; }
    const std::string& FileName() const { return FFileName; }
    // Where the replay left the recording; empty while it follows it. At the end the
    // score and the table are compared too.
    std::vector<std::string> Departures() const;

private:
    void Rewind();
    void DeliverEvents();
    uint32_t NextSeed();
    uint32_t FrameTime(size_t FrameIndex) const;

    TDemo FDemo;
    std::string FFileName;
    TGameState& FGame;
    std::function<void(const TInputEvent&)> FApplyInput;
    // Index of each frame record, and its play time since the first frame.
    std::vector<size_t> FFrames;
    std::vector<uint32_t> FFrameTimes;
    std::vector<std::pair<size_t, uint32_t>> FSeeds; // seed record, frames begun before it
    uint32_t FFrameCount = 0;

    uint32_t FFramesPlayed = 0;
    size_t FNext = 0;
    size_t FNextSeed = 0;
    const TDemoFrame* FCurrent = nullptr;
    uint32_t FNow = 0;
    bool FDeparted = false;
    std::vector<std::string> FDepartures;

    bool FPaused = false;
    bool FStep = false;
    int FSpeedIndex = NormalSpeedIndex;
    double FBudgetMs = 0; // real time times speed not yet spent on frames
};
