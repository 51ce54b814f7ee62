// SettingsPanelTest.cpp -- the menu's settings panel: Tab opens it without touching the
// menu's entries or MenuIndex, its group row walks the groups, its rows wrap, levels and
// scales stop at their ends, the language steps round, it closes the three ways, and the
// keys it leaves reach the menu as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/Controls.h"
#include "game/rules/SettingsPanel.h"
#include "platform/core/Keys.h"
#include "support/GameTestSupport.h"

namespace {

class SettingsPanel : public ::testing::Test {
protected:
    void SetUp() override {
        Game.GameScreen = gsMenu;
        Game.MenuIndex = 2;
    }
    TSettingsPanelKey Key(uint16_t K) { return SettingsPanelKeyDown(Game, K); }
    void Open() { ASSERT_TRUE(Key(VK_TAB).Taken); }
    void Show(const char* Setting) { ASSERT_TRUE(ShowSettingOnPanel(Game, Setting)) << Setting; }

    TGameState Game;
};

TEST_F(SettingsPanel, TabOpensItOverTheMenuKeepingMenuIndex) {
    EXPECT_FALSE(Key(VK_DOWN).Taken); // closed: the menu's keys are the menu's
    Open();
    EXPECT_TRUE(Game.SettingsOpen);
    EXPECT_EQ(ShownSettingGroup(Game), sgSound);
    EXPECT_EQ(Game.SettingsIndex, SettingsGroupRow);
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

TEST_F(SettingsPanel, UpAndDownWrapRoundTheGroupsRows) {
    Open(); // Sound: its row, the volume, the music, "Takaisin"
    ASSERT_EQ(SettingsRowCount(Game), 4);
    EXPECT_TRUE(Key(VK_UP).Taken);
    EXPECT_EQ(Game.SettingsIndex, SettingsBackRow(Game));
    for (int row = SettingsGroupRow; row <= SettingsBackRow(Game); ++row) {
        EXPECT_TRUE(Key(VK_DOWN).Taken);
        EXPECT_EQ(Game.SettingsIndex, row);
    }
    EXPECT_TRUE(Key(VK_DOWN).Taken);
    EXPECT_EQ(Game.SettingsIndex, SettingsGroupRow);
    EXPECT_EQ(SettingsRowSetting(Game, 1)->Key, std::string("Volume"));
    EXPECT_EQ(SettingsRowSetting(Game, 2)->Key, std::string("Music"));
    EXPECT_EQ(SettingsRowSetting(Game, SettingsGroupRow), nullptr);
    EXPECT_EQ(SettingsRowSetting(Game, SettingsBackRow(Game)), nullptr);
}

// Right (or Enter) on the group's row walks the groups in order and round, Left back;
// the panel opens again on the group it was closed on; every row of every group is
// reached so, each setting once.
TEST_F(SettingsPanel, TheGroupRowWalksEveryGroupAndRound) {
    Open();
    const TSettingGroup order[] = {sgSound,         sgControls, sgDisplay,
                                   sgAccessibility, sgLanguage, sgClassic};
    int settingsSeen = 0;
    for (const TSettingGroup group : order) {
        EXPECT_EQ(ShownSettingGroup(Game), group);
        for (int row = 1; row < SettingsBackRow(Game); ++row) {
            ASSERT_NE(SettingsRowSetting(Game, row), nullptr);
            EXPECT_EQ(SettingsRowSetting(Game, row)->Group, group);
            ++settingsSeen;
        }
        Key(VK_DOWN); // off the group's row and back: the group stays
        Key(VK_UP);
        const TSettingsPanelKey result = Key(group == sgDisplay ? VK_RETURN : VK_RIGHT);
        EXPECT_TRUE(result.Taken);
        EXPECT_FALSE(result.Changed);
        EXPECT_EQ(Game.SettingsIndex, SettingsGroupRow);
    }
    EXPECT_EQ(settingsSeen, PanelSettingCount());
    EXPECT_EQ(ShownSettingGroup(Game), sgSound);
    Key(VK_LEFT);
    EXPECT_EQ(ShownSettingGroup(Game), sgClassic);
    Key(VK_LEFT);
    EXPECT_EQ(ShownSettingGroup(Game), sgLanguage);
    Key(VK_ESCAPE);
    Open();
    EXPECT_EQ(ShownSettingGroup(Game), sgLanguage);
    EXPECT_EQ(Game.SettingsIndex, SettingsGroupRow);
}

struct TLevelCase {
    const char* Row;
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
    ASSERT_TRUE(ShowSettingOnPanel(game, c.Row));
    int32_t& level = std::string(c.Row) == "Volume" ? game.Volume : game.Music;
    level = c.Start;
    const TSettingsPanelKey result = SettingsPanelKeyDown(game, c.Key);
    EXPECT_TRUE(result.Taken);
    EXPECT_EQ(result.Changed, c.Changed);
    EXPECT_FALSE(result.LanguageChanged);
    EXPECT_EQ(level, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelLevels,
                         ::testing::Values(TLevelCase{"Volume", 8, VK_RIGHT, 9, true},
                                           TLevelCase{"Volume", 8, VK_LEFT, 7, true},
                                           TLevelCase{"Volume", 10, VK_RIGHT, 10, false},
                                           TLevelCase{"Volume", 0, VK_LEFT, 0, false},
                                           TLevelCase{"Music", 6, VK_RETURN, 7, true},
                                           TLevelCase{"Music", 0, VK_LEFT, 0, false},
                                           TLevelCase{"Music", 9, VK_RIGHT, 10, true}));

TEST_F(SettingsPanel, LanguageStepsSystemFinnishThenEachCatalogueAndRound) {
    Show("Language");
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

// The sensitivities are scales: they stop at a quarter and at four times, never wrap.
TEST_F(SettingsPanel, SensitivityStepsAlongItsScaleAndStopsAtTheEnds) {
    Show("MouseSensitivity");
    EXPECT_EQ(Game.MouseSensitivity, "100");
    const char* const up[] = {"141", "200", "283", "400", "400"};
    for (const char* value : up) {
        Key(VK_RIGHT);
        EXPECT_EQ(Game.MouseSensitivity, value);
    }
    for (int i = 0; i < 9; ++i)
        Key(VK_LEFT);
    EXPECT_EQ(Game.MouseSensitivity, "25");
    EXPECT_FALSE(Key(VK_LEFT).Changed);
}

TEST_F(SettingsPanel, ClosesByEnterOnBackByEscapeAndByTab) {
    for (const uint16_t close : {VK_RETURN, VK_ESCAPE, VK_TAB}) {
        Open();
        Game.SettingsIndex = SettingsBackRow(Game);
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
