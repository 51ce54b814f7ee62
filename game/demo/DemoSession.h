// DemoSession.h -- the program entry's demo modes: --record FILE plays and records,
// --play FILE replays at the recorded pace, --timedemo FILE replays as fast as the
// machine draws and prints its measurements as one line of JSON on standard output.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/demo/DemoTiming.h"

class TApplication;
class TDemoPlayer;
class TDemoRecorder;
class TFrameProbe;
class TDemoHost;

enum class TDemoMode { Record, Play, Timedemo };

class TDemoSession {
public:
    // A replay reads its demo here, before any window opens: EFileError naming the file
    // when it is not one this program plays. From here on the session owns the tick
    // counter and Randomize's seeds. RecordClock and RecordSeeds are the time and the
    // seeds under a recording (a test's fake clock, a fixed seed; null: the system's).
    // ProgramStart is when the program began, for the timedemo's time to the first frame.
    TDemoSession(TDemoMode Mode, std::string FileName, std::function<uint32_t()> RecordClock,
                 std::function<uint32_t()> RecordSeeds, TSteadyClock::time_point ProgramStart);
    ~TDemoSession();
    TDemoSession(const TDemoSession&) = delete;
    TDemoSession& operator=(const TDemoSession&) = delete;

    // For the form's constructor.
    TFrameProbe* Probe() const;
    // After the form is made and its view chosen.
    void Attach(TDemoHost& Form, TApplication& App);
    // After the loop: writes the recording, or reports the replay: the JSON line of a
    // timedemo, and on standard error where the replay left the recording. Returns the
    // program's exit status: 1 when the replay did not end as the recording did (or a
    // timedemo was stopped), else 0. EFileError when the recording cannot be written.
    int Finish(TDemoHost& Form);

private:
    TDemoMode FMode;
    std::string FFileName;
    std::unique_ptr<TFrameTimes> FTimes;
    std::unique_ptr<TDemoRecorder> FRecorder;
    std::unique_ptr<TDemoPlayer> FPlayer;
};
