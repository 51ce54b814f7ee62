// LanguageTest.cpp -- the texts of every screen in the player's language, with the
// game's own catalogues as the build makes them: each language from the environment's
// variables, English under a language without a catalogue, exactly the original bytes
// under a Finnish, C or POSIX locale or none, the "Language" setting over the
// environment; and the intro file each language reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/draw/PlayOverlay.h"
#include "game/draw/ScreenTexts.h"
#include "game/rules/ControlsScreen.h"
#include "game/rules/HighScores.h"
#include "game/rules/Language.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsPanel.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Translation.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// Every text the menu, play, name-entry and high-score screens show, as shown now.
struct TShownTexts {
    std::string Header, Credit, Score, Hint, NameEntryHint, Row;
    std::vector<std::string> Panel; // every group's rows
    std::string Entries[MenuItemCount];
};

using TVariable = std::optional<std::string>;

// The environment's language variables, all of them, for one test.
class TLanguageEnvironment {
public:
    TLanguageEnvironment(const TVariable& Language, const TVariable& Lang,
                         const TVariable& All = std::nullopt,
                         const TVariable& Messages = std::nullopt)
        : FLanguage("LANGUAGE", Language), FAll("LC_ALL", All), FMessages("LC_MESSAGES", Messages),
          FLang("LANG", Lang) {}

private:
    TScopedEnv FLanguage, FAll, FMessages, FLang;
};

class ShownLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        Game.LocaleDir = std::string(KELVARO_BIN_DIR) + "/locale/";
        Game.Resolution = 1;
        Game.Score = 0;
        DefaultHighScores(Game.HighScores);
        EnterScore(Game, 3700); // row 1, "Pelaaja", being named
        Game.GameScreen = gsStats;
    }
    void TearDown() override { SetTextLanguage(""); }

    TShownTexts Shown() {
        TShownTexts t;
        t.Header = Tr1252(MenuHeader);
        t.Credit = Tr1252(CreditText);
        t.Score = ScoreText(1234);
        t.Hint = SettingsHintText(Game);
        t.NameEntryHint = NameEntryHintText(Game);
        t.Row = HighScoreRowText(Game, 1);
        for (int group = FirstSettingGroup; group <= SettingGroupCount; ++group) {
            Game.SettingsGroup = group;
            for (int i = 0; i < SettingsRowCount(Game); ++i)
                t.Panel.push_back(SettingsRowText(Game, i));
        }
        for (int i = 0; i < MenuItemCount; ++i)
            t.Entries[i] = MenuEntryText(Game, i);
        return t;
    }

    TGameState Game;
};

void ExpectOriginal(const TShownTexts& t) {
    EXPECT_EQ(t.Header, "Valikko");
    EXPECT_EQ(t.Credit, "Tekij\xE4: Vrandel");
    EXPECT_EQ(t.Score, "Score: 1234");
    EXPECT_EQ(t.Hint, "Tab: Asetukset");
    EXPECT_EQ(t.NameEntryHint, ""); // the original high-score screen has no such line
    EXPECT_EQ(t.Row, "Pelaaja_  3700");
    const std::vector<std::string> panel = {"< \xC4\xE4ni >",
                                            "\xC4\xE4nenvoimakkuus: 8",
                                            "Musiikki: 6",
                                            "Takaisin",
                                            "< Ohjaus >",
                                            "K\xE4\xE4nteinen hiiri: pois",
                                            "Hiiren herkkyys: 1x",
                                            "Sauvan herkkyys: 1x",
                                            "K\xE4\xE4nteinen sauva: kuten hiiri",
                                            "Ampuminen: pit\xE4m\xE4ll\xE4",
                                            "Takaisin",
                                            "< N\xE4ytt\xF6 >",
                                            "Koko n\xE4ytt\xF6: p\xE4\xE4ll\xE4",
                                            "Koko n\xE4yt\xF6n koko: ty\xF6p\xF6yt\xE4",
                                            "N\xE4ytt\xF6: N\xE4ytt\xF6 1",
                                            "Pystytahdistus: p\xE4\xE4ll\xE4",
                                            "Kuvataajuus: 60",
                                            "Takaisin",
                                            "< Saavutettavuus >",
                                            "Tekstin koko: 100 %",
                                            "Suuri kontrasti: pois",
                                            "Tekstitys: pois",
                                            "Pelin nopeus: 100 %",
                                            "Takaisin",
                                            "< Kieli >",
                                            "Kieli: j\xE4rjestelm\xE4",
                                            "Takaisin",
                                            "< Klassinen >",
                                            "Klassinen: pois",
                                            "Takaisin"};
    EXPECT_EQ(t.Panel, panel);
    EXPECT_EQ(t.Entries[0], "         Aloita peli");
    EXPECT_EQ(t.Entries[1], "K\xE4\xE4nteinen hiiriohjaus");
    EXPECT_EQ(t.Entries[2], " Resoluutio: 800x600");
    EXPECT_EQ(t.Entries[3], "          Tilastot");
    EXPECT_EQ(t.Entries[4], "           Lopeta");
}

