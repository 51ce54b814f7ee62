// SettingsPanelTest.cpp -- the menu's settings panel: Tab opens it without touching the
// menu's entries or MenuIndex, its rows wrap, levels stop at 0 and 10, the language steps
// round, it closes the three ways, and the keys it leaves reach the menu as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/Controls.h"
#include "game/rules/SettingsPanel.h"
#include "platform/core/Keys.h"
#include "support/GameTestSupport.h"

namespace {

const int VolumeRow = PanelRowOf("Volume");
const int MusicRow = PanelRowOf("Music");
const int LanguageRow = PanelRowOf("Language");

class SettingsPanel : public ::testing::Test {
protected:
    void SetUp() override {
        Game.GameScreen = gsMenu;
        Game.MenuIndex = 2;
    }
    TSettingsPanelKey Key(uint16_t K) { return SettingsPanelKeyDown(Game, K); }
    void Open() { ASSERT_TRUE(Key(VK_TAB).Taken); }

    TGameState Game;
};

TEST_F(SettingsPanel, TabOpensItOverTheMenuKeepingMenuIndex) {
    EXPECT_FALSE(Key(VK_DOWN).Taken); // closed: the menu's keys are the menu's
    Open();
    EXPECT_TRUE(Game.SettingsOpen);
    EXPECT_EQ(Game.SettingsIndex, VolumeRow);
    EXPECT_TRUE(Key(VK_DOWN).Taken);
    EXPECT_EQ(Game.MenuIndex, 2);
    EXPECT_TRUE(Key(VK_TAB).Taken);
    EXPECT_FALSE(Game.SettingsOpen);
    EXPECT_EQ(Game.MenuIndex, 2);
}

TEST_F(SettingsPanel, OnlyOnTheMenuAndNotWhileItFadesAway) {
    for (const TGameScreen screen : {gsIntro, gsPlay, gsStats}) {
        Game.GameScreen = screen;
        EXPECT_FALSE(Key(VK_TAB).Taken) << int(screen);
        EXPECT_FALSE(Game.SettingsOpen);
    }
    Game.GameScreen = gsMenu;
    Game.FadeOut = true; // "Aloita peli" chosen: the game is on its way
    EXPECT_FALSE(Key(VK_TAB).Taken);
    EXPECT_FALSE(Game.SettingsOpen);
}

TEST_F(SettingsPanel, UpAndDownWrapRoundTheRows) {
    Open();
    EXPECT_TRUE(Key(VK_UP).Taken);
    EXPECT_EQ(Game.SettingsIndex, SettingsBackRow);
    for (int row = VolumeRow; row <= SettingsBackRow; ++row) {
        EXPECT_TRUE(Key(VK_DOWN).Taken);
        EXPECT_EQ(Game.SettingsIndex, row);
    }
    EXPECT_TRUE(Key(VK_DOWN).Taken);
    EXPECT_EQ(Game.SettingsIndex, VolumeRow);
}

struct TLevelCase {
    int32_t Row;
    int32_t Start;
    uint16_t Key;
    int32_t Expected;
    bool Changed;
};

class PanelLevels : public ::testing::TestWithParam<TLevelCase> {};

TEST_P(PanelLevels, StepAndStopAtTheEnds) {
    const TLevelCase& c = GetParam();
    TGameState game;
    game.GameScreen = gsMenu;
    SettingsPanelKeyDown(game, VK_TAB);
    game.SettingsIndex = c.Row;
    int32_t& level = c.Row == VolumeRow ? game.Volume : game.Music;
    level = c.Start;
    const TSettingsPanelKey result = SettingsPanelKeyDown(game, c.Key);
    EXPECT_TRUE(result.Taken);
    EXPECT_EQ(result.Changed, c.Changed);
    EXPECT_FALSE(result.LanguageChanged);
    EXPECT_EQ(level, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelLevels,
                         ::testing::Values(TLevelCase{VolumeRow, 8, VK_RIGHT, 9, true},
                                           TLevelCase{VolumeRow, 8, VK_LEFT, 7, true},
                                           TLevelCase{VolumeRow, 10, VK_RIGHT, 10, false},
                                           TLevelCase{VolumeRow, 0, VK_LEFT, 0, false},
                                           TLevelCase{MusicRow, 6, VK_RETURN, 7, true},
                                           TLevelCase{MusicRow, 0, VK_LEFT, 0, false},
                                           TLevelCase{MusicRow, 9, VK_RIGHT, 10, true}));

TEST_F(SettingsPanel, LanguageStepsSystemFinnishThenEachCatalogueAndRound) {
    Open();
    Game.SettingsIndex = LanguageRow;
    const char* const expected[] = {"fi", "en", "sv", "de", "fr", "es", "pt_BR", "", "fi"};
    for (const char* language : expected) {
        const TSettingsPanelKey result = Key(VK_RIGHT);
        EXPECT_TRUE(result.Changed);
        EXPECT_TRUE(result.LanguageChanged);
        EXPECT_EQ(Game.Language, language);
    }
    Key(VK_LEFT);
    EXPECT_EQ(Game.Language, "");
}

TEST_F(SettingsPanel, ClosesByEnterOnBackByEscapeAndByTab) {
    for (const uint16_t close : {VK_RETURN, VK_ESCAPE, VK_TAB}) {
        Open();
        Game.SettingsIndex = SettingsBackRow;
        const TSettingsPanelKey result = Key(close);
        EXPECT_TRUE(result.Taken) << close;
        EXPECT_FALSE(result.Changed);
        EXPECT_FALSE(Game.SettingsOpen) << close;
        EXPECT_EQ(Game.MenuIndex, 2);
    }
}

TEST_F(SettingsPanel, EscapeClosesItWithoutTheMenusEscape) {
    Open();
    uint16_t key = VK_ESCAPE;
    if (!Key(key).Taken) MenuKeyDown(Game, key, 0);
    EXPECT_FALSE(Game.SettingsOpen);
    EXPECT_EQ(Game.MenuIndex, 2); // the menu's Escape would have selected "Lopeta"
    EXPECT_FALSE(Game.FadeOut);
}

TEST_F(SettingsPanel, KeysItDoesNotUseAreLeftToOthers) {
    Open();
    EXPECT_FALSE(Key('M').Taken);
    EXPECT_FALSE(Key(VK_SPACE).Taken);
    EXPECT_TRUE(Game.SettingsOpen);
}

TEST_F(SettingsPanel, LeavingTheMenuClosesIt) {
    Open();
    Game.GameScreen = gsStats;
    EXPECT_FALSE(Key(VK_RETURN).Taken);
    EXPECT_FALSE(Game.SettingsOpen);
}

} // namespace
