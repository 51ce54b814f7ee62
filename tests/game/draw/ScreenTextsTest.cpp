// ScreenTextsTest.cpp -- what the menu, intro and high-score screens say: the entries and
// the resolution, the intro's typing and fading, the end of the intro, the table rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/draw/ScreenTexts.h"
#include "game/rules/HighScores.h"
#include "game/rules/SettingsTable.h"

namespace {

TEST(MenuEntryText, ResolutionEntryCarriesTheSelectedMode) {
    TGameState game;
    game.Resolution = 1;
    EXPECT_EQ(MenuEntryText(game, miResolution), " Resoluutio: 800x600");
    // A value from the settings file outside 0 to 3 stands for the largest mode.
    game.Resolution = 7;
    EXPECT_EQ(MenuEntryText(game, miResolution), " Resoluutio: 1280x1024");
    EXPECT_EQ(MenuEntryText(game, miStartGame), "         Aloita peli");
    EXPECT_EQ(MenuEntryText(game, miInvertMouse), "K\xE4\xE4nteinen hiiriohjaus");
    EXPECT_EQ(MenuEntryText(game, miQuit), "           Lopeta");
}

struct TTypingCase {
    const char* Line;
    int Index;
    float Scroll;
    const char* Shown;
};

class IntroTyping : public ::testing::TestWithParam<TTypingCase> {};

TEST_P(IntroTyping, ShowsThePartTypedSoFar) {
    const TTypingCase& c = GetParam();
    EXPECT_EQ(TypedIntroLine(c.Line, c.Index, c.Scroll), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IntroTyping,
    ::testing::Values(TTypingCase{"Kelvaro!", 0, 2.5f, "Kelv"},     // half of 8
                      TTypingCase{"Kelvaro!", 1, 2.5f, ""},         // not started
                      TTypingCase{"Kelvaro!", 0, 3.0f, "Kelvaro!"}, // whole
                      TTypingCase{"Kelvaro!", 0, 40.0f, "Kelvaro!"},
                      TTypingCase{"Kelvaro!", 0, 1.0f, ""},      // before its start
                      TTypingCase{"abcde", 0, 2.5f, "ab"},       // 2.5 rounds to even
                      TTypingCase{"abcdefg", 0, 2.5f, "abcd"},   // 3.5 rounds to even
                      TTypingCase{"abcdefghi", 3, 5.5f, "abcd"}, // 4.5 rounds to even
                      TTypingCase{"", 0, 2.5f, ""}));

TEST(IntroLineAlpha, OpaqueForFiveLinesThenFadesOverTen) {
    EXPECT_FLOAT_EQ(IntroLineAlpha(0, 1.0f), 1.4f); // above 1 acts as 1
    EXPECT_FLOAT_EQ(IntroLineAlpha(0, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(IntroLineAlpha(3, 13.0f), 0.5f);
    EXPECT_FLOAT_EQ(IntroLineAlpha(0, 15.0f), 0.0f);
}

TEST(VisibleIntroLines, OnlyTheLinesThatHaveBegunTypingAndNotFadedOut) {
    const struct {
        float Scroll;
        int Count, First, Last;
    } cases[] = {
        {1.0f, 40, 0, 0},        {2.5f, 40, 0, 1},    {3.0f, 40, 0, 1},    {3.5f, 40, 0, 2},
        {20.5f, 40, 5, 19},      {37.3f, 40, 22, 36}, {37.3f, 30, 22, 30}, {60.0f, 40, 0, 0},
        {20.5f, 1000000, 5, 19}, {3e38f, 40, 0, 0},
    };
    for (const auto& c : cases) {
        const TLineRange range = VisibleIntroLines(c.Scroll, c.Count);
        EXPECT_EQ(range.First, c.First) << c.Scroll << " of " << c.Count;
        EXPECT_EQ(range.Last, c.Last) << c.Scroll << " of " << c.Count;
        // Nothing outside the range shows: faded out, or not begun typing.
        if (range.First > 0) {
            EXPECT_LE(IntroLineAlpha(range.First - 1, c.Scroll), 0.0f);
        }
        if (range.Last < c.Count && range.Last > 0) {
            EXPECT_EQ(TypedIntroLine("text", range.Last, c.Scroll), "");
        }
    }
}

TEST(IntroEnd, FadesOutOnTheFirstFrameAbove37) {
    TGameState game;
    game.IntroScroll = 36.95f;
    ScrollIntro(game, 50);
    EXPECT_FLOAT_EQ(game.IntroScroll, 37.0f);
    EndIntroAfterText(game);
    EXPECT_FALSE(game.FadeOut) << "exactly 37 is not past the end";
    ScrollIntro(game, 1);
    EndIntroAfterText(game);
    EXPECT_TRUE(game.FadeOut);
}

// Each frame that shows more letters is one event with the count: spaces type silently.
TEST(IntroTyping, AFrameThatShowsMoreLettersTellsHowMany) {
    TGameState game;
    game.IntroLines = {"Ab cd", "efg"};
    game.IntroScroll = 2;
    std::vector<int32_t> counts;
    for (int frame = 0; frame < 50; ++frame) {
        ScrollIntro(game, 50);
        for (const TPlayEvent& e : game.Events)
            if (e.Kind == peIntroTyped) counts.push_back(e.Index);
        game.Events.clear();
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(TypedIntroLetters(game), 7);
}

TEST(HighScoreRowText, EditedRowShowsTheCursor) {
    TGameState game;
    DefaultHighScores(game.HighScores);
    SetName(game.HighScores[1], "Pelaaja");
    game.HighScores[1].Score = 3700;
    game.EditIndex = 1;
    EXPECT_EQ(HighScoreRowText(game, 0), "Bot   4000");
    EXPECT_EQ(HighScoreRowText(game, 1), "Pelaaja_  3700");
    // A full 16-character name and its separator fit the 19-character field.
    SetName(game.HighScores[2], "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(HighScoreRowText(game, 2), "ABCDEFGHIJKLMNOP   3200");
}

TEST(ScoreText, StartsAtZero) {
    EXPECT_EQ(ScoreText(0), "Score: 0");
    EXPECT_EQ(ScoreText(4294967295u), "Score: 4294967295");
}

// Each kind of setting shows its value on the panel: a flag and a choice by name (an
// unknown word as the first choice), a number in decimal.
TEST(SettingValueText, EachKindShowsItsValue) {
    static constexpr TSettingChoice choices[] = {{"", "j\xE4rjestelm\xE4", true},
                                                 {"en", "English", false}};
    TFlagSetting flag = MakeFlag(&TGameSettings::InvMouse, false);
    flag.Names[0] = "ei";
    flag.Names[1] = "kyll\xE4";
    const TSettingRow rows[] = {
        MakeRow("InvMouse", flag, scNone, sgControls, "Hiiri"),
        MakeRow("Volume", MakeNumber(&TGameSettings::Volume, 8, 0, 10), scNone, sgSound, "Taso"),
        MakeRow("Language", MakeChoice(&TGameSettings::Language, choices), scNone, sgLanguage,
                "Kieli"),
    };
    TGameState game;
    game.InvMouse = true;
    game.Volume = 7;
    game.Language = "it"; // unknown: the first choice
    EXPECT_EQ(SettingValueText(rows[0], game), "kyll\xE4");
    EXPECT_EQ(SettingValueText(rows[1], game), "7");
    EXPECT_EQ(SettingValueText(rows[2], game), "j\xE4rjestelm\xE4");
    game.InvMouse = false;
    game.Language = "en";
    EXPECT_EQ(SettingValueText(rows[0], game), "ei");
    EXPECT_EQ(SettingValueText(rows[2], game), "English");
}

} // namespace

namespace {

// The panel's hint says how to open it: nothing while it is open (its rows reach down to
// the hint's place), nor in the classic game.
TEST(SettingsHintText, OnlyWhileThePanelIsClosedOutsideTheClassicGame) {
    TGameState game;
    EXPECT_EQ(SettingsHintText(game), "Tab: Asetukset");
    game.SettingsOpen = true;
    EXPECT_EQ(SettingsHintText(game), "");
    game.SettingsOpen = false;
    game.Classic = true;
    EXPECT_EQ(SettingsHintText(game), "");
}

// The table's and the menu's replay hints show only with a replay to watch, not while a
// name is typed, and never in the classic game; the overlay tells time, speed and score.
TEST(ReplayTexts, HintsFollowTheChoiceAndClassicTurnsThemOff) {
    TGameState game;
    game.GameScreen = gsStats;
    EXPECT_EQ(ReplayChoiceHintText(game), "");
    EXPECT_EQ(LastGameHintText(game), "");
    game.Replays.RowHasReplay[4] = true;
    game.Replays.LastGame = true;
    EXPECT_EQ(ReplayChoiceHintText(game), "Yl\xF6s/Alas: valitse, Enter: katso uusinta");
    EXPECT_EQ(LastGameHintText(game), "R: Katso viimeisin peli");
    game.EditIndex = 2;
    EXPECT_EQ(ReplayChoiceHintText(game), "") << "the name entry's hint has the place";
    game.EditIndex = -1;
    game.Classic = true;
    EXPECT_EQ(ReplayChoiceHintText(game), "");
    EXPECT_EQ(LastGameHintText(game), "");

    EXPECT_EQ(ReplayStatusText(65400, 121000, 0.25f, false, 1200),
              "Uusinta  1:05 / 2:01  0.25x  Score: 1200");
    EXPECT_EQ(ReplayStatusText(0, 121000, 4, true, 0), "Uusinta  0:00 / 2:01  4x  Score: 0  Tauko");
    EXPECT_EQ(ReplayOverlayAlpha(0), 1.0f);
    EXPECT_EQ(ReplayOverlayAlpha(3500), 0.5f);
    EXPECT_EQ(ReplayOverlayAlpha(60000), 0.0f);
}

} // namespace
