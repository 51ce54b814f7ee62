// DemoRecorder.h -- records a game while it is played (kelvaro --record FILE): the start
// state FormCreate read, every frame's tick counter, Lag, random state and polled input,
// EndTime, the input events between the frames in their order, the seeds Randomize takes
// in the frames, and the result; the file is written when the run ends.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/demo/DemoFile.h"
#include "game/demo/DemoHost.h"
#include "game/demo/FrameProbe.h"

class TDemoRecorder : public TFrameProbe {
public:
    // Takes over the tick counter and Randomize's seeds at once, before the application
    // and the form first read them. Clock is the time under the recording (a test's
    // fake clock), Seeds where Randomize's seeds come from (a fixed seed); null: the
    // system's clocks.
    TDemoRecorder(std::string FileName, std::function<uint32_t()> Clock,
                  std::function<uint32_t()> Seeds);
    // Gives the tick counter and the seeds back to the system.
    ~TDemoRecorder() override;
    TDemoRecorder(const TDemoRecorder&) = delete;
    TDemoRecorder& operator=(const TDemoRecorder&) = delete;

    // After the form is made and its view chosen: notes the start state. Frames are
    // recorded from here on.
    void Attach(TDemoHost& Form);
    // After the loop: notes the result and writes the file (atomically). EFileError
    // naming it when it cannot be written.
    void Finish(const TGameState& Game);

    const TDemo& Demo() const { return FDemo; }

    bool FrameBegins(float& Lag) override;
    void FrameEnds() override;
    void AfterPoll(TDXInput& Input) override;
    bool InputEvent(const TInputEvent& Event) override;

private:
    uint32_t ClockNow() const;
    uint32_t TakeSeed();
    // The name a new high score takes, in the language in force, noted in a frame.
    std::string TakeEntryName();

    std::string FFileName;
    std::function<uint32_t()> FClock;
    std::function<uint32_t()> FSeeds;
    TDemo FDemo;
    const TGameState* FGame = nullptr; // from Attach on
    // While a frame runs the tick counter stands at the frame's tick, so that every
    // reading in the frame (the timer's, the end-of-game test's, the drawing's) is the
    // one value the frame record holds.
    bool FInFrame = false;
    uint32_t FFrameTick = 0;
    size_t FFrameRecord = 0; // index of the running frame's record
};
