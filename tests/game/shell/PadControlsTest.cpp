// PadControlsTest.cpp -- the pad's right stick turns the craft as the mouse does (with
// inverted mouse too), and Start and Back give one key per press, on the menu screens
// only.
#include <gtest/gtest.h>

#include "game/rules/Controls.h"
#include "game/shell/PadControls.h"
#include "support/GameTestSupport.h"

namespace {

struct TTurnCase {
    const char* Name;
    bool InvMouse;
    float dX, dY;
    float Yaw, Pitch;
};

class PointerTurn : public ::testing::TestWithParam<TTurnCase> {};

} // namespace

TEST_P(PointerTurn, FeedsTheMouseRates) {
    const TTurnCase& c = GetParam();
    TGameState game;
    game.InvMouse = c.InvMouse;
    TurnByPointer(game, c.dX, c.dY);
    EXPECT_FLOAT_EQ(game.Player.YawRate, c.Yaw);
    EXPECT_FLOAT_EQ(game.Player.PitchRate, c.Pitch);
}

INSTANTIATE_TEST_SUITE_P(Sticks, PointerTurn,
                         ::testing::Values(TTurnCase{"Right", false, 250, 0, 0.25f, 0},
                                           TTurnCase{"Down", false, 0, 40, 0, -0.04f},
                                           TTurnCase{"DownInverted", true, 0, 40, 0, 0.04f},
                                           TTurnCase{"UpLeftInverted", true, -10, -20, -0.01f,
                                                     -0.02f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PointerTurn, SameAsTheMouseRule) {
    TGameState byMouse, byPad;
    byMouse.InvMouse = byPad.InvMouse = true;
    int x = 300, y = 200;
    MouseMoveRule(byMouse, x, y, 1024, 768, FormWrapMargins); // from (0, 0)
    TurnByPointer(byPad, 300, 200);
    EXPECT_FLOAT_EQ(byPad.Player.YawRate, byMouse.Player.YawRate);
    EXPECT_FLOAT_EQ(byPad.Player.PitchRate, byMouse.Player.PitchRate);
}

TEST(PadMenuKeys, OneKeyPerPress) {
    TPadMenuKeys keys;
    EXPECT_EQ(keys.Pressed(true, false), std::vector<uint16_t>{VK_RETURN});
    EXPECT_TRUE(keys.Pressed(true, false).empty()); // still held
    EXPECT_EQ(keys.Pressed(true, true), std::vector<uint16_t>{VK_ESCAPE});
    EXPECT_TRUE(keys.Pressed(false, false).empty());
    EXPECT_EQ(keys.Pressed(true, true), (std::vector<uint16_t>{VK_RETURN, VK_ESCAPE}));
}

TEST(PadMenuKeys, MenuScreensAreAllButPlay) {
    TGameState game;
    for (const TGameScreen screen : {gsMenu, gsIntro, gsStats}) {
        game.GameScreen = screen;
        EXPECT_TRUE(IsMenuScreen(game)) << int(screen);
    }
    game.GameScreen = gsPlay;
    EXPECT_FALSE(IsMenuScreen(game));
}
