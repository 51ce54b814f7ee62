// ScreensTest.cpp -- every screen as the player sees it: the real program on scripted
// input, a fake clock and a fixed seed, with frames captured after drawing and checked
// by region and colour (never pixel for pixel: rasterisers differ a little).
//
// Positions come from the game's own placement of things in eye space (for example the
// time bar at y 2.2, depth 5) through the fixed projection, so the checks follow the
// window's size. Frames are 50 ms of the fake clock from 1000 ms at frame 1, so frame n
// runs at t = 1000 + 50 (n - 1) ms; capture frames are chosen at known pulse phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "FrameImage.h"
#include "ProgramCopy.h"
#include "ScoreTable.h"

namespace {

// Virtual keys: 8 Backspace, 13 Enter, 27 Escape, 32 Space (fire), 87 W (thrust).
const char* const PlayScript = R"(# intro: drawn from frame 1, left at frame 65
frame 65 key 27
# menu from frame 85; park the pointer for later; "Aloita peli" at frame 150
frame 100 move 300 60
frame 150 key 13
# the game starts at frame 170 and its fade-in ends at frame 190; fire from frame 197
frame 197 hold 32
# then turn the nose straight down (393 pixels of pitch, around the wrap at the
# bottom margin) and thrust for half a second: the craft comes to rest on the
# building, where the flies that chase it meet the beam
frame 200 move 300 290
frame 201 move 300 300
frame 202 move 300 203
frame 230 hold 87
frame 240 release 87
# Escape ends the game; the high-score screen is in from frame 1320
frame 1300 key 27
# rub out "Pelaaja", type "Testi", end the entry, back to the menu, quit
frame 1400 key 8
frame 1401 key 8
frame 1402 key 8
frame 1403 key 8
frame 1404 key 8
frame 1405 key 8
frame 1406 key 8
frame 1407 key 84 shift
frame 1408 key 69
frame 1409 key 83
frame 1410 key 84
frame 1411 key 73
frame 1412 key 13
frame 1413 key 13
frame 1450 key 27
frame 1451 key 27
)";

// The seed the scripted game is played with (it decides where the flies go).
constexpr const char* Seed = "2";

// Captures: black start; intro; menu at a pulse peak (t = 8100 ms); play before and
// after the first shot; the view down onto the building; the high-score table at the
// green pulse's peak (t = 68850 ms) and trough (t = 69750 ms).
constexpr int BlackFrame = 1, IntroFrame = 60, MenuFrame = 143, PlayFrame = 195, FiringFrame = 199,
              DownFrame = 400, StatsPeakFrame = 1358, StatsTroughFrame = 1376;

bool Reddish(const TRgb& p) {
    return p.R >= 200 && p.R >= p.G + 60;
}
bool SkyBlue(const TRgb& p) {
    return p.B >= p.R + 40;
}
bool Lit(const TRgb& p) {
    return p.R + p.G + p.B > 45;
}

TFrameImage Frame(const TProgramCopy& Program, int Number) {
    return TFrameImage(Program.Folder().File("frame" + std::to_string(Number) + ".png"));
}

void CheckBlackStartAndIntro(const TFrameImage& Black, const TFrameImage& Intro) {
    const TPixelBox all = {0, 0, Black.Width() - 1, Black.Height() - 1};
    EXPECT_EQ(Black.Count(all, Lit), 0);

    // Line 0 typed out in full, pale green, in the lower half (the text plane leans back
    // and rises from below); nothing yet near the top.
    const TPixelBox lower = {0, Intro.Height() / 2, Intro.Width() - 1, Intro.Height() - 1};
    EXPECT_GT(Intro.CountNear(lower, {128, 255, 128}, 16), 50);
    const TPixelBox upper = {0, 0, Intro.Width() - 1, Intro.Height() / 3};
    EXPECT_EQ(Intro.Count(upper, Lit), 0);
}

// "Valikko" in white at (-1.3, 3.5), 12 deep.
int MenuHeaderPixels(const TFrameImage& Menu) {
    return Menu.CountNear(Menu.Box(-1.3, 3.2, 1.5, 3.8, -12), {255, 255, 255}, 12);
}

