// main.cpp -- program entry: the application, the main form, the message loop.
//
// Options for development and smoke tests (the game itself reads none):
//   --windowed   open the view in the form's window instead of full screen
//   --frames N   close the main window after N frames
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "game/MainForm.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    bool windowed = false;
    long frameLimit = 0;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--windowed") == 0) {
            windowed = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frameLimit = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--windowed] [--frames N]\n", argv[0]);
            return 2;
        }
    }

    try {
        TApplication application;
        TMainForm mainForm;
        if (windowed) mainForm.Ombrix->SetFullScreen(false);
        long frames = 0;
        if (frameLimit > 0) {
            TGLTimerEvent frame = mainForm.GLTimer->OnTimer;
            mainForm.GLTimer->OnTimer = [&, frame](TObject* Sender, float Lag) {
                if (frame) frame(Sender, Lag);
                if (++frames == frameLimit) mainForm.Close();
            };
        }
        application.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelvaro: %s\n", e.what());
        return 1;
    }
    return 0;
}
