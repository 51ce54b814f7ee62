// main.cpp -- program entry: the application, the main form, the message loop.
//
// The game itself reads no options. These are for development and tests:
//   --windowed        open the view in the form's window instead of full screen
//   --frames N        close the main window after N frames
//   --script FILE     deliver the scripted input of FILE (see game/ScriptedInput.h)
//   --clock-step MS   run on a fake clock that advances MS milliseconds per frame, with
//                     frame pacing off, so minutes of play take seconds
//   --dump-scores FILE
//                     at the end, write the high-score table to FILE as "score.dat" holds it
//
// Demos (game/DemoSession.h, the format in docs/demo-format.md); a replay takes none of
// --script, --clock-step and --frames, and writes neither "peli.ini" nor "score.dat":
//   --record FILE     play, and record the game into FILE
//   --play FILE       replay FILE at its recorded pace
//   --timedemo FILE   replay FILE as fast as the machine draws; print one line of JSON
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "game/DemoSession.h"
#include "game/HighScores.h"
#include "game/MainForm.h"
#include "game/ScriptedInput.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

struct TOptions {
    bool Windowed = false;
    long FrameLimit = 0;
    std::string ScriptFile;
    long ClockStep = 0;
    std::string DumpScores;
    bool Demo = false;
    TDemoMode DemoMode = TDemoMode::Record;
    std::string DemoFile;
};

bool ReadDemoOption(const char* Option, const char* File, TOptions& Options) {
    const struct {
        const char* Name;
        TDemoMode Mode;
    } modes[] = {{"--record", TDemoMode::Record},
                 {"--play", TDemoMode::Play},
                 {"--timedemo", TDemoMode::Timedemo}};
    for (const auto& m : modes) {
        if (std::strcmp(Option, m.Name) != 0) continue;
        if (Options.Demo) return false; // one demo mode a run
        Options.Demo = true;
        Options.DemoMode = m.Mode;
        Options.DemoFile = File;
        return true;
    }
    return false;
}

bool ReadCount(const char* Text, long& Value) {
    char* end = nullptr;
    Value = std::strtol(Text, &end, 10);
    return end != Text && *end == '\0' && Value > 0;
}

bool ParseOptions(int argc, char** argv, TOptions& Options) {
    for (int i = 1; i < argc; i++) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--windowed") == 0) {
            Options.Windowed = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            if (!ReadCount(argv[++i], Options.FrameLimit)) return false;
        } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
            Options.ScriptFile = argv[++i];
        } else if (std::strcmp(argv[i], "--clock-step") == 0 && hasValue) {
            if (!ReadCount(argv[++i], Options.ClockStep)) return false;
        } else if (std::strcmp(argv[i], "--dump-scores") == 0 && hasValue) {
            Options.DumpScores = argv[++i];
        } else if (hasValue && ReadDemoOption(argv[i], argv[i + 1], Options)) {
            ++i;
        } else {
            return false;
        }
    }
    // A replay brings its own input and clock, and ends where its recording ended.
    const bool replay = Options.Demo && Options.DemoMode != TDemoMode::Record;
    return !(replay &&
             (!Options.ScriptFile.empty() || Options.ClockStep > 0 || Options.FrameLimit > 0));
}

} // namespace

int main(int argc, char** argv) {
    const TSteadyClock::time_point programStart = TSteadyClock::now();
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--windowed] [--frames N] [--script FILE] [--clock-step MS]\n"
                     "       [--dump-scores FILE] [--record FILE | --play FILE | --timedemo "
                     "FILE]\n",
                     argv[0]);
        return 2;
    }

    int status = 0;
    try {
        std::unique_ptr<TScriptPlayer> script;
        if (!options.ScriptFile.empty())
            script = std::make_unique<TScriptPlayer>(LoadScript(options.ScriptFile));
        // The fake clock starts well away from 0 and moves only between frames, so every
        // frame after the first sees a Lag of exactly ClockStep.
        uint32_t fakeNow = 1000;
        std::function<uint32_t()> fakeClock;
        if (options.ClockStep > 0) fakeClock = [&fakeNow] { return fakeNow; };
        std::unique_ptr<TDemoSession> demo;
        if (options.Demo)
            demo = std::make_unique<TDemoSession>(options.DemoMode, options.DemoFile, fakeClock,
                                                  programStart);
        else if (fakeClock)
            SetTickCountSource(fakeClock);

        TApplication application;
        if (options.ClockStep > 0)
            application.Pacer.Enabled = false; // pacing by a clock that stands still would hang
        TMainForm mainForm(nullptr, demo ? demo->Probe() : nullptr);
        if (options.Windowed) mainForm.Ombrix->SetFullScreen(false);
        if (demo) demo->Attach(mainForm, application, options.Windowed);

        uint32_t frames = 0; // outlives the loop, which the wrapper below runs in
        if (script || options.FrameLimit > 0 || options.ClockStep > 0) {
            const TGLTimerEvent frame = mainForm.GLTimer->OnTimer;
            mainForm.GLTimer->OnTimer = [&, frame](TObject* Sender, float Lag) {
                ++frames;
                if (script) script->BeforeFrame(frames, mainForm);
                frame(Sender, Lag);
                fakeNow += uint32_t(options.ClockStep);
                if (long(frames) == options.FrameLimit) mainForm.Close();
            };
        }
        application.Run();
        if (!options.DumpScores.empty())
            WriteFileAtomic(options.DumpScores, HighScoresToBytes(mainForm.Game.HighScores));
        if (demo) status = demo->Finish(mainForm);
        SetTickCountSource(nullptr);
    } catch (const std::exception& e) {
        SetTickCountSource(nullptr);
        std::fprintf(stderr, "kelvaro: %s\n", e.what());
        return 1;
    }
    return status;
}
