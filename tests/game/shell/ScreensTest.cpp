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
        if (screen == gsPlay) continue;
        game.GameScreen = screen;
        const std::vector<TKeyPress> presses = PadKeyPresses(game, VK_ESCAPE);
        EXPECT_EQ(presses, (std::vector<TKeyPress>{TKeyPress{VK_ESCAPE, 0}})) << int(screen);
        // Start is Enter off the play screen.
        EXPECT_EQ(PadKeyPresses(game, PadStartKey),
                  (std::vector<TKeyPress>{TKeyPress{VK_RETURN, 0}}))
            << int(screen);
    }
    // In play the pad's buttons only arm, but Start pauses; paused, the pad walks the
    // pause menu and never ends the game.
    game.GameScreen = gsPlay;
    for (const uint16_t key : {uint16_t(VK_ESCAPE), uint16_t(VK_RETURN), uint16_t(VK_DOWN)})
        EXPECT_TRUE(PadKeyPresses(game, key).empty()) << key;
    EXPECT_EQ(PadKeyPresses(game, PadStartKey), (std::vector<TKeyPress>{TKeyPress{VK_PAUSE, 0}}));
    game.Paused = true;
    EXPECT_EQ(PadKeyPresses(game, VK_DOWN), (std::vector<TKeyPress>{TKeyPress{VK_DOWN, 0}}));
    EXPECT_EQ(PadKeyPresses(game, VK_RETURN), (std::vector<TKeyPress>{TKeyPress{VK_RETURN, 0}}));
    EXPECT_TRUE(PadKeyPresses(game, VK_ESCAPE).empty());
    game.ControlsOpen = true; // B or Back closes the controls screen
    EXPECT_EQ(PadKeyPresses(game, VK_ESCAPE), (std::vector<TKeyPress>{TKeyPress{VK_ESCAPE, 0}}));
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