// The header and the last entry of the menu in each language the game speaks.
struct TLanguageTexts {
    const char* Language;
    const char* Header;
    const char* Quit;
};
const TLanguageTexts MenuTexts[] = {
    {"fi", "Valikko", "Lopeta"},  {"en", "Menu", "Quit"},    {"sv", "Meny", "Avsluta"},
    {"de", "Men\xFC", "Beenden"}, {"fr", "Menu", "Quitter"}, {"es", "Men\xFA", "Salir"},
    {"pt_BR", "Menu", "Sair"},
};

// An environment and a "Language" setting, and the language the game shows under them.
struct TLanguageCase {
    const char* Name;
    TVariable Language, All, Messages, Lang;
    const char* Setting;
    const char* Shown;
};

class EnvironmentAndSetting : public ShownLanguage,
                              public ::testing::WithParamInterface<TLanguageCase> {};

TEST_P(EnvironmentAndSetting, ShowTheLanguage) {
    const TLanguageCase& c = GetParam();
    const TLanguageEnvironment env(c.Language, c.Lang, c.All, c.Messages);
    Game.Language = c.Setting;
    ApplyLanguage(Game);
    EXPECT_EQ(TextLanguage(), c.Shown);
    EXPECT_EQ(Translating(), std::string(c.Shown) != "fi");
    const TShownTexts t = Shown();
    // The original bytes everywhere (the Language row names the setting's choice).
    if (!Translating() && CheckedLanguage(c.Setting).empty()) ExpectOriginal(t);
    const auto texts =
        std::find_if(std::begin(MenuTexts), std::end(MenuTexts),
                     [&c](const TLanguageTexts& m) { return m.Language == std::string(c.Shown); });
    ASSERT_NE(texts, std::end(MenuTexts));
    EXPECT_EQ(t.Header, texts->Header);
    const std::string& quit = t.Entries[miQuit];
    EXPECT_EQ(quit.substr(quit.find_first_not_of(' ')), texts->Quit);
}

