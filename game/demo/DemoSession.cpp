// DemoSession.cpp -- recorder or player, and the report at the end of a replay.
#include "game/demo/DemoSession.h"

#include <cstdio>
#include <utility>

#include "game/demo/DemoPlayer.h"
#include "game/demo/DemoRecorder.h"
#include "platform/core/ProcessInfo.h"

// Runs one demo mode from set-up to exit status. The constructor builds either a recorder or a
// player, never both, and the other methods work on the one that exists. Building it redirects the
// tick counter, the random seeds and the high-score names until it is destroyed. A timedemo is an
// unpaced player that also fills FTimes, which is made first because the player keeps a bare
// pointer to it. Finish reads the game through the form, so the form must still exist then.
TDemoSession::TDemoSession(TDemoMode Mode, std::string FileName,
                           std::function<uint32_t()> RecordClock,
                           std::function<uint32_t()> RecordSeeds,
                           TSteadyClock::time_point ProgramStart)
    : FMode(Mode), FFileName(std::move(FileName)) {
    if (Mode == TDemoMode::Record) {
        FRecorder = std::make_unique<TDemoRecorder>(FFileName, std::move(RecordClock),
                                                    std::move(RecordSeeds));
        return;
    }
    // Loaded before the player is built: if this throws, the tick and seed sources have not been
    // touched.
    TDemo demo = LoadDemo(FFileName);
    TReplayPace pace = TReplayPace::Recorded;
    if (Mode == TDemoMode::Timedemo) {
        FTimes = std::make_unique<TFrameTimes>(ProgramStart);
        pace = TReplayPace::Unpaced;
    }
    FPlayer = std::make_unique<TDemoPlayer>(std::move(demo), FFileName, pace, FTimes.get());
}

// Defined here because the header only forward-declares the recorder and player, and unique_ptr
// needs the complete types to delete them.
TDemoSession::~TDemoSession() = default;

TFrameProbe* TDemoSession::Probe() const {
    if (FRecorder) return FRecorder.get();
    return FPlayer.get();
}

void TDemoSession::Attach(TDemoHost& Form, TApplication& App) {
    if (FRecorder)
        FRecorder->Attach(Form);
    else
        FPlayer->Attach(Form, App);
}

int TDemoSession::Finish(TDemoHost& Form) {
    if (FRecorder) {
        FRecorder->Finish(Form.DemoGame());
        return 0;
    }
    if (FMode == TDemoMode::Play && FPlayer->StoppedEarly()) return 0; // the viewer closed it
    if (FMode == TDemoMode::Timedemo && FPlayer->StoppedEarly()) {
        std::fprintf(stderr, "kelvaro: %s: the timedemo was stopped at frame %u of %u\n",
                     FFileName.c_str(), FPlayer->FramesPlayed(), FPlayer->FrameCount());
        return 1;
    }
    const std::vector<std::string> departures = FPlayer->Departures(Form.DemoGame());
    for (const std::string& line : departures)
        std::fprintf(stderr, "kelvaro: %s: %s\n", FFileName.c_str(), line.c_str());
    // Set only for a timedemo. The line is printed even after departures, with matches_recording
    // false.
    if (FTimes) {
        TTimedemoResult result = SummarizeFrames(FTimes->Samples());
        result.FirstFrameMs = FTimes->FirstFrameMs();
        result.LoadingMs = FTimes->LoadingMs();
        result.PeakResidentKiB = PeakResidentKiB();
        result.Score = Form.DemoGame().Score;
        result.MatchesRecording = departures.empty();
        std::printf("%s\n", TimedemoJson(result, FFileName).c_str());
        std::fflush(stdout);
    }
    return departures.empty() ? 0 : 1;
}
