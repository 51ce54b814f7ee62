// DemoPlayer.h -- replays a demo into the main form (kelvaro --play FILE and --timedemo
// FILE): the recorded start state in place of the game's files, the recorded tick
// counter, Lag, random state, EndTime, seeds and polled input in every frame, the
// recorded input events at their places between the frames, live input ignored, nothing
// written back; and at the end, whether the replay ran as the recording did.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/demo/DemoFile.h"
#include "game/demo/DemoHost.h"
#include "game/demo/DemoTiming.h"
#include "game/demo/FrameProbe.h"

class TApplication;

enum class TReplayPace {
    Recorded, // each frame waits for its recorded Lag of real time
    Unpaced,  // as fast as the machine draws
};

class TDemoPlayer : public TFrameProbe {
public:
    // Takes over the tick counter and Randomize's seeds at once. Times, when given,
    // receives the frames' measurements.
    TDemoPlayer(TDemo Demo, std::string FileName, TReplayPace Pace, TFrameTimes* Times = nullptr);
    ~TDemoPlayer() override;
    TDemoPlayer(const TDemoPlayer&) = delete;
    TDemoPlayer& operator=(const TDemoPlayer&) = delete;

    // After the form is made: the application's pacing off (the player paces). Frames
    // are replayed from here on.
    void Attach(TDemoHost& Form, TApplication& App);

    uint32_t FrameCount() const { return FFrameCount; }
    uint32_t FramesPlayed() const { return FFramesPlayed; }
    // The window was closed before the replay's end (not by the replayed game).
    bool StoppedEarly() const { return FFramesPlayed < FFrameCount && !FGameClosed; }
    // Where the replay left the recording, one line each; empty when it followed it to
    // the same score and high-score table.
    std::vector<std::string> Departures(const TGameState& Game) const;

    bool LoadStartState(TGameState& Game, const std::string& ExeDir) override;
    bool SaveOnClose() override { return false; }
    bool FrameBegins(float& Lag) override;
    void FrameEnds() override;
    void AfterPoll(TDXInput& Input) override;
    bool InputEvent(const TInputEvent& Event) override;
    void SimulationBegins() override;
    void SimulationEnds() override;
    void LoadingBegins() override;
    void LoadingEnds() override;

private:
    bool Due(float Lag);
    // Delivers the records up to the next frame's (or to the end).
    void DeliverEvents();
    size_t NextFrameRecord() const;
    uint32_t NextSeed();
    // The recording's next name for a new high score; "Pelaaja" for a recording from
    // before names were noted.
    std::string NextEntryName();
    void Depart(const std::string& What);

    TDemo FDemo;
    std::string FFileName;
    TReplayPace FPace;
    TFrameTimes* FTimes;
    TDemoHost* FForm = nullptr;

    uint32_t FFrameCount = 0;
    uint32_t FFramesPlayed = 0;
    size_t FNext = 0;                     // next record to replay
    const TDemoFrame* FCurrent = nullptr; // the running frame's record
    uint32_t FNow = 0;                    // what GetTickCount returns
    // Seed records: index in the recording and frames begun before it.
    std::vector<std::pair<size_t, uint32_t>> FSeeds;
    size_t FNextSeed = 0;
    // The names new high scores took, in order, and the next one to hand out.
    std::vector<std::string> FEntryNames;
    size_t FNextEntryName = 0;
    bool FGameClosed = false; // the replayed game closed its form in a frame
    std::vector<std::string> FDepartures;
    bool FRandomDeparted = false;

    bool FPaceStarted = false;
    TSteadyClock::time_point FDue;
};