const std::nullopt_t unset = std::nullopt;
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentAndSetting,
    ::testing::Values(
        // The original: Finnish, C, POSIX, nothing set, all empty.
        TLanguageCase{"Finnish", unset, unset, unset, "fi_FI.UTF-8", "", "fi"},
        TLanguageCase{"C", unset, unset, unset, "C", "", "fi"},
        TLanguageCase{"Posix", unset, unset, unset, "POSIX", "", "fi"},
        TLanguageCase{"Unset", unset, unset, unset, unset, "", "fi"},
        TLanguageCase{"Empty", "", "", "", "", "", "fi"},
        TLanguageCase{"LanguageFinnish", "fi", unset, unset, "en_US.UTF-8", "", "fi"},
        TLanguageCase{"LcAllCOverGerman", unset, "C.UTF-8", unset, "de_DE.UTF-8", "", "fi"},
        // Each catalogue, from each variable.
        TLanguageCase{"LanguageEn", "en", unset, unset, unset, "", "en"},
        TLanguageCase{"LangSwedish", unset, unset, unset, "sv_SE.UTF-8", "", "sv"},
        TLanguageCase{"LcMessagesGermanOverFinnish", unset, unset, "de_DE.UTF-8", "fi_FI.UTF-8", "",
                      "de"},
        TLanguageCase{"LcAllFrenchOverSpanish", unset, "fr_FR.UTF-8", "es_ES.UTF-8", unset, "",
                      "fr"},
        TLanguageCase{"LanguageSpanishUnderC", "es", unset, unset, "C", "", "es"},
        TLanguageCase{"LangBrazil", unset, unset, unset, "pt_BR.UTF-8", "", "pt_BR"},
        TLanguageCase{"LangPortugal", unset, unset, unset, "pt_PT.UTF-8", "", "pt_BR"},
        TLanguageCase{"LanguageListSkipsItalian", "it:sv", unset, unset, "C", "", "sv"},
        // A language without a catalogue: English, unless the locale is Finnish.
        TLanguageCase{"LangItalian", unset, unset, unset, "it_IT.UTF-8", "", "en"},
        TLanguageCase{"LanguageItalianUnderC", "it", unset, unset, "C", "", "en"},
        TLanguageCase{"LanguageItalianUnderFinnish", "it", unset, unset, "fi_FI.UTF-8", "", "fi"},
        // The setting over the environment; a value the table lacks follows the system.
        TLanguageCase{"SettingEnglishOverFinnish", unset, unset, unset, "fi_FI.UTF-8", "en", "en"},
        TLanguageCase{"SettingEnglishOverC", unset, unset, unset, "C", "en", "en"},
        TLanguageCase{"SettingFinnishOverLanguageEn", "en", unset, unset, "en_US.UTF-8", "fi",
                      "fi"},
        TLanguageCase{"SettingGermanOverFrench", unset, "fr_FR.UTF-8", unset, unset, "de", "de"},
        TLanguageCase{"SettingBrazilOverC", unset, unset, unset, "C", "pt_BR", "pt_BR"},
        TLanguageCase{"SettingFinnishOverItalian", "it", unset, unset, "it_IT.UTF-8", "fi", "fi"},
        TLanguageCase{"UnknownSettingFollowsTheSystem", unset, unset, unset, "es_ES.UTF-8", "it",
                      "es"},
        TLanguageCase{"UppercaseSettingFollowsTheSystem", unset, unset, unset, "C", "SV", "fi"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ShownLanguage, LanguageEnGivesTheEnglishCatalogue) {
    const TLanguageEnvironment env("en", std::nullopt);
    ApplyLanguage(Game);
    ASSERT_TRUE(Translating());
    const TShownTexts t = Shown();
    EXPECT_EQ(t.Header, "Menu");
    EXPECT_EQ(t.Credit, "Made by Vrandel");
    EXPECT_EQ(t.Score, "Score: 1234");
    EXPECT_EQ(t.Hint, "Tab: Settings");
    EXPECT_EQ(t.NameEntryHint, "New high score! Erase, type your name, press Enter");
    EXPECT_EQ(t.Row, "Pelaaja_  3700"); // a name is the player's, in any language
    const std::vector<std::string> panel = {"< Sound >",
                                            "Volume: 8",
                                            "Music: 6",
                                            "Back",
                                            "< Controls >",
                                            "Inverted mouse: off",
                                            "Mouse sensitivity: 1x",
                                            "Stick sensitivity: 1x",
                                            "Inverted stick: as the mouse",
                                            "Fire: hold",
                                            "Back",
                                            "< Display >",
                                            "Full screen: on",
                                            "Full-screen size: desktop",
                                            "Display: Display 1",
                                            "Vsync: on",
                                            "Frame cap: 60",
                                            "Back",
                                            "< Accessibility >",
                                            "Text size: 100 %",
                                            "High contrast: off",
                                            "Captions: off",
                                            "Game speed: 100 %",
                                            "Back",
                                            "< Language >",
                                            "Language: system",
                                            "Back",
                                            "< Classic >",
                                            "Classic: off",
                                            "Back"};
    EXPECT_EQ(t.Panel, panel);
    EXPECT_EQ(CaptionText(ckLaserEmpty), "Laser empty");
    EXPECT_EQ(CaptionText(ckTimeRunningOut), "Time running out");
    EXPECT_EQ(CaptionText(ckCraftHit), "Craft hit");
    EXPECT_EQ(Tr1252(LaserLabel), "Laser");
    const char* const english[MenuItemCount] = {"Start game", "Inverted mouse",
                                                "Resolution: 800x600", "High scores", "Quit"};
    for (int i = 0; i < MenuItemCount; ++i) {
        // Leading spaces centre each entry, as in the original.
        const std::string& entry = t.Entries[i];
        EXPECT_EQ(entry.substr(entry.find_first_not_of(' ')), english[i]) << i;
    }
    // Nothing left in Finnish letters.
    for (const std::string* text : {&t.Header, &t.Credit, &t.Hint, &t.NameEntryHint})
        EXPECT_EQ(text->find_first_of("\xE4\xF6\xC4\xD6"), std::string::npos) << *text;
    for (const std::string& text : t.Panel)
        EXPECT_EQ(text.find_first_of("\xE4\xF6\xC4\xD6"), std::string::npos) << text;
}

// A new high score is named "Pelaaja" in the language in force; what is saved is the
// name as the player leaves it, and a name rubbed out to nothing saves the default again.
TEST_F(ShownLanguage, ANewHighScoreTakesTheDefaultNameOfTheLanguage) {
    const std::pair<const char*, const char*> names[] = {
        {"fi", "Pelaaja"}, {"en", "Player"},  {"sv", "Spelare"},    {"de", "Spieler"},
        {"fr", "Joueur"},  {"es", "Jugador"}, {"pt_BR", "Jogador"},
    };
    UseTextCatalogues(Game.LocaleDir);
    for (const auto& [language, name] : names) {
        SetTextLanguage(language);
        TGameState game;
        DefaultHighScores(game.HighScores);
        EnterScore(game, 3700);
        EXPECT_EQ(HighScoreRowText(game, 1), std::string(name) + "_  3700") << language;
        THighScore saved[HighScoreCount];
        SetName(game.HighScores[1], "Aino");
        HighScoresAsSaved(game, saved);
        EXPECT_EQ(NameOf(saved[1]), "Aino") << language;
        SetName(game.HighScores[1], "");
        HighScoresAsSaved(game, saved);
        EXPECT_EQ(NameOf(saved[1]), name) << language;
    }
}

// The classic game shows none of the hints that came later; Tab still opens the panel.
TEST_F(ShownLanguage, ClassicShowsNoHints) {
    const TLanguageEnvironment env("en", std::nullopt);
    ApplyLanguage(Game);
    Game.Classic = true;
    const TShownTexts t = Shown();
    EXPECT_EQ(t.Hint, "");
    EXPECT_EQ(t.NameEntryHint, "");
    EXPECT_EQ(t.Panel[t.Panel.size() - 2], "Classic: on");
}

// The pause and the ending in both languages through the real catalogue; the ending's
// texts only in the game with later additions, the pause (a state of its own) in both.
struct TEndingTexts {
    std::string Pause[1 + PauseItemCount], TimeUp, TableTitle, Miss;
};

TEndingTexts EndingTexts(TGameState& Game) {
    TEndingTexts t;
    t.Pause[0] = PauseTitleText();
    for (int i = 0; i < PauseItemCount; ++i)
        t.Pause[1 + i] = PauseEntryText(i);
    // A game of 250 whose time ran out, on its last frame and then on the table.
    DefaultHighScores(Game.HighScores);
    Game.EditIndex = -1;
    Game.Score = 250;
    Game.GameEnded = true;
    Game.ScoreEntered = false;
    Game.GameScreen = gsPlay;
    t.TimeUp = TimeUpText(Game);
    Game.GameScreen = gsStats;
    t.TableTitle = StatsTitleText(Game);
    t.Miss = ScoreMissText(Game);
    return t;
}

TEST_F(ShownLanguage, PauseAndEndingInFinnishAndEnglish) {
    {
        const TLanguageEnvironment env(std::nullopt, std::string("fi_FI.UTF-8"));
        ApplyLanguage(Game);
        const TEndingTexts fi = EndingTexts(Game);
        EXPECT_EQ(fi.Pause[0], "Tauko");
        EXPECT_EQ(fi.Pause[1], "Jatka");
        EXPECT_EQ(fi.Pause[2], "Ohjaimet");
        EXPECT_EQ(fi.Pause[3], "Lopeta peli");
        EXPECT_EQ(fi.TimeUp, "Aika loppui");
        EXPECT_EQ(fi.TableTitle, "Tilastot");
        EXPECT_EQ(fi.Miss, "Pisteesi 250 \xB7 taulukkoon p\xE4\xE4see yli 400");
    }
    const TLanguageEnvironment env("en", std::nullopt);
    ApplyLanguage(Game);
    const TEndingTexts en = EndingTexts(Game);
    EXPECT_EQ(en.Pause[0], "Paused");
    EXPECT_EQ(en.Pause[1], "Resume");
    EXPECT_EQ(en.Pause[2], "Controls");
    EXPECT_EQ(en.Pause[3], "End game");
    EXPECT_EQ(en.TimeUp, "Time up");
    EXPECT_EQ(en.TableTitle, "High scores");
    EXPECT_EQ(en.Miss, "Your score 250 \xB7 the table starts above 400");
}

TEST_F(ShownLanguage, TheEndingSaysNothingWhereItDoesNotApply) {
    const TLanguageEnvironment env("en", std::nullopt);
    ApplyLanguage(Game);
    Game.Classic = true;
    TEndingTexts t = EndingTexts(Game);
    EXPECT_EQ(t.Pause[0], "Paused"); // the pause is no addition to an original screen
    EXPECT_EQ(t.TimeUp, "");
    EXPECT_EQ(t.TableTitle, "");
    EXPECT_EQ(t.Miss, "");
    Game.Classic = false;
    // Escape or the pause menu ended it: no "Time up".
    Game.EndedEarly = true;
    t = EndingTexts(Game);
    EXPECT_EQ(t.TimeUp, "");
    EXPECT_NE(t.Miss, "");
    // A score that entered the table, or the table reached from the menu: no score line.
    Game.GameScreen = gsStats;
    Game.ScoreEntered = true;
    EXPECT_EQ(ScoreMissText(Game), "");
    Game.ScoreEntered = false;
    Game.GameEnded = false;
    EXPECT_EQ(ScoreMissText(Game), "");
    EXPECT_EQ(StatsTitleText(Game), "High scores");
}

// The texts a value of Row can show through the catalogue: a flag's two names, a
// choice's translated names.
std::vector<std::string> TranslatedValueNames(const TSettingRow& Row) {
    std::vector<std::string> names;
    if (const TFlagSetting* flag = std::get_if<TFlagSetting>(&Row.Kind))
        names = {flag->Names[0], flag->Names[1]};
    if (const TChoiceSetting* choice = std::get_if<TChoiceSetting>(&Row.Kind))
        for (int i = 0; i < choice->Count; ++i)
            if (choice->Choices[i].Translated) names.push_back(choice->Choices[i].Name);
    return names;
}

// Every row the settings table puts on the panel has its Finnish label and its English
// in the catalogue the build makes, and so has each value name that is translated: a
// setting added without its English fails here.
TEST_F(ShownLanguage, EveryPanelRowHasItsFinnishAndItsEnglish) {
    std::vector<std::string> finnish;
    for (int group = FirstSettingGroup; group <= SettingGroupCount; ++group) {
        Game.SettingsGroup = group;
        ASSERT_GT(SettingsBackRow(Game), 1) << "an empty group: " << group;
        for (int row = 0; row < SettingsBackRow(Game); ++row)
            finnish.push_back(SettingsRowText(Game, row));
    }
    const TLanguageEnvironment env("en", std::nullopt);
    ApplyLanguage(Game);
    ASSERT_TRUE(Translating());
    size_t shown = 0;
    for (int group = FirstSettingGroup; group <= SettingGroupCount; ++group) {
        Game.SettingsGroup = group;
        const std::string name = SettingGroupName(TSettingGroup(group));
        EXPECT_EQ(finnish[shown++], "< " + name + " >");
        EXPECT_NE(Tr1252(name), name) << name << ": no English in po/en.po";
        EXPECT_EQ(SettingsRowText(Game, SettingsGroupRow), "< " + Tr1252(name) + " >");
        for (int row = 1; row < SettingsBackRow(Game); ++row) {
            const TSettingRow& setting = *SettingsRowSetting(Game, row);
            const std::string label = setting.Label;
            EXPECT_EQ(finnish[shown].rfind(label + ": ", 0), 0u) << finnish[shown];
            ++shown;
            EXPECT_GT(label.size(), 0u) << setting.Key;
            EXPECT_NE(Tr1252(label), label) << setting.Key << ": no English in po/en.po";
            EXPECT_EQ(SettingsRowText(Game, row).rfind(Tr1252(label) + ": ", 0), 0u);
            for (const std::string& value : TranslatedValueNames(setting))
                EXPECT_NE(Tr1252(value), value) << setting.Key << ": no English for " << value;
        }
        EXPECT_EQ(SettingsRowText(Game, SettingsBackRow(Game)), "Back");
        EXPECT_EQ(SettingsRowText(Game, SettingsRowCount(Game)), ""); // no row past the last
    }
}

TEST(LanguageChoices, StepSystemFinnishThenEachCatalogueAndRound) {
    const char* const order[] = {"", "fi", "en", "sv", "de", "fr", "es", "pt_BR"};
    const int count = int(std::size(order));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(SteppedLanguage(order[i], 1), order[(i + 1) % count]) << order[i];
        EXPECT_EQ(SteppedLanguage(order[i], -1), order[(i + count - 1) % count]) << order[i];
    }
    EXPECT_EQ(CheckedLanguage("EN"), "");
    EXPECT_EQ(CheckedLanguage("pt"), "");
    EXPECT_EQ(CheckedLanguage("pt_BR"), "pt_BR");
}

