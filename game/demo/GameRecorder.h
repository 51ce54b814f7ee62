// GameRecorder.h -- keeps every game the player plays as a replay: while the menu fades
// out into a new game it notes the play the game starts from, then records the game's
// frames, input and seeds in memory as a demo recorder does, and hands the finished
// recording on when the game ends (the high-score screen reached, or the program ended
// in the middle of a game).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/demo/DemoFile.h"
#include "game/demo/DemoHost.h"
#include "game/demo/FrameProbe.h"

class TGameRecorder : public TFrameProbe {
public:
    // Receives each finished game: its recording and the state it ended in.
    using TGameEnded = std::function<void(const TDemo& Recording, const TGameState& Game)>;

    // Takes over the tick counter and Randomize's seeds at once, as a demo recorder does.
    // Clock and Seeds: a test's fake clock and fixed seed; null: the system's.
    TGameRecorder(std::string ProgramVersion, std::function<uint32_t()> Clock,
                  std::function<uint32_t()> Seeds, TGameEnded OnGameEnded);
    ~TGameRecorder() override;
    TGameRecorder(const TGameRecorder&) = delete;
    TGameRecorder& operator=(const TGameRecorder&) = delete;

    // After the form is made and its view chosen: games are recorded from here on.
    void Attach(TDemoHost& Form);
    // After the loop: a game still running (the window closed, a stop signal) is handed
    // on as it stands.
    void Finish();

    // The tick counter and the seeds back to this recorder, after something else had
    // them (a replay watched between two games).
    void TakeClockBack();

    bool InGame() const { return FInGame; }
    // The recording so far, and the memory it holds.
    const TDemo& Recording() const { return FDemo; }
    size_t BytesHeld() const;

    bool FrameBegins(float& Lag) override;
    void FrameEnds() override;
    void AfterPoll(TDXInput& Input) override;
    bool InputEvent(const TInputEvent& Event) override;

private:
    uint32_t ClockNow() const;
    uint32_t TakeSeed();
    void GameEnded();

    std::string FProgramVersion;
    std::function<uint32_t()> FClock;
    std::function<uint32_t()> FSeeds;
    TGameEnded FOnGameEnded;
    TDemoHost* FForm = nullptr;
    TDemo FDemo;
    // A game is being recorded: it began in a frame recorded here and has not ended.
    bool FInGame = false;
    // The running frame is recorded: a game's or the one that may start one.
    bool FRecording = false;
    // While a frame runs the tick counter stands at the frame's tick (as in a demo).
    bool FInFrame = false;
    uint32_t FFrameTick = 0;
    size_t FFrameRecord = 0;
};
