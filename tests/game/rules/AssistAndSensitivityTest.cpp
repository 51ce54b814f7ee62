// AssistAndSensitivityTest.cpp -- the player's sensitivities scale the mouse's turn by
// exactly their factor, fire by toggle latches, and an assisted speed runs the same ticks
// slower with its scores in a table and a file of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>

#include "game/rules/Controls.h"
#include "game/rules/HighScores.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsPanel.h"
#include "game/rules/SettingsTable.h"
#include "game/rules/Simulation.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"

namespace {

struct TSensitivityCase {
    const char* Value;
    double Factor; // 2 to the power of half the step from 1x
};

class MouseSensitivity : public ::testing::TestWithParam<TSensitivityCase> {};

// One movement turns by the 1x turn times the factor, exactly as the arithmetic in
// double gives it, for both axes and with the mouse inverted too.
TEST_P(MouseSensitivity, ScalesTheTurnByItsFactor) {
    const TSensitivityCase& c = GetParam();
    EXPECT_DOUBLE_EQ(SensitivityFactor(c.Value), c.Factor);
    for (const bool inverted : {false, true}) {
        TGameState game;
        game.MouseSensitivity = c.Value;
        game.InvMouse = inverted;
        int x = 250, y = -120; // from (0, 0), far from the wrap margins' effect
        MouseMoveRule(game, x, y, 1024, 768, FormWrapMargins, false);
        const double dy = inverted ? 120 : -120;
        EXPECT_EQ(game.Player.YawRate, float(250 * c.Factor / 1000)) << inverted;
        EXPECT_EQ(game.Player.PitchRate, float(-dy * c.Factor / 1000)) << inverted;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MouseSensitivity,
    ::testing::Values(TSensitivityCase{"25", 0.25}, TSensitivityCase{"35", std::sqrt(0.125)},
                      TSensitivityCase{"50", 0.5}, TSensitivityCase{"71", std::sqrt(0.5)},
                      TSensitivityCase{"100", 1.0}, TSensitivityCase{"141", std::sqrt(2.0)},
                      TSensitivityCase{"200", 2.0}, TSensitivityCase{"283", std::sqrt(8.0)},
                      TSensitivityCase{"400", 4.0},
                      TSensitivityCase{"123", 1.0}), // not a step: as read, the default
    [](const auto& Info) { return std::string("x") + Info.param.Value; });

// At 1x the turn is the original's to the bit: old demos replay the same.
TEST(MouseSensitivityOne, IsTheOriginalArithmetic) {
    TGameState game;
    ASSERT_EQ(game.MouseSensitivity, "100");
    game.Player.YawRate = 0.1f;
    int x = 7, y = 3;
    MouseMoveRule(game, x, y, 1024, 768, FormWrapMargins, false);
    EXPECT_EQ(game.Player.YawRate, float(0.1f + 7 / 1000.0));
    EXPECT_EQ(game.Player.PitchRate, float(0.0f - 3 / 1000.0));
}

// Held: fire while held. Toggled: a press starts it, the next stops it, a click shorter
// than a tick counts, and holding does not flicker it.
TEST(FireToggle, APressStartsTheLaserAndTheNextStopsIt) {
    TGameState game;
    EXPECT_TRUE(FireHeld(game, true));
    EXPECT_FALSE(FireHeld(game, false));
    game.FireToggle = true;
    const bool key[] = {true, true, false, false, true, false};
    const bool fires[] = {true, true, true, true, false, false};
    for (size_t i = 0; i < std::size(key); ++i)
        EXPECT_EQ(FireHeld(game, key[i]), fires[i]) << i;
    MouseButtonDown(game); // a click within one tick
    MouseButtonUp(game);
    EXPECT_TRUE(FireHeld(game, false));
    EXPECT_TRUE(FireHeld(game, false));
    MouseButtonDown(game);
    EXPECT_FALSE(FireHeld(game, false));
}

// At 50 % every second frame ticks, at 75 % three of four; the others stop the play's
// clock by their Lag, so a game is as many ticks long as at full speed.
TEST(AssistedSpeed, RunsThatShareOfTheTicksAndStopsTheClockInTheOthers) {
    const struct {
        const char* Speed;
        const char* Ticks;
    } cases[] = {{"100", "11111111"}, {"75", "01110111"}, {"50", "01010101"}};
    for (const auto& c : cases) {
        TGameState game;
        game.PlaySpeed = GameSpeedFactor(c.Speed);
        game.EndTime = 1000;
        std::string ticks;
        uint32_t stopped = 0;
        for (int frame = 0; frame < 8; ++frame) {
            const bool tick = SimulationTurn(game, 16);
            ticks += tick ? '1' : '0';
            stopped += tick ? 0 : 16;
        }
        EXPECT_EQ(ticks, c.Ticks) << c.Speed;
        EXPECT_EQ(game.EndTime, 1000 + stopped) << c.Speed;
    }
}

class AssistedTable : public ::testing::Test {
protected:
    void SetUp() override {
        Dir.WriteFile("intro.txt", "Eka\r\n");
        ReadGameFiles(Game, Dir.Path());
    }
    // A game at Speed ending with Score; the table it went to.
    void PlayAt(const char* Speed, uint32_t Score) {
        Game.GameSpeed = Speed;
        NewGame(Game, Host);
        Game.EditIndex = -1;
        EnterScore(Game, Score);
        Game.EditIndex = -1;
    }
    TTempDir Dir;
    TGameState Game;
    TRecordingHost Host;
};

// An assisted game's score goes to "score-assist.dat", the full-speed table and its file
// stay as they were; back at full speed the menu shows the original table again.
TEST_F(AssistedTable, AssistedGamesGoToTheirOwnTable) {
    Game.Classic = true; // the player's choice of speed holds in the classic game too
    PlayAt("50", 3700);
    EXPECT_EQ(Game.PlaySpeed, 0.5);
    EXPECT_TRUE(Game.AssistedTable);
    EXPECT_EQ(Game.HighScores[1].Score, 3700u);
    SaveChangedFiles(Game);
    EXPECT_FALSE(
        std::filesystem::exists(Dir.File("score.dat"))); // untouched: still the default table
    const std::string assisted = Dir.ReadFile("score-assist.dat");
    ASSERT_EQ(assisted.size(), 240u);
    EXPECT_EQ(uint8_t(assisted[24 + 20]) | uint8_t(assisted[24 + 21]) << 8, 3700);

    PlayAt("100", 401);
    EXPECT_FALSE(Game.AssistedTable);
    EXPECT_EQ(Game.HighScores[9].Score, 401u);
    EXPECT_EQ(Game.HighScores[1].Score, 3600u); // no 3700 here
    WriteGameFiles(Game);
    EXPECT_EQ(Dir.ReadFile("score-assist.dat"), assisted);

    TGameState again; // both tables come back, each from its file
    ReadGameFiles(again, Dir.Path());
    EXPECT_EQ(again.HighScores[9].Score, 401u);
    again.GameSpeed = "75";
    EXPECT_TRUE(SyncHighScoreTable(again));
    EXPECT_EQ(again.HighScores[1].Score, 3700u);
    EXPECT_FALSE(SyncHighScoreTable(again));
}

// Choosing an assisted speed on the panel shows its table on the menu at once.
TEST_F(AssistedTable, ThePanelsSpeedShowsItsTable) {
    Game.GameScreen = gsMenu;
    Game.OtherHighScores[0].Score = 9999;
    ASSERT_TRUE(ShowSettingOnPanel(Game, "GameSpeed"));
    EXPECT_TRUE(SettingsPanelKeyDown(Game, VK_RIGHT).Changed);
    EXPECT_EQ(Game.GameSpeed, "75");
    EXPECT_EQ(Game.HighScores[0].Score, 9999u);
    SettingsPanelKeyDown(Game, VK_RIGHT); // 50 %: still the assisted table
    EXPECT_EQ(Game.HighScores[0].Score, 9999u);
    SettingsPanelKeyDown(Game, VK_LEFT);
    SettingsPanelKeyDown(Game, VK_LEFT);
    EXPECT_EQ(Game.GameSpeed, "100");
    EXPECT_EQ(Game.HighScores[0].Score, 4000u);
}

} // namespace