TEST(IntroFile, TheLanguagesOwnWithTheOriginalToFallBackOn) {
    TTempDir folder;
    folder.WriteFile("intro.txt", "Eka\r\n");
    EXPECT_EQ(IntroFileFor(folder.Path(), "en"), "intro.txt"); // none yet
    folder.WriteFile("intro.en.txt", "First\r\n");
    EXPECT_EQ(IntroFileFor(folder.Path(), "en"), "intro.en.txt");
    EXPECT_EQ(IntroFileFor(folder.Path(), "fi"), "intro.txt");
    folder.WriteFile("intro.fi.txt", "Toinen\r\n"); // the original is always intro.txt
    EXPECT_EQ(IntroFileFor(folder.Path(), "fi"), "intro.txt");
    EXPECT_EQ(IntroFileFor(folder.Path(), "sv"), "intro.txt");
}

TEST(IntroFile, StartUpReadsTheIntroOfTheLanguageInForce) {
    TTempDir folder;
    folder.WriteFile("intro.txt", "Eka\r\n");
    folder.WriteFile("intro.en.txt", "First\r\n");
    for (const auto& [setting, line] :
         {std::pair<const char*, const char*>{"en", "First"}, {"fi", "Eka"}}) {
        folder.WriteFile("peli.ini", std::string("[Settings]\r\nLanguage=") + setting + "\r\n");
        TGameState game;
        ReadGameFiles(game, folder.Path());
        EXPECT_EQ(game.IntroLines, std::vector<std::string>{line}) << setting;
    }
    SetTextLanguage("");
}

} // namespace