void CheckMenu(const TFrameImage& Menu) {
    EXPECT_GT(MenuHeaderPixels(Menu), 20);
    // The entries one line apart below the header; the first is selected.
    const TRgb entry = {230, 255, 255};
    const TRgb selected = {128, 255, 178}; // (0.5, 1, 0.7) at the pulse's full opacity
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("menu entry " + std::to_string(i));
        const double y = 1.5 - i;
        const TPixelBox band = Menu.Box(-4.3, y - 0.3, 3.5, y + 0.3, -12);
        const bool isSelected = i == 0;
        EXPECT_GT(Menu.CountNear(band, isSelected ? selected : entry, 16), 20);
        EXPECT_LT(Menu.CountNear(band, isSelected ? entry : selected, 12), 3);
    }
    // The building turns behind the menu.
    EXPECT_GT(Menu.Count(Menu.Box(-12, -6, 12, -3, -12), Lit), 1000);
}

void CheckPlay(const TFrameImage& Play) {
    // The red bar, added onto the sky, centred at the top (y 2.2 at depth 5); 1.25 s of
    // the two minutes have gone, so each half is 118.75 / 40 units long.
    int left = 0, right = 0, barRow = 0;
    Play.Project(0, 2.2, -5, left, barRow);
    right = left;
    while (left > 0 && Reddish(Play.At(left - 1, barRow)))
        --left;
    while (right < Play.Width() - 1 && Reddish(Play.At(right + 1, barRow)))
        ++right;
    int expectedLeft = 0, expectedRight = 0, row = 0;
    Play.Project(-118.75 / 40, 2.2, -5, expectedLeft, row);
    Play.Project(118.75 / 40, 2.2, -5, expectedRight, row);
    EXPECT_NEAR(left, expectedLeft, 3);
    EXPECT_NEAR(right, expectedRight, 3);
    EXPECT_EQ(Play.Count(Play.Box(-2.5, 1.9, 2.5, 2.0, -5), Reddish), 0); // only the bar

    // "Score: 0" in white at the top left (x -10, y 8, depth 20), added onto the sky.
    EXPECT_GT(Play.Count(Play.Box(-10, 7.6, -7, 8.4, -20),
                         [](const TRgb& p) { return p.R >= 235 && p.G >= 235 && p.B >= 235; }),
              30);
    // Sky above the horizon.
    const TPixelBox upper = {0, 0, Play.Width() - 1, Play.Height() / 2};
    EXPECT_GT(Play.Count(upper, SkyBlue), Play.Width() * Play.Height() / 4);
}

// Both frames see the craft from the same place; the beam is what differs: a strip from
// the nose (just below the centre of the view) to the horizon, added onto the sky.
void CheckBeam(const TFrameImage& Before, const TFrameImage& Firing) {
    const auto redder = [](const TRgb& b, const TRgb& a) { return a.R - b.R >= 25; };
    EXPECT_GT(Firing.CountChanged(Before, Before.Box(-0.03, -0.06, 0.03, 0.0, -1), redder), 100);
    EXPECT_LT(Firing.CountChanged(Before, Before.Box(-0.4, -0.06, -0.34, 0.0, -1), redder), 10);
}

void CheckBuildingBelow(const TFrameImage& Down) {
    const TPixelBox lower = {0, Down.Height() / 3, Down.Width() - 1, Down.Height() - 1};
    const int area = Down.Width() * (Down.Height() - Down.Height() / 3);
    EXPECT_LT(Down.Count(lower, SkyBlue), area / 50);
    EXPECT_GT(Down.Count(lower, Lit), area * 9 / 10);
}

// Glyphs of the fading grey rows: neutral pixels clearly lighter than the gaps half a
// line above and below them.
int GreyGlyphPixels(const TFrameImage& Image, const TPixelBox& Row, int Gap) {
    const auto lum = [&](int X, int Y) {
        const TRgb q = Image.At(X, std::clamp(Y, 0, Image.Height() - 1));
        return q.R + q.G + q.B;
    };
    int n = 0;
    for (int y = std::max(Row.Y0, 0); y <= std::min(Row.Y1, Image.Height() - 1); ++y)
        for (int x = std::max(Row.X0, 0); x <= std::min(Row.X1, Image.Width() - 1); ++x) {
            const TRgb p = Image.At(x, y);
            if (std::max({p.R, p.G, p.B}) - std::min({p.R, p.G, p.B}) > 12) continue;
            const int l = lum(x, y);
            if (l >= lum(x, y - Gap) + 60 && l >= lum(x, y + Gap) + 60) ++n;
        }
    return n;
}

