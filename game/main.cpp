// main.cpp -- program entry: the application, the main form, the message loop.
//
// For the player, for this run only, whatever "peli.ini" says:
//   --windowed        open the view in a window
//   --fullscreen      open the view full screen
// For development and tests:
//   --frames N        close the main window after N frames
//   --script FILE     deliver the scripted input of FILE (see game/ScriptedInput.h)
//   --clock-step MS   run on a fake clock that advances MS milliseconds per frame, with
//                     frame pacing off, so minutes of play take seconds
//   --capture-at N:FILE
//                     after drawing frame N, write it to FILE as a PNG image (repeatable)
//   --seed N          seed the random generator with N wherever it would be seeded from
//                     the clock: with --clock-step and --script a run repeats exactly
//   --messages-to-stderr
//                     print what would be a message box on stderr instead (a box would
//                     wait for a player that an unattended run does not have)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "game/MainForm.h"
#include "game/ScriptedInput.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "renderkit/FrameCapture.h"

namespace {

struct TOptions {
    TViewOption View = TViewOption::FromSettings;
    long FrameLimit = 0;
    std::string ScriptFile;
    long ClockStep = 0;
    std::multimap<long, std::string> Captures; // frame -> PNG file
    bool MessagesToStderr = false;
    long Seed = 0; // 0: seeds from the clock
};

bool ReadCount(const char* Text, long& Value) {
    char* end = nullptr;
    Value = std::strtol(Text, &end, 10);
    return end != Text && *end == '\0' && Value > 0;
}

bool ParseOptions(int argc, char** argv, TOptions& Options) {
    for (int i = 1; i < argc; i++) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--windowed") == 0) {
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
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--windowed | --fullscreen] [--frames N] [--script FILE] "
                     "[--clock-step MS]\n"
                     "       [--capture-at N:FILE.png]... [--seed N] [--messages-to-stderr]\n",
                     argv[0]);
        return 2;
    }

    if (options.MessagesToStderr)
        SetMessageHandler(
            [](const std::string& Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
    if (options.Seed > 0) SetRandomizeSource([seed = uint32_t(options.Seed)] { return seed; });
    try {
        std::unique_ptr<TScriptPlayer> script;
        if (!options.ScriptFile.empty())
            script = std::make_unique<TScriptPlayer>(LoadScript(options.ScriptFile));
        // The fake clock starts well away from 0 and moves only between frames, so every
        // frame after the first sees a Lag of exactly ClockStep.
        uint32_t fakeNow = 1000;
        if (options.ClockStep > 0) SetTickCountSource([&fakeNow] { return fakeNow; });

        TApplication application;
        if (options.ClockStep > 0)
            application.Pacer.Enabled = false; // pacing by a clock that stands still would hang
        TMainForm mainForm;
        mainForm.Shell->ApplyViewOption(options.View);

        uint32_t frames = 0; // outlives the loop, which the wrapper below runs in
        if (!options.Captures.empty()) {
            mainForm.OnFrameDrawn = [&] {
                const auto range = options.Captures.equal_range(long(frames));
                for (auto it = range.first; it != range.second; ++it)
                    SaveFramePng(it->second);
            };
        }
        if (script || options.FrameLimit > 0 || options.ClockStep > 0 ||
            !options.Captures.empty()) {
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
        SetTickCountSource(nullptr);
    } catch (const std::exception& e) {
        SetTickCountSource(nullptr);
        std::fprintf(stderr, "kelvaro: %s\n", e.what());
        return 1;
    }
    return 0;
}
