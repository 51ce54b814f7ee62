// LanguageWindowTest.cpp -- the real program's menu in English and in the original, and
// its window: under LANGUAGE=en the captured menu differs from the Finnish one where the
// texts are and nowhere else, an Italian locale (no catalogue) draws the English one, and a
// Finnish and a C locale draw the same frame to the pixel;
// a first windowed start opens at the whole multiple of 422 x 348 that suits the screen,
// and a later one at the size "peli.ini" remembers.
#include <gtest/gtest.h>

#include <string>

#include "FrameImage.h"
#include "ProgramCopy.h"

namespace {

// Leave the intro at once; the menu has faded in by frame 70; capture it at frame 80.
const char* const MenuScript = "frame 5 key 27\n";
constexpr int MenuFrame = 80;

TFrameImage MenuIn(const std::string& Environment) {
    const TProgramCopy program;
    program.Folder().WriteFile("script.txt", MenuScript);
    const std::string options = "--windowed --script script.txt --clock-step 50 --seed 1 "
                                "--frames " +
                                std::to_string(MenuFrame + 1) + " --capture-at " +
                                std::to_string(MenuFrame) + ":menu.png";
    EXPECT_EQ(program.Run(options, 120, "ALSOFT_DRIVERS=null " + Environment), 0);
    return TFrameImage(program.Folder().File("menu.png"));
}

const auto Differs = [](const TRgb& A, const TRgb& B) {
    return A.R != B.R || A.G != B.G || A.B != B.B;
};

TEST(LanguageFrames, EnglishMenuDiffersWhereTheTextsAre) {
    const TFrameImage finnish = MenuIn("LANG=fi_FI.UTF-8");
    const TFrameImage english = MenuIn("LANGUAGE=en");
    ASSERT_EQ(english.Width(), finnish.Width());
    // The header and the five entries (12 deep, from the header at (-1.3, 3.5) down to
    // the last entry at y -2.5).
    EXPECT_GT(english.CountChanged(finnish, finnish.Box(-4.3, -3.0, 4.0, 4.0, -12), Differs), 500);
    // Between the entries and the credit and hint lines there is only the building.
    EXPECT_EQ(english.CountChanged(finnish, finnish.Box(-8, -3.9, 8, -3.2, -12), Differs), 0);
}

// A player whose language has no catalogue (Italian) reads English, not the original.
TEST(LanguageFrames, ALanguageWithoutACatalogueDrawsTheEnglishMenu) {
    const TFrameImage english = MenuIn("LANGUAGE=en");
    const TFrameImage italian = MenuIn("LANG=it_IT.UTF-8");
    ASSERT_EQ(italian.Width(), english.Width());
    ASSERT_EQ(italian.Height(), english.Height());
    EXPECT_EQ(
        italian.CountChanged(english, {0, 0, italian.Width() - 1, italian.Height() - 1}, Differs),
        0);
}

TEST(LanguageFrames, FinnishAndCLocalesDrawTheSameMenu) {
    const TFrameImage finnish = MenuIn("LANG=fi_FI.UTF-8");
    const TFrameImage c = MenuIn("LANG=C");
    ASSERT_EQ(c.Width(), finnish.Width());
    ASSERT_EQ(c.Height(), finnish.Height());
    EXPECT_EQ(c.CountChanged(finnish, {0, 0, c.Width() - 1, c.Height() - 1}, Differs), 0);
}

// A short windowed run that captures its first frames; the capture has the window's size.
TFrameImage FirstFrames(const TProgramCopy& Program) {
    EXPECT_EQ(Program.Run("--windowed --clock-step 50 --frames 3 --capture-at 2:first.png"), 0);
    return TFrameImage(Program.Folder().File("first.png"));
}

TEST(WindowSize, FirstStartFitsTheScreenAndIsRemembered) {
    TProgramCopy program;
    program.SetScreen("1920x1080"); // three quarters: 1440 x 810, room for 2 x 422 x 348
    const TFrameImage first = FirstFrames(program);
    EXPECT_EQ(first.Width(), 844);
    EXPECT_EQ(first.Height(), 696);
    const std::string settings = program.Folder().ReadFile("peli.ini");
    EXPECT_NE(settings.find("WindowWidth=844\r\nWindowHeight=696\r\nWindowMaximized=0\r\n"),
              std::string::npos)
        << settings;
}

TEST(WindowSize, LaterStartsOpenAtTheRememberedSize) {
    TProgramCopy program;
    program.SetScreen("1920x1080");
    program.Folder().WriteFile(
        "peli.ini", "[Settings]\r\nFullScreen=1\r\nWindowWidth=500\r\nWindowHeight=400\r\n");
    const TFrameImage frame = FirstFrames(program);
    EXPECT_EQ(frame.Width(), 500);
    EXPECT_EQ(frame.Height(), 400);
    const std::string settings = program.Folder().ReadFile("peli.ini");
    EXPECT_NE(settings.find("WindowWidth=500\r\nWindowHeight=400\r\n"), std::string::npos)
        << settings;
    // The run was windowed for this run only: the setting stays.
    EXPECT_NE(settings.find("FullScreen=1"), std::string::npos) << settings;
}

TEST(WindowSize, AReplayOpensAtTheDesignSizeOnAnyDesktop) {
    TProgramCopy program;
    program.SetScreen("1920x1080"); // a first start here opens at 844 x 696
    ASSERT_EQ(program.Run("--windowed --clock-step 50 --seed 3 --frames 20 --record game.kdm"), 0);
    // The player's remembered size is not the replay's either.
    program.Folder().WriteFile("peli.ini", "[Settings]\r\nWindowWidth=500\r\nWindowHeight=400\r\n");
    ASSERT_EQ(program.Run("--windowed --timedemo game.kdm --capture-at 10:replay.png >/dev/null"),
              0);
    const TFrameImage frame(program.Folder().File("replay.png"));
    EXPECT_EQ(frame.Width(), 422);
    EXPECT_EQ(frame.Height(), 348);
}

} // namespace