void CheckHighScores(const TFrameImage& Peak, const TFrameImage& Trough, int Edited) {
    // Rows at (-1.9, 4.5 - i), depth 13, one unit apart.
    const TRgb topRows[3] = {{255, 255, 128}, {230, 230, 230}, {204, 153, 102}};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("high-score row " + std::to_string(i));
        const double y = 4.5 - i;
        const TPixelBox row = Peak.Box(-1.9, y - 0.3, 1.2, y + 0.3, -13);
        if (i == Edited) {
            EXPECT_GT(Peak.Count(row, [](const TRgb& p) { return p.G >= 235 && p.R <= 30; }), 30);
            EXPECT_GE(Peak.GreenestExcess(row), 230);
            EXPECT_LT(Trough.GreenestExcess(row), 170); // opacity 0.4 at the trough
            continue;
        }
        EXPECT_LT(Peak.GreenestExcess(row), 60);
        if (i < 3) {
            EXPECT_GT(Peak.CountNear(row, topRows[i], 12), 20);
        } else {
            int x = 0, centre = 0, gap = 0;
            Peak.Project(0, y, -13, x, centre);
            Peak.Project(0, y - 0.5, -13, x, gap);
            EXPECT_GT(GreyGlyphPixels(Peak, row, gap - centre), 10);
        }
    }
}

// One scripted game from the intro to the end, every screen captured on the way.
TEST(Screens, WholeRunAsThePlayerSeesIt) {
    const TProgramCopy program;
    program.Folder().WriteFile("script.txt", PlayScript);
    program.Folder().WriteFile("score.dat", TableWithLastRowZero());
    // The original's screens: nothing added on them (bands, marks, the play screen's
    // additions) in the colours checked here.
    program.Folder().WriteFile("peli.ini", "[Settings]\r\nClassic=1\r\n");
    std::string options = "--windowed --script script.txt --clock-step 50 --seed ";
    options += Seed;
    for (int frame : {BlackFrame, IntroFrame, MenuFrame, PlayFrame, FiringFrame, DownFrame,
                      StatsPeakFrame, StatsTroughFrame})
        options +=
            " --capture-at " + std::to_string(frame) + ":frame" + std::to_string(frame) + ".png";
    // The time limit leaves room for sanitizer builds (a tenth of a second a frame).
    ASSERT_EQ(program.Run(options + " --messages-to-stderr 2>messages.txt", 400), 0)
        << program.Folder().ReadFile("messages.txt");

    {
        SCOPED_TRACE("intro");
        CheckBlackStartAndIntro(Frame(program, BlackFrame), Frame(program, IntroFrame));
    }
    {
        SCOPED_TRACE("menu");
        CheckMenu(Frame(program, MenuFrame));
    }
    {
        SCOPED_TRACE("play");
        CheckPlay(Frame(program, PlayFrame));
        CheckBeam(Frame(program, PlayFrame), Frame(program, FiringFrame));
        CheckBuildingBelow(Frame(program, DownFrame));
    }

    const std::string table = program.Folder().ReadFile("score.dat");
    ASSERT_EQ(table.size(), 240u);
    int edited = -1;
    for (int i = 0; i < 10; ++i)
        if (NameAt(table, i) == "Testi") edited = i;
    ASSERT_GE(edited, 0) << "the game's score did not enter the table";
    EXPECT_GT(ScoreAt(table, edited), 0u);
    SCOPED_TRACE("high scores");
    CheckHighScores(Frame(program, StatsPeakFrame), Frame(program, StatsTroughFrame), edited);
}

// The intro ends on its own once it has scrolled past line 37: the fade to the menu
// starts on the first frame above 37 (frame 722 at 50 ms a frame); 20 frames on the
// menu is in, and 20 more it has faded in.
TEST(IntroEnd, FadesToTheMenuAfterLine37) {
    const TProgramCopy program;
    ASSERT_EQ(program.Run("--windowed --clock-step 50 --frames 790 --capture-at 715:intro.png "
                          "--capture-at 785:menu.png --messages-to-stderr 2>messages.txt"),
              0)
        << program.Folder().ReadFile("messages.txt");
    const TFrameImage intro(program.Folder().File("intro.png"));
    const TFrameImage menu(program.Folder().File("menu.png"));
    EXPECT_LT(MenuHeaderPixels(intro), 3);
    EXPECT_GT(MenuHeaderPixels(menu), 20);
}

} // namespace
