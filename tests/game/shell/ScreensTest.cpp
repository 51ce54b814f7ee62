// ScreensTest.cpp -- each screen's descriptor is its own, and what the pad and the keys
// do on a screen follows its descriptor: the pad presses nothing in play (its Back must
// not end a game) and keys everywhere else; Escape does each screen's own thing.
#include <gtest/gtest.h>

#include "game/rules/ScreenFlow.h"
#include "game/shell/Screens.h"
#include "support/GameTestSupport.h"

namespace {

constexpr TGameScreen Screens[] = {gsPlay, gsMenu, gsIntro, gsStats};

TEST(Screens, EachHasItsOwnDescriptorWithDrawingAndKeys) {
    for (const TGameScreen screen : Screens) {
        const TScreenDescriptor& d = ScreenDescriptor(screen);
        EXPECT_EQ(d.Screen, screen);
        EXPECT_NE(d.Draw, nullptr) << int(screen);
        EXPECT_NE(d.KeyDown, nullptr) << int(screen);
    }
    // Only play runs the simulation, and only the intro is silent.
    EXPECT_TRUE(ScreenDescriptor(gsPlay).Simulates);
    EXPECT_FALSE(ScreenDescriptor(gsMenu).Simulates);
    EXPECT_EQ(ScreenMusic(gsIntro), GameSoundCount);
}

TEST(Screens, PadPressesFollowTheDescriptor) {
    TGameState game;
    for (const TGameScreen screen : Screens) {
        game.GameScreen = screen;
        const std::vector<TKeyPress> presses = PadKeyPresses(game, VK_ESCAPE);
        if (ScreenDescriptor(screen).PadKeys)
            EXPECT_EQ(presses, (std::vector<TKeyPress>{TKeyPress{VK_ESCAPE, 0}})) << int(screen);
        else
            EXPECT_TRUE(presses.empty()) << int(screen);
    }
    EXPECT_FALSE(ScreenDescriptor(gsPlay).PadKeys) << "in play the pad's buttons only arm";
    // The high-score screen's own mapping: while a name is typed, Left rubs out.
    game.GameScreen = gsStats;
    game.EditIndex = 0;
    EXPECT_EQ(PadKeyPresses(game, VK_LEFT), (std::vector<TKeyPress>{TKeyPress{VK_BACK, 0}}));
}

class ScreenKeys : public GameTest {};

TEST_F(ScreenKeys, EscapeGoesToTheScreensOwnRule) {
    const struct {
        TGameScreen Screen;
        bool FadesOut;
        int32_t MenuIndex;
        bool EndsGame;
    } cases[] = {
        {gsPlay, false, miStartGame, true},
        {gsMenu, false, miQuit, false},
        {gsIntro, true, miStartGame, false},
        {gsStats, true, miStartGame, false},
    };
    for (const auto& c : cases) {
        Game = TGameState();
        Game.GameScreen = c.Screen;
        Game.EndTime = Clock.Now + 5000;
        uint16_t key = VK_ESCAPE;
        ScreenDescriptor(c.Screen).KeyDown(Game, key, 0);
        EXPECT_EQ(Game.FadeOut, c.FadesOut) << int(c.Screen);
        EXPECT_EQ(Game.MenuIndex, c.MenuIndex) << int(c.Screen);
        EXPECT_EQ(Game.EndTime == Clock.Now, c.EndsGame) << int(c.Screen);
    }
}

} // namespace
