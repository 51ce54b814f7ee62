// main.cpp -- program entry: the application, the main form, the message loop.
//
// For the player, for this run only, whatever "peli.ini" says:
//   --windowed        open the view in a window
//   --fullscreen      open the view full screen
//   --no-sound        play silently, without opening an audio device
// For development and tests:
//   --frames N        close the main window after N frames
//   --script FILE     deliver the scripted input of FILE (see game/shell/ScriptedInput.h)
//   --clock-step MS   run on a fake clock that advances MS milliseconds per frame, with
//                     frame pacing off, so minutes of play take seconds
//   --capture-at N:FILE
//                     after drawing frame N, write it to FILE as a PNG image (repeatable)
//   --seed N          seed the random generator with N wherever it would be seeded from
//                     the clock: with --clock-step and --script a run repeats exactly
//   --messages-to-stderr
//                     print what would be a message box on stderr instead (a box would
//                     wait for a player that an unattended run does not have)
//   --dump-scores FILE
//                     at the end, write the high-score table to FILE as "score.dat" holds it
//   --no-culling      draw the flies and smoke puffs outside the view too
//   --full-detail     draw every fly from its full model, however small it shows
//   --blend-everything
//                     draw opaque materials blended too, as the fixed GL state would
// (these show what a saving changes: culling and unblended opaque materials, not a
// single pixel)
// Demos (game/demo/DemoSession.h, the format in docs/demo-format.md); a replay takes none of
// --script, --clock-step, --frames and --seed (nor --capture-at with --play), and writes
// neither "peli.ini" nor "score.dat":
//   --record FILE     play, and record the game into FILE
//   --play FILE       replay FILE at its recorded pace
//   --timedemo FILE   replay FILE as fast as the machine draws; print one line of JSON
//                     (silently: no audio device is opened, so sound never costs a figure)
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
#include "game/draw/AssetReadAhead.h"
#include "game/rules/HighScores.h"
#include "game/shell/DataPaths.h"
#include "game/shell/MainForm.h"
#include "game/shell/ScriptedInput.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Random.h"
#include "platform/sdl/Application.h"
#include "renderkit/FrameCapture.h"
#include "world/T3DWorld.h"

namespace {

struct TOptions {
    TViewOption View = TViewOption::FromSettings;
    bool Sound = true;
    long FrameLimit = 0;
    std::string ScriptFile;
    long ClockStep = 0;
    std::multimap<long, std::string> Captures; // frame -> PNG file
    bool MessagesToStderr = false;
    long Seed = 0; // 0: seeds from the clock
    std::string DumpScores;
    TDrawOptions Drawing;
    bool BlendEverything = false;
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
        if (std::strcmp(argv[i], "--no-sound") == 0) {
            Options.Sound = false;
        } else if (std::strcmp(argv[i], "--windowed") == 0) {
            Options.View = TViewOption::Windowed;
        } else if (std::strcmp(argv[i], "--fullscreen") == 0) {
            Options.View = TViewOption::FullScreen;
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            if (!ReadCount(argv[++i], Options.FrameLimit)) return false;
        } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
            Options.ScriptFile = argv[++i];
        } else if (std::strcmp(argv[i], "--clock-step") == 0 && hasValue) {
            if (!ReadCount(argv[++i], Options.ClockStep)) return false;
        } else if (std::strcmp(argv[i], "--capture-at") == 0 && hasValue) {
            const std::string value = argv[++i];
            const size_t colon = value.find(':');
            long frame = 0;
            if (colon == std::string::npos || colon + 1 == value.size() ||
                !ReadCount(value.substr(0, colon).c_str(), frame))
                return false;
            Options.Captures.emplace(frame, value.substr(colon + 1));
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            if (!ReadCount(argv[++i], Options.Seed)) return false;
        } else if (std::strcmp(argv[i], "--messages-to-stderr") == 0) {
            Options.MessagesToStderr = true;
        } else if (std::strcmp(argv[i], "--dump-scores") == 0 && hasValue) {
            Options.DumpScores = argv[++i];
        } else if (std::strcmp(argv[i], "--no-culling") == 0) {
            Options.Drawing.CullUnseen = false;
        } else if (std::strcmp(argv[i], "--full-detail") == 0) {
            Options.Drawing.FlyDetailLevels = false;
        } else if (std::strcmp(argv[i], "--blend-everything") == 0) {
            Options.BlendEverything = true;
        } else if (hasValue && ReadDemoOption(argv[i], argv[i + 1], Options)) {
            ++i;
        } else {
            return false;
        }
    }
    // A replay brings its own input, clock and seeds, and ends where its recording
    // ended. A paced replay's frame count is not the timer's, which captures count by.
    const bool replay = Options.Demo && Options.DemoMode != TDemoMode::Record;
    return !(replay && (!Options.ScriptFile.empty() || Options.ClockStep > 0 ||
                        Options.FrameLimit > 0 || Options.Seed > 0 ||
                        (Options.DemoMode == TDemoMode::Play && !Options.Captures.empty())));
}

