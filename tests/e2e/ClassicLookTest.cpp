// ClassicLookTest.cpp -- with Classic=1 the screens are the original's to the pixel: the
// menu, two play frames (one with the laser drained) and the high-score table, captured
// from the real program, against the same frames captured before anything was added on
// those screens (tests/data/classic, made by scripts/classic-reference.sh with the
// program of that time on the same rasteriser, Mesa's llvmpipe). Whatever a later change
// draws over the original screens must stay off here.
#include <gtest/gtest.h>

#include <string>

#include "FrameImage.h"
#include "ProgramCopy.h"

namespace {

// The same input as the reference script's: leave the intro, move down the menu and
// back, start, hold fire until the laser is drained, end with Escape, leave the table.
const char* const Script = R"(frame 5 key 27
frame 28 key 40
frame 31 key 38
frame 32 key 13
frame 60 hold 32
frame 245 release 32
frame 246 key 27
frame 300 key 27
frame 301 key 27
)";

const char* const Frames[] = {"30:menu", "120:play", "240:empty", "290:stats"};

TEST(ClassicLook, TheOriginalScreensAreUnchangedToThePixel) {
    TProgramCopy program;
    program.Folder().WriteFile("script.txt", Script);
    program.Folder().WriteFile("peli.ini",
                               "[Settings]\r\nClassic=1\r\nWindowWidth=320\r\nWindowHeight=240\r\n"
                               "TextSize=200\r\nHighContrast=1\r\nCaptions=1\r\n");
    std::string options = "--windowed --no-sound --seed 3 --clock-step 50 --script script.txt "
                          "--frames 320";
    for (const std::string frame : Frames)
        options += " --capture-at " + frame + ".png";
    ASSERT_EQ(program.Run(options), 0);
    for (const std::string frame : Frames) {
        const std::string name = frame.substr(frame.find(':') + 1) + ".png";
        SCOPED_TRACE(name);
        const TFrameImage now(program.Folder().File(name));
        const TFrameImage before(std::string(KELVARO_TEST_DATA) + "/classic/" + name);
        ASSERT_EQ(now.Width(), before.Width());
        ASSERT_EQ(now.Height(), before.Height());
        EXPECT_EQ(now.CountChanged(before, {0, 0, now.Width() - 1, now.Height() - 1},
                                   [](const TRgb& P, const TRgb& Q) {
                                       return P.R != Q.R || P.G != Q.G || P.B != Q.B;
                                   }),
                  0);
    }
}

} // namespace
