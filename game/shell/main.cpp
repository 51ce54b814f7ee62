// main.cpp -- program entry: the command line (game/shell/CommandLine.h lists the options;
// `kelvaro --help` prints them), the application, the main form, the message loop.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/demo/DemoSession.h"
#include "game/demo/GameRecorder.h"
#include "game/draw/AssetReadAhead.h"
#include "game/rules/HighScores.h"
#include "game/shell/CommandLine.h"
#include "game/shell/DataPaths.h"
#include "game/shell/GameReplays.h"
#include "game/shell/MainForm.h"
#include "game/shell/ScriptedInput.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ProcessInfo.h"
#include "platform/core/Random.h"
#include "platform/sdl/Application.h"
#include "world/T3DWorld.h"

namespace {

// The name the program was started by, for its messages.
std::string ProgramName(const char* Argv0) {
    const std::string path = Argv0 ? Argv0 : "kelvaro";
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The development aids around each frame (TFrameAids): the frame count, the scripted
// input, the captures (each taken is removed from PendingCaptures), the fake clock's
// step and the frame limit. Script, FakeNow and PendingCaptures outlive the loop.
void SetFrameAids(TMainForm& Form, const TOptions& Options, TScriptPlayer* Script,
                  uint32_t& FakeNow, std::multimap<long, std::string>& PendingCaptures) {
    TFrameAids& aids = Form.Aids;
    aids.Script = Script;
    if (!PendingCaptures.empty()) aids.Captures = &PendingCaptures;
    if (Options.ClockStep > 0) {
        aids.FakeNow = &FakeNow;
        aids.ClockStep = Options.ClockStep;
    }
    aids.FrameLimit = Options.FrameLimit;
}

// One run of the game with Options: the clock and seeds set up (or handed to a demo
// session), the application and the main form made and hooked, the loop run, and what
// comes after it. Returns the exit status; exceptions go to the caller.
int RunGame(const TOptions& Options, TSteadyClock::time_point ProgramStart) {
    std::function<uint32_t()> seeds;
    if (Options.Seed > 0) seeds = [seed = uint32_t(Options.Seed)] { return seed; };
    std::unique_ptr<TScriptPlayer> script;
    if (!Options.ScriptFile.empty())
        script = std::make_unique<TScriptPlayer>(LoadScript(Options.ScriptFile));
    // The fake clock starts well away from 0 and moves only between frames, so every
    // frame after the first sees a Lag of exactly ClockStep.
    uint32_t fakeNow = 1000;
    std::function<uint32_t()> fakeClock;
    if (Options.ClockStep > 0) fakeClock = [&fakeNow] { return fakeNow; };
    // A demo session takes the clock and the seeds over; it hands a recording these.
    std::unique_ptr<TDemoSession> demo;
    // In play every game is recorded and kept as a replay when it ends.
    std::unique_ptr<TGameRecorder> games;
    if (Options.Demo) {
        demo = std::make_unique<TDemoSession>(Options.DemoMode, Options.DemoFile, fakeClock, seeds,
                                              ProgramStart);
    } else {
        games = std::make_unique<TGameRecorder>(ProgramVersion(), fakeClock, seeds, KeepGameReplay);
    }

    // SDL starts before any worker thread: it may fork a helper (D-Bus's autolaunch), and
    // a child forked while other threads hold locks can wait on them for ever.
    TApplication application;
    // Models and textures are read while the window and the GL driver start.
    auto readAhead = std::make_unique<TAssetReadAhead>(GamePaths().DataDir);
    if (Options.ClockStep > 0)
        application.Pacer.Enabled = false; // pacing by a clock that stands still would hang
    TFrameProbe* probe = games.get();
    if (demo) probe = demo->Probe();
    TMainForm mainForm(nullptr, probe);
    mainForm.DrawOptions = Options.Drawing;
    mainForm.ReadAhead = std::move(readAhead);
    mainForm.Shell->ApplyViewOption(Options.View);
    const bool timedemo = Options.Demo && Options.DemoMode == TDemoMode::Timedemo;
    if (Options.Sound && !timedemo) mainForm.StartSound();
    if (demo) demo->Attach(mainForm, application);
    if (games) {
        games->Attach(mainForm);
        mainForm.Games = games.get(); // the table's and the menu's replays
    }
    std::multimap<long, std::string> pendingCaptures = Options.Captures;
    SetFrameAids(mainForm, Options, script.get(), fakeNow, pendingCaptures);

    application.Run();
    // A game the window's closing or a stop signal cut short is kept as it stands.
    if (games) games->Finish();
    if (!Options.DumpScores.empty())
        WriteOutputFile(Options.DumpScores, HighScoresToBytes(mainForm.Game.HighScores));
    int status = demo ? demo->Finish(mainForm) : 0;
    if (mainForm.Aids.CaptureFailed) status = 1;
    // A capture asked for and never taken is a failure, not a quiet success.
    for (const auto& [frame, file] : pendingCaptures) {
        std::fprintf(stderr,
                     "kelvaro: --capture-at %ld:%s: no capture was taken (the run ended after "
                     "%u frames)\n",
                     frame, file.c_str(), mainForm.Aids.Frames);
        status = 1;
    }
    // The real clock again before the form and the application go.
    SetTickCountSource(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const TSteadyClock::time_point programStart = TSteadyClock::now();
    const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    const TParsedCommandLine parsed = ParseCommandLine(argc > 0 ? argc - 1 : 0, argv + 1);
    switch (parsed.Command) {
    case TCommand::Help:
        std::fputs(UsageText(program).c_str(), stdout);
        return 0;
    case TCommand::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case TCommand::Error:
        std::fputs(ErrorText(program, parsed.Error).c_str(), stderr);
        return 2;
    case TCommand::Run:
        break;
    }
    const TOptions& options = parsed.Options;

    KeepLargeBlocksApart();
    BlendEveryMaterial = options.BlendEverything;
    SetMessageProgramName(program);
    if (options.MessagesToStderr)
        SetMessageHandler(
            [](const std::string& Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
    int status = 0;
    try {
        status = RunGame(options, programStart);
    } catch (const std::exception& e) {
        SetTickCountSource(nullptr);
        std::fprintf(stderr, "kelvaro: %s\n", e.what());
        return 1;
    }
    return status;
}