// The development aids around each frame: the frame count (and --frames), the scripted
// input, the fake clock's step, and the captures after drawing. Frames and FakeNow
// outlive the loop the wrapper runs in. Outermost wrapper: it runs before a demo's.
void WrapFrameHandler(TMainForm& Form, const TOptions& Options, TScriptPlayer* Script,
                      uint32_t& Frames, uint32_t& FakeNow) {
    if (!Options.Captures.empty()) {
        Form.OnFrameDrawn = [&Options, &Frames] {
            const auto range = Options.Captures.equal_range(long(Frames));
            for (auto it = range.first; it != range.second; ++it)
                SaveFramePng(it->second);
        };
    }
    if (!Script && Options.FrameLimit <= 0 && Options.ClockStep <= 0 && Options.Captures.empty())
        return;
    const TGLTimerEvent frame = Form.GLTimer->OnTimer;
    Form.GLTimer->OnTimer = [&Form, &Options, Script, &Frames, &FakeNow, frame](TObject* Sender,
                                                                                float Lag) {
        ++Frames;
        if (Script) Script->BeforeFrame(Frames, Form);
        frame(Sender, Lag);
        FakeNow += uint32_t(Options.ClockStep);
        if (long(Frames) == Options.FrameLimit) Form.Close();
    };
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
    if (Options.Demo) {
        demo = std::make_unique<TDemoSession>(Options.DemoMode, Options.DemoFile, fakeClock, seeds,
                                              ProgramStart);
    } else {
        if (fakeClock) SetTickCountSource(fakeClock);
        if (seeds) SetRandomizeSource(seeds);
    }

    // Models and textures are read while the window and the GL driver start.
    auto readAhead = std::make_unique<TAssetReadAhead>(GamePaths().DataDir);
    TApplication application;
    if (Options.ClockStep > 0)
        application.Pacer.Enabled = false; // pacing by a clock that stands still would hang
    TMainForm mainForm(nullptr, demo ? demo->Probe() : nullptr);
    mainForm.DrawOptions = Options.Drawing;
    mainForm.ReadAhead = std::move(readAhead);
    mainForm.Shell->ApplyViewOption(Options.View);
    const bool timedemo = Options.Demo && Options.DemoMode == TDemoMode::Timedemo;
    if (Options.Sound && !timedemo) mainForm.StartSound();
    if (demo) demo->Attach(mainForm, application);
    uint32_t frames = 0;
    WrapFrameHandler(mainForm, Options, script.get(), frames, fakeNow);

    application.Run();
    if (!Options.DumpScores.empty())
        WriteFileAtomic(Options.DumpScores, HighScoresToBytes(mainForm.Game.HighScores));
    const int status = demo ? demo->Finish(mainForm) : 0;
    // The real clock again before the form and the application go.
    SetTickCountSource(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const TSteadyClock::time_point programStart = TSteadyClock::now();
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--windowed | --fullscreen] [--no-sound] [--frames N]\n"
                     "       [--script FILE] [--clock-step MS]\n"
                     "       [--capture-at N:FILE.png]... [--seed N] [--messages-to-stderr]\n"
                     "       [--dump-scores FILE] [--no-culling] [--full-detail] "
                     "[--blend-everything]\n"
                     "       [--record FILE | --play FILE | --timedemo FILE]\n",
                     argv[0]);
        return 2;
    }

    BlendEveryMaterial = options.BlendEverything;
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
