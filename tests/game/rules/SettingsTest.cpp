// SettingsTest.cpp -- the files of start-up and exit: "peli.ini", "intro.txt", the
// resolution table, and failures to write at exit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "game/rules/Controls.h"
#include "game/rules/HighScores.h"
#include "game/rules/Settings.h"
#include "platform/core/Files.h"
#include "platform/core/Keys.h"
#include "platform/core/Translation.h"
#include "support/GameTestSupport.h"
#include "support/SettingLines.h"
#include "support/TempDir.h"

namespace {

// Resolution is the raw index, which may lie outside the table; the other fields are what it must
// come out as.
struct TResolutionCase {
    int32_t Resolution;
    int Width, Height;
    const char* Name;
};

class ResolutionCase : public ::testing::TestWithParam<TResolutionCase> {};

TEST_P(ResolutionCase, ModeAndMenuText) {
    const TResolutionCase& c = GetParam();
    const TDisplayMode mode = DisplayModeOf(c.Resolution);
    EXPECT_EQ(mode.Width, c.Width);
    EXPECT_EQ(mode.Height, c.Height);
    // ResolutionNames is a plain lookup, so the index goes through CheckedResolution first; 7 or
    // -1 would otherwise read outside the names. DisplayModeOf takes the raw index and does its
    // own checking.
    EXPECT_STREQ(ResolutionNames[CheckedResolution(c.Resolution)], c.Name);
}

// Both 7 and -1 give the last mode: an index below the range does not go to the nearest one, 0.
INSTANTIATE_TEST_SUITE_P(Table, ResolutionCase,
                         ::testing::Values(TResolutionCase{0, 640, 480, "640x480"},
                                           TResolutionCase{1, 800, 600, "800x600"},
                                           TResolutionCase{2, 1024, 768, "1024x768"},
                                           TResolutionCase{3, 1280, 1024, "1280x1024"},
                                           TResolutionCase{7, 1280, 1024, "1280x1024"},
                                           TResolutionCase{-1, 1280, 1024, "1280x1024"}));

class GameFiles : public ::testing::Test {
protected:
    // Holds a CR LF pair, an empty line, a lone CR and a lone LF for the line break test. For the
    // other tests it is enough that the file exists, as a missing one adds a message.
    void SetUp() override { Dir.WriteFile("intro.txt", "Eka\r\n\r\nToka\rKolmas\n"); }
    TTempDir Dir;
    TGameState Game;
    TCapturedMessages Messages;
};

TEST_F(GameFiles, NoSettingsFileGivesDefaultsAndExitCreatesIt) {
    ReadGameFiles(Game, Dir.Path());
    EXPECT_FALSE(Game.InvMouse);
    EXPECT_EQ(Game.Resolution, 2);
    // Reading sets the applied mode along with the chosen one, so the first game does not count
    // the stored resolution as a change.
    EXPECT_EQ(Game.AppliedResolution, 2);
    EXPECT_EQ(Game.EditIndex, -1);
    WriteGameFiles(Game);
    // The original keys first, then the later ones with their defaults.
    EXPECT_EQ(Dir.ReadFile("peli.ini"),
              "[Settings]\r\nInvMouse=0\r\nResolution=2\r\nFullScreen=1\r\nVolume=8\r\n"
              "Music=6\r\nLanguage=\r\nWindowWidth=0\r\nWindowHeight=0\r\n"
              "WindowMaximized=0\r\nClassic=0\r\n" +
                  LaterSettingLines());
    // The exit writes the score table too, even though no score was entered.
    EXPECT_EQ(Dir.ReadFile("score.dat").size(), 240u);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(GameFiles, OddValuesAreReadAndWrittenBackCleanKeepingOtherLines) {
    Dir.WriteFile("peli.ini", "; player settings\r\n[Settings]\r\nInvMouse=5\r\nResolution=7\r\n"
                              "Volume=11\r\n[Other]\r\nKey=value\r\n");
    ReadGameFiles(Game, Dir.Path());
    EXPECT_TRUE(Game.InvMouse);
    EXPECT_EQ(Game.Resolution, 3); // outside 0 to 3: the largest mode
    EXPECT_EQ(Game.Volume, 10);    // clamped into 0 to 10
    EXPECT_EQ(Game.Music, 6);      // missing: the default
    EXPECT_EQ(DisplayModeOf(Game.Resolution).Width, 1280);
    WriteGameFiles(Game);
    // Keys already in the file keep their places, so Volume stays ahead of FullScreen. Missing
    // keys are added at the end of [Settings], before [Other], and the comment line survives. The
    // file named a Resolution, which makes FullScreenSize "mode" instead of "desktop".
    EXPECT_EQ(Dir.ReadFile("peli.ini"),
              "; player settings\r\n[Settings]\r\nInvMouse=1\r\nResolution=3\r\n"
              "Volume=10\r\nFullScreen=1\r\nMusic=6\r\nLanguage=\r\nWindowWidth=0\r\n"
              "WindowHeight=0\r\nWindowMaximized=0\r\nClassic=0\r\n" +
                  LaterSettingLines("mode") + "[Other]\r\nKey=value\r\n");
}

TEST_F(GameFiles, ChangedSettingsAreSavedAtExit) {
    ReadGameFiles(Game, Dir.Path());
    Game.InvMouse = true;
    Game.Resolution = 0;
    Game.Volume = 3;
    Game.Music = 0;
    WriteGameFiles(Game);
    // A second state is needed: Game still holds the changed values and would pass even if nothing
    // had reached the file.
    TGameState again;
    ReadGameFiles(again, Dir.Path());
    EXPECT_TRUE(again.InvMouse);
    EXPECT_EQ(again.Resolution, 0);
    EXPECT_EQ(again.Volume, 3);
    EXPECT_EQ(again.Music, 0);
    EXPECT_EQ(again.AppliedResolution, 0);
}

// Every key with a value other than its default, as the file has always held them: the
// original two first, then the later ones in the order they came; a key this program
// does not know stays where it was.
TEST_F(GameFiles, AFixedSetOfSettingsIsWrittenByteForByteAsBefore) {
    // Future is no known setting; standing in the file before the first write, it must stay ahead
    // of the keys added after it.
    Dir.WriteFile("peli.ini", "[Settings]\r\nFuture=7\r\n");
    ReadGameFiles(Game, Dir.Path());
    Game.InvMouse = true;
    Game.Resolution = 0;
    Game.FullScreen = false;
    Game.Volume = 3;
    Game.Music = 10;
    Game.Language = "en";
    Game.WindowWidth = 844;
    Game.WindowHeight = 696;
    Game.WindowMaximized = true;
    Game.Classic = true;
    Game.MouseSensitivity = "283";
    Game.StickSensitivity = "35";
    Game.PadInvert = "off";
    Game.FireToggle = true;
    Game.FullScreenSize = "mode";
    Game.Display = 1;
    Game.VSync = false;
    Game.FrameCap = "none";
    Game.GameSpeed = "50";
    WriteGameFiles(Game);
    // The whole file is compared, so a new setting, a changed order or another spelling of a value
    // fails here and has to be added on purpose. TextSize, HighContrast, Captions and
    // ControlsLearnt were not set above and show their defaults.
    EXPECT_EQ(Dir.ReadFile("peli.ini"),
              "[Settings]\r\nFuture=7\r\nInvMouse=1\r\nResolution=0\r\nFullScreen=0\r\n"
              "Volume=3\r\nMusic=10\r\nLanguage=en\r\nWindowWidth=844\r\nWindowHeight=696\r\n"
              "WindowMaximized=1\r\nClassic=1\r\nTextSize=100\r\nHighContrast=0\r\nCaptions=0\r\n"
              "ControlsLearnt=0\r\nMouseSensitivity=283\r\n"
              "StickSensitivity=35\r\nPadInvert=off\r\nFireToggle=1\r\n"
              "FullScreenSize=mode\r\nDisplay=1\r\nVSync=0\r\nFrameCap=none\r\nGameSpeed=50\r\n");
    // The text language is not part of Game, so it is put back for the tests that follow.
    SetTextLanguage("");
}

// The original file's lines come first and stay as they were; the later keys follow.
// Full screen takes the desktop's size in a new install, and in one that already chose
// a resolution keeps that resolution's mode.
TEST_F(GameFiles, AnOriginalFileKeepsItsBytesAndItsResolutionsMode) {
    const std::string original = "[Settings]\r\nInvMouse=1\r\nResolution=3\r\n";
    Dir.WriteFile("peli.ini", original);
    ReadGameFiles(Game, Dir.Path());
    // The file has no FullScreenSize key; "mode" is derived from its having a Resolution. The
    // fresh folder further down has neither and gets "desktop".
    EXPECT_EQ(Game.FullScreenSize, "mode");
    EXPECT_EQ(Game.MouseSensitivity, "100");
    WriteGameFiles(Game);
    const std::string written = Dir.ReadFile("peli.ini");
    // Comparing the first bytes proves that the old lines were neither moved nor rewritten and
    // that the new keys come after them.
    EXPECT_EQ(written.substr(0, original.size()), original);
    EXPECT_NE(written.find("FullScreenSize=mode\r\n"), std::string::npos);

    // Dir already has a peli.ini with a Resolution, so the new install needs a folder of its own.
    TTempDir fresh;
    fresh.WriteFile("intro.txt", "Eka\r\n");
    TGameState newInstall;
    ReadGameFiles(newInstall, fresh.Path());
    EXPECT_EQ(newInstall.FullScreenSize, "desktop");
}

TEST_F(GameFiles, SoundVolumesAreClampedWhenRead) {
    Dir.WriteFile("peli.ini", "[Settings]\r\nVolume=-4\r\nMusic=99\r\n");
    ReadGameFiles(Game, Dir.Path());
    EXPECT_EQ(Game.Volume, 0);
    EXPECT_EQ(Game.Music, 10);
}

// Lines goes in behind the [Settings] header; the fields after it are the values expected in
// memory, not the text of the file. Name becomes the end of the test's name, so it must be unique
// and made of letters and digits.
struct TLaterKeyCase {
    const char* Name;
    const char* Lines; // of the [Settings] section
    int32_t Volume, Music;
    const char* Language;
    int32_t WindowWidth, WindowHeight;
    bool WindowMaximized;
};

class LaterKeys : public ::testing::TestWithParam<TLaterKeyCase> {};

TEST_P(LaterKeys, AreReadCheckedAndWrittenBack) {
    const TLaterKeyCase& c = GetParam();
    TTempDir dir;
    dir.WriteFile("intro.txt", "Eka\r\n");
    dir.WriteFile("peli.ini", std::string("[Settings]\r\n") + c.Lines);
    TGameState game;
    ReadGameFiles(game, dir.Path());
    EXPECT_EQ(game.Volume, c.Volume);
    EXPECT_EQ(game.Music, c.Music);
    EXPECT_EQ(game.Language, c.Language);
    EXPECT_EQ(game.WindowWidth, c.WindowWidth);
    EXPECT_EQ(game.WindowHeight, c.WindowHeight);
    EXPECT_EQ(game.WindowMaximized, c.WindowMaximized);
    WriteGameFiles(game);
    // Checked values must stay as they are on the next read: Volume=-4 is read as 0, written as 0
    // and read as 0 again.
    TGameState again;
    ReadGameFiles(again, dir.Path());
    EXPECT_EQ(again.Volume, c.Volume);
    EXPECT_EQ(again.Language, c.Language);
    EXPECT_EQ(again.WindowWidth, c.WindowWidth);
    EXPECT_EQ(again.WindowMaximized, c.WindowMaximized);
    SetTextLanguage("");
}

// Missing and NotNumbers both end at the defaults: "loud" gives volume 8 and an empty Music gives
// 6. OutOfRange is treated by kind: the volumes go to their nearer ends, 0 and 10, and the
// negative width to 0, while the unknown language is dropped.
INSTANTIATE_TEST_SUITE_P(
    Values, LaterKeys,
    ::testing::Values(TLaterKeyCase{"Missing", "", 8, 6, "", 0, 0, false},
                      TLaterKeyCase{"Set",
                                    "Volume=3\r\nMusic=0\r\nLanguage=en\r\nWindowWidth=844\r\n"
                                    "WindowHeight=696\r\nWindowMaximized=1\r\n",
                                    3, 0, "en", 844, 696, true},
                      TLaterKeyCase{"Finnish", "Language=fi\r\n", 8, 6, "fi", 0, 0, false},
                      TLaterKeyCase{"OutOfRange",
                                    "Volume=-4\r\nMusic=99\r\nLanguage=it\r\nWindowWidth=-5\r\n", 0,
                                    10, "", 0, 0, false},
                      TLaterKeyCase{"NotNumbers", "Volume=loud\r\nMusic=\r\nWindowHeight=big\r\n",
                                    8, 6, "", 0, 0, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GameFiles, SaveSettingsWritesAtOnceAndKeepsTheFileOpen) {
    ReadGameFiles(Game, Dir.Path());
    Game.Language = "en";
    Game.Volume = 2;
    SaveSettings(Game);
    // The three lines are searched for as one piece, so this also checks their order and that the
    // unchanged Music was written between the two changed keys.
    EXPECT_NE(Dir.ReadFile("peli.ini").find("Volume=2\r\nMusic=6\r\nLanguage=en\r\n"),
              std::string::npos)
        << Dir.ReadFile("peli.ini");
    // The open file is what later saves write through; it must outlive this one.
    EXPECT_TRUE(Game.IniFile);
    SetTextLanguage("");
}

TEST_F(GameFiles, IntroLinesWithEveryLineBreak) {
    ReadGameFiles(Game, Dir.Path());
    // CR LF counts as one break, so the two pairs in a row give a single empty line. The LF at the
    // end closes "Kolmas" and starts no fifth line.
    EXPECT_EQ(Game.IntroLines, (std::vector<std::string>{"Eka", "", "Toka", "Kolmas"}));
    EXPECT_FLOAT_EQ(Game.IntroScroll, 1.0f);
}

TEST_F(GameFiles, MissingIntroIsReportedAndStartUpGoesOn) {
    // SetUp wrote this file, so it has to go before the read.
    std::remove(Dir.File("intro.txt").c_str());
    // Bare LF line ends are accepted in the settings file as well.
    Dir.WriteFile("peli.ini", "[Settings]\nResolution=1\n");
    ReadGameFiles(Game, Dir.Path());
    // Must be an ASSERT, as the next line indexes the list.
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_NE(Messages.Texts[0].find("intro.txt"), std::string::npos) << Messages.Texts[0];
    EXPECT_TRUE(Game.IntroLines.empty());
    EXPECT_EQ(Game.IntroScroll, 0.0f); // the intro starts at 0 and shows nothing
    EXPECT_EQ(Game.Resolution, 1);     // read before the intro
    // The high scores are set up even without an intro; 4000 is the top of the default table.
    EXPECT_EQ(Game.HighScores[0].Score, 4000u);
}

TEST_F(GameFiles, ASettingChangeIsSavedAtOnceAndOnlyAChange) {
    ReadGameFiles(Game, Dir.Path());
    SaveChangedFiles(Game); // no file yet: the defaults are what changed
    EXPECT_EQ(Dir.ReadFile("peli.ini"),
              "[Settings]\r\nInvMouse=0\r\nResolution=2\r\nFullScreen=1\r\nVolume=8\r\nMusic=6\r\n"
              "Language=\r\nWindowWidth=0\r\nWindowHeight=0\r\nWindowMaximized=0\r\nClassic=0\r\n" +
                  LaterSettingLines());
    // One changed value is enough for the file to be written again, with every key.
    Game.InvMouse = true;
    SaveChangedFiles(Game);
    EXPECT_EQ(Dir.ReadFile("peli.ini"),
              "[Settings]\r\nInvMouse=1\r\nResolution=2\r\nFullScreen=1\r\nVolume=8\r\nMusic=6\r\n"
              "Language=\r\nWindowWidth=0\r\nWindowHeight=0\r\nWindowMaximized=0\r\nClassic=0\r\n" +
                  LaterSettingLines());
    // Nothing changed since: the file is left alone.
    Dir.WriteFile("peli.ini", "untouched");
    // Changes are judged against the values last saved, not against the file, so text put there
    // from outside stays until a setting changes.
    SaveChangedFiles(Game);
    EXPECT_EQ(Dir.ReadFile("peli.ini"), "untouched");
    EXPECT_FALSE(FileExists(Dir.File("score.dat"))); // the default table never changed
    EXPECT_TRUE(Messages.Texts.empty());
}

// A new entry is on disk at once, and its name as it is typed, so that no end of the
// program (a hang-up, a lost display, a kill) loses it; a name rubbed out to nothing is
// saved as the default one.
TEST_F(GameFiles, ANewEntryIsSavedAsItsNameIsTyped) {
    ReadGameFiles(Game, Dir.Path());
    // Keys reach the name being typed only on this screen.
    Game.GameScreen = gsStats;
    // 5000 beats the default table's best, 4000, so the entry lands in row 0, at the very start of
    // score.dat, where the checks below look.
    EnterScore(Game, 5000);
    // Presses a key, saves as the running game would, and returns the start of the table. The
    // first byte is the name's length and the letters follow it.
    const auto key = [this](uint16_t Key, TShiftState Shift = 0) {
        FormKeyDown(Game, Key, Shift);
        SaveChangedFiles(Game);
        return Dir.ReadFile("score.dat").substr(0, 17);
    };
    SaveChangedFiles(Game);
    // The length byte is 7 for the 7 letters of the default name. In these literals the letter
    // after the escape is no hex digit, so the escape ends where it should.
    EXPECT_EQ(Dir.ReadFile("score.dat").substr(0, 8), std::string("\x07Pelaaja"));
    EXPECT_EQ(key(VK_BACK).substr(0, 7), std::string("\x06Pelaaj"));
    // Six letters are left after the first Backspace. With the last one gone the name in memory is
    // empty, while the file gets the default name.
    for (int i = 0; i < 6; ++i)
        key(VK_BACK);
    EXPECT_EQ(NameOf(Game.HighScores[0]), "");
    EXPECT_EQ(Dir.ReadFile("score.dat").substr(0, 8), std::string("\x07Pelaaja"));
    // The letter joins the empty name in memory, not the default one in the file: the result has
    // length 1.
    EXPECT_EQ(key('T', ssShift).substr(0, 2), std::string("\x01T"));
    key(VK_BACK);
    // The end of the run saves the same.
    WriteGameFiles(Game);
    EXPECT_EQ(Dir.ReadFile("score.dat").substr(0, 8), std::string("\x07Pelaaja"));
    // Enter ends the entry with the name the player left: none at all.
    EXPECT_EQ(key(VK_RETURN)[0], '\0');
    EXPECT_EQ(Game.EditIndex, -1);
}

TEST_F(GameFiles, AHugeSparseSettingsFileIsKeptAsideAndNamed) {
    // A terabyte of nothing each: read no further than a settings file or a table goes.
    for (const char* name : {"peli.ini", "score.dat"})
        ASSERT_EQ(truncate(Dir.WriteFile(name, "").c_str(), off_t(1) << 40), 0);
    ReadGameFiles(Game, Dir.Path());
    // One message for two huge files: peli.ini is moved aside and named, while score.dat is read
    // for its first 240 bytes and gives no message.
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_NE(Messages.Texts[0].find(Dir.File("peli.ini")), std::string::npos) << Messages.Texts[0];
    EXPECT_NE(Messages.Texts[0].find("peli.ini.bad"), std::string::npos) << Messages.Texts[0];
    EXPECT_TRUE(FileExists(Dir.File("peli.ini.bad")));
    EXPECT_FALSE(FileExists(Dir.File("peli.ini")));
    EXPECT_EQ(Game.Resolution, 2);
    EXPECT_EQ(Game.HighScores[0].Score, 0u); // the table's 240 bytes, all 0
    // With the huge file out of the way, the exit writes a new peli.ini that holds just the
    // defaults.
    WriteGameFiles(Game);
    EXPECT_EQ(Dir.ReadFile("peli.ini"),
              "[Settings]\r\nInvMouse=0\r\nResolution=2\r\nFullScreen=1\r\nVolume=8\r\nMusic=6\r\n"
              "Language=\r\nWindowWidth=0\r\nWindowHeight=0\r\nWindowMaximized=0\r\nClassic=0\r\n" +
                  LaterSettingLines());
}

TEST_F(GameFiles, ScoresNotSavedOverATableThatCouldNotBeMovedAsideAreReported) {
    ReadGameFiles(Game, Dir.Path());
    // Written after the read, so Game still holds a good table that an unguarded save would put
    // over these bytes.
    Dir.WriteFile("score.dat", "damaged");
    Game.SaveHighScoresAllowed = false; // as LoadHighScores leaves a table it could not move
    WriteGameFiles(Game);
    // The one message is about the scores; peli.ini is saved without any.
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_NE(Messages.Texts[0].find(Dir.File("score.dat")), std::string::npos)
        << Messages.Texts[0];
    EXPECT_NE(Messages.Texts[0].find("not saved"), std::string::npos) << Messages.Texts[0];
    EXPECT_EQ(Dir.ReadFile("score.dat"), "damaged");
}

TEST_F(GameFiles, AnIntroLongerThanItCanShowIsCutAndNamed) {
    // Both limits are passed at once: 1000 characters in the first line, and 301 lines in all.
    std::string text(1000, 'x'); // one line far wider than the screen
    for (int i = 0; i < 300; ++i)
        text += "\r\nline";
    Dir.WriteFile("intro.txt", text);
    ReadGameFiles(Game, Dir.Path());
    ASSERT_EQ(Game.IntroLines.size(), MaxIntroLines);
    EXPECT_EQ(Game.IntroLines[0], std::string(MaxIntroLineLength, 'x'));
    EXPECT_EQ(Game.IntroLines[1], "line");
    // The two cuts, in length and in number of lines, are reported together in one message.
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_NE(Messages.Texts[0].find(Dir.File("intro.txt")), std::string::npos)
        << Messages.Texts[0];
    EXPECT_FLOAT_EQ(Game.IntroScroll, 1.0f);
}

TEST_F(GameFiles, WriteFailuresAreReportedByFileNameAndTheOtherFileIsStillSaved) {
    ReadGameFiles(Game, Dir.Path());
    // A folder where a file should go cannot be replaced by the file.
    Dir.MakeFolder("peli.ini");
    // The settings fail first, and the table must still be written after that.
    WriteGameFiles(Game);
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_NE(Messages.Texts[0].find("peli.ini"), std::string::npos) << Messages.Texts[0];
    EXPECT_EQ(Dir.ReadFile("score.dat").size(), 240u);

    // peli.ini is still a folder, so the second exit reports it again as message 0, and score.dat
    // follows as message 1.
    Messages.Texts.clear();
    std::remove(Dir.File("score.dat").c_str());
    Dir.MakeFolder("score.dat");
    WriteGameFiles(Game);
    ASSERT_EQ(Messages.Texts.size(), 2u);
    EXPECT_NE(Messages.Texts[1].find("score.dat"), std::string::npos) << Messages.Texts[1];
}

} // namespace
