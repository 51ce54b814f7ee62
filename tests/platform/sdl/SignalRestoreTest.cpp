// SignalRestoreTest.cpp -- a program that dies of a signal in full screen takes the window
// out of its display mode first and still dies of that signal; the first interrupt
// closes the program the normal way, a second one ends it at once. Each case runs in a
// child process of its own (death tests).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "platform/sdl/Application.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/Forms.h"

namespace {

class SignalRestoreDeathTest : public ::testing::Test {
protected:
    // The child starts SDL afresh: "threadsafe" runs it as a new process.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// An application with its main form shown and, if asked, in a display-mode switch.
void ShowMainForm(TApplication& App, TForm& Form, bool FullScreen) {
    App.Pacer.Enabled = false;
    Form.Show();
    if (FullScreen) {
        TDevMode mode;
        mode.PelsWidth = 640;
        mode.PelsHeight = 480;
        mode.BitsPerPel = 16;
        ChangeDisplaySettings(&mode, CDS_FULLSCREEN);
    }
    App.ProcessMessages();
}

} // namespace

TEST_F(SignalRestoreDeathTest, AbortInFullScreenRestoresTheDesktopModeThenDies) {
    EXPECT_EXIT(
        {
            TApplication app;
            TForm form;
            ShowMainForm(app, form, true);
            if (!DisplayModeChanged()) std::exit(3); // no switch to leave: a test fault
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT),
        "signal 6 in full screen: desktop display mode restored");
}

TEST_F(SignalRestoreDeathTest, AbortInAWindowJustDies) {
    EXPECT_EXIT(
        {
            TApplication app;
            TForm form;
            ShowMainForm(app, form, false);
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "^$");
}

TEST_F(SignalRestoreDeathTest, FirstTerminationOrHangUpClosesTheMainFormTheNormalWay) {
    // SDL handles SIGTERM itself; SIGHUP (the terminal closed) has no handler but ours.
    for (const int signal : {SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                TApplication app;
                TForm form;
                bool closed = false;
                form.OnClose = [&closed](TObject*, TCloseAction&) { closed = true; };
                ShowMainForm(app, form, true);
                std::raise(signal);
                app.Run(); // ends when the main form has closed
                std::exit(closed ? 0 : 4);
            },
            ::testing::ExitedWithCode(0), "")
            << "signal " << signal;
    }
}

TEST_F(SignalRestoreDeathTest, SecondTerminationEndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            TApplication app;
            TForm form;
            ShowMainForm(app, form, true);
            std::raise(SIGTERM); // a quit request the program does not get round to
            std::raise(SIGTERM);
            std::exit(5);
        },
        ::testing::KilledBySignal(SIGTERM), "desktop display mode restored");
}
