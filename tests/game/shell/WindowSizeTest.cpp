// WindowSizeTest.cpp -- the window's size: the first windowed start's whole multiple of
// 422 x 348 in three quarters of the desktop, and the remembered size when it fits.
#include <gtest/gtest.h>

#include "game/shell/WindowSize.h"

namespace {

// Checks two size calculations that need no window. FirstWindowSize picks a size from the desktop
// alone; WindowSizeToOpen uses the size stored in TGameState if it can, and otherwise gives the
// first size. Both tests are tables of desktop sizes with the expected result, chosen around the
// points where the answer changes.
struct TFirstSizeCase {
    int DesktopWidth, DesktopHeight;
    int Width, Height;
};

class FirstWindow : public ::testing::TestWithParam<TFirstSizeCase> {};

TEST_P(FirstWindow, LargestWholeMultipleInThreeQuartersOfTheDesktop) {
    const TFirstSizeCase& c = GetParam();
    EXPECT_EQ(FirstWindowSize(c.DesktopWidth, c.DesktopHeight), (TWindowSize{c.Width, c.Height}));
}

// The tighter side decides. For 1920 x 1080 the limits are 1440 and 810: the width would allow 3x
// (1266) but the height only 2x (696). At 1126 x 928 they are 844.5 and exactly 696, so 2x just
// fits; one pixel narrower gives 843.75 and drops to 1x. A desktop too small for 1x, or given as
// 0, still gets 422 x 348.
INSTANTIATE_TEST_SUITE_P(Desktops, FirstWindow,
                         ::testing::Values(TFirstSizeCase{1920, 1080, 844, 696},   // 2x
                                           TFirstSizeCase{2560, 1440, 1266, 1044}, // 3x
                                           TFirstSizeCase{3840, 2160, 1688, 1392}, // 4x
                                           TFirstSizeCase{1280, 1024, 844, 696},
                                           TFirstSizeCase{1366, 768, 422, 348},    // height: 1x
                                           TFirstSizeCase{1126, 928, 844, 696},    // just 2x
                                           TFirstSizeCase{1125, 928, 422, 348},    // just short
                                           TFirstSizeCase{3440, 1440, 1266, 1044}, // wide
                                           TFirstSizeCase{800, 600, 422, 348},
                                           TFirstSizeCase{400, 300, 422, 348}, // never below 1x
                                           TFirstSizeCase{0, 0, 422, 348}));   // unknown

// WindowWidth and WindowHeight are the stored setting, where 0 means not chosen; Width and Height
// are the size expected to open.
struct TOpenCase {
    const char* Name;
    int32_t WindowWidth, WindowHeight;
    int DesktopWidth, DesktopHeight;
    int Width, Height;
};

class OpenWindow : public ::testing::TestWithParam<TOpenCase> {};

TEST_P(OpenWindow, RemembersTheSizeThatFits) {
    const TOpenCase& c = GetParam();
    TGameState game;
    game.WindowWidth = c.WindowWidth;
    game.WindowHeight = c.WindowHeight;
    EXPECT_EQ(WindowSizeToOpen(game, c.DesktopWidth, c.DesktopHeight),
              (TWindowSize{c.Width, c.Height}));
}

// A remembered size may fill the whole desktop; the three quarters bind only the first size. One
// missing side, or a size too large for the present desktop, discards both sides and gives the
// first size, so 2000 x 1200 becomes 844 x 696 and is not shrunk to fit. With the desktop unknown
// there is nothing to compare against, and the remembered size stands.
INSTANTIATE_TEST_SUITE_P(
    Settings, OpenWindow,
    ::testing::Values(TOpenCase{"NotChosenYet", 0, 0, 1920, 1080, 844, 696},
                      TOpenCase{"Remembered", 1000, 700, 1920, 1080, 1000, 700},
                      TOpenCase{"RememberedFullDesktop", 1920, 1080, 1920, 1080, 1920, 1080},
                      TOpenCase{"OnlyOneSide", 1000, 0, 1920, 1080, 844, 696},
                      TOpenCase{"SmallerScreenNow", 2000, 1200, 1920, 1080, 844, 696},
                      TOpenCase{"UnknownDesktop", 1000, 700, 0, 0, 1000, 700}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