// The controls screen shows a row for every action of the bindings table, with its
// keys and pad button as the table has them now, in Finnish and in English; the menu's
// hint names the key bound, and the classic game has no hint.
TEST_F(ShownLanguage, ControlsScreenListsEveryActionFromTheTable) {
    Game.GameScreen = gsMenu;
    Game.ControlsIndex = ControlsBackRow; // no brackets in the rows
    ASSERT_TRUE(BindKey(Game.Bindings, gaFire, 0, 'K'));
    std::vector<std::string> finnish;
    for (int row = 0; row < ControlsRowCount; ++row)
        finnish.push_back(ControlsRowText(Game, row));
    EXPECT_EQ(finnish[gaThrust], "Ty\xF6nt\xF6: W  Yl\xE4nuoli  Numero 8  |  -");
    EXPECT_EQ(finnish[gaFire], "Ammu: K  V\xE4lily\xF6nti  -  |  A");
    EXPECT_EQ(finnish[ControlsResetRow], "Palauta oletukset");
    EXPECT_EQ(ControlsHintText(Game), "F1: Ohjaimet");

    const TLanguageEnvironment env("en", std::nullopt);
    ApplyLanguage(Game);
    ASSERT_TRUE(Translating());
    for (int a = 0; a < GameActionCount; ++a) {
        const std::string label = ActionLabel(TGameAction(a));
        EXPECT_EQ(finnish[size_t(a)].rfind(label + ": ", 0), 0u) << finnish[size_t(a)];
        EXPECT_NE(Tr1252(label), label) << ActionKeyName(TGameAction(a)) << ": no English";
        const std::string row = ControlsRowText(Game, a);
        EXPECT_EQ(row.rfind(Tr1252(label) + ": ", 0), 0u) << row;
        // Every key and the pad button the table holds is named in the row.
        for (const uint16_t key : Game.Bindings.Actions[a].Keys)
            if (key != 0) {
                EXPECT_NE(row.find(KeyDisplayName(key)), std::string::npos) << row;
            }
        const int pad = Game.Bindings.Actions[a].PadButton;
        if (pad != NoPadButton) {
            EXPECT_NE(row.find("|  " + PadButtonDisplayName(pad)), std::string::npos) << row;
        }
    }
    EXPECT_EQ(ControlsRowText(Game, gaFire), "Fire: K  Space  -  |  A");
    EXPECT_EQ(ControlsRowText(Game, ControlsResetRow), "Reset to defaults");
    EXPECT_EQ(ControlsRowText(Game, ControlsBackRow), "Back");
    EXPECT_EQ(ControlsRowText(Game, ControlsRowCount), "");
    EXPECT_EQ(ControlsTitleText(), "Controls");
    EXPECT_EQ(ControlsHintText(Game), "F1: Controls");
    // The selected slot in brackets, "?" while a key is awaited.
    Game.ControlsIndex = gaFire;
    Game.ControlsColumn = 1;
    EXPECT_EQ(ControlsRowText(Game, gaFire), "Fire: K  [Space]  -  |  A");
    Game.ControlsWaiting = true;
    EXPECT_EQ(ControlsRowText(Game, gaFire), "Fire: K  [?]  -  |  A");
    EXPECT_EQ(ControlsNoteText(Game), "Press a key or a pad button (Esc cancels, Delete clears)");

    // The first game's strip from the same table: keys, or the pad's buttons.
    EXPECT_EQ(StripText(Game), "Mouse: Turn   W: Thrust   K: Fire   P: Pause");
    Game.PadLastUsed = true;
    EXPECT_EQ(StripText(Game), "Right stick: Turn   Left stick: Thrust   A: Fire   Start: Pause");
    SetTextLanguage("");
    Game.PadLastUsed = false;
    EXPECT_EQ(StripText(Game), "Hiiri: K\xE4\xE4nt\xF6   W: Ty\xF6nt\xF6   K: Ammu   P: Tauota");

    Game.Classic = true;
    EXPECT_EQ(ControlsHintText(Game), "");
}
