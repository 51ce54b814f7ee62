// ReplayChoiceTest.cpp -- the high-score table's choice of a kept game: Up and Down pick
// the row whose game has a replay, Enter watches it, Escape gives the table back; the
// classic game leaves those keys to the original screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/demo/ReplayStore.h"
#include "game/rules/HighScores.h"
#include "game/shell/MainForm.h"
#include "platform/core/IniFile.h"
#include "support/GLTestContext.h"
#include "support/GameTestSupport.h"
#include "support/PrivateDisplay.h"
#include "support/TempDir.h"

namespace {

// A kept game whose score 2100 took row 5 of the default table.
void KeepOneGame(const std::string& SaveDir, THighScore (&Table)[HighScoreCount]) {
    TDemo demo;
    demo.Start.AtGame = true;
    demo.Start.Play.FadeOut = true;
    demo.Start.Play.FadeAlpha = 0.95f;
    DefaultHighScores(demo.Start.HighScores);
    TDemoRecord frame;
    frame.Kind = TDemoRecordKind::Frame;
    frame.Frame.Lag = 16;
    demo.Records.push_back(frame);
    TGameState state;
    DefaultHighScores(state.HighScores);
    EnterScore(state, 2100);
    std::copy(std::begin(state.HighScores), std::end(state.HighScores), std::begin(Table));
    std::copy(std::begin(Table), std::end(Table), std::begin(demo.FinalHighScores));
    demo.FinalScore = 2100;
    std::tm when{};
    when.tm_year = 126;
    TReplayStore(SaveDir).Keep(demo, state.EditIndex, when);
}

class ReplayChoice : public ::testing::TestWithParam<bool> {};

TEST_P(ReplayChoice, UpDownAndEnterWatchTheRowsGameButNotInTheClassicGame) {
    const bool classic = GetParam();
    UsePrivateDisplay();
    TestApplication();
    TTempDir saves;
    THighScore table[HighScoreCount];
    KeepOneGame(saves.Path(), table);
    TGameRecorder games(
        "test", [] { return 1000u; }, [] { return 1u; }, nullptr);
    auto form = std::make_unique<TMainForm>();
    form->Games = &games;
    TGameState& game = form->Game;
    game.SaveDir = saves.Path();
    game.ConfigDir = saves.Path();
    game.IniFile = std::make_unique<TIniFile>(saves.File("peli.ini"));
    game.Classic = classic;
    std::copy(std::begin(table), std::end(table), std::begin(game.HighScores));
    game.GameScreen = gsStats;
    game.EditIndex = -1;
    // What the frame reads when the table shows.
    game.Replays.RowHasReplay[5] = true;

    uint16_t down = VK_DOWN;
    form->FormKeyDown(form.get(), down, 0);
    EXPECT_EQ(game.Replays.Row, classic ? -1 : 5);
    uint16_t enter = VK_RETURN;
    form->FormKeyDown(form.get(), enter, 0);
    EXPECT_EQ(form->Watching(), !classic);
    if (classic) {
        // The original screen's Enter: leave the table.
        EXPECT_TRUE(game.FadeOut);
    } else {
        // Escape gives the player's table and screen back.
        game.HighScores[0].Score = 1; // as a replay's game may change it
        uint16_t escape = VK_ESCAPE;
        form->FormKeyDown(form.get(), escape, 0);
        EXPECT_FALSE(form->Watching());
        EXPECT_EQ(game.GameScreen, gsStats);
        EXPECT_EQ(HighScoresToBytes(game.HighScores), HighScoresToBytes(table));
        EXPECT_EQ(game.Replays.Row, 5) << "the choice stays";
    }
    form.reset();
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplayChoice, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Classic" : "Today"; });

} // namespace
