// FullScreenSettingTest.cpp -- the "FullScreen" key of "peli.ini": read with the other
// settings (1 by default), written back at exit; and the files split between the data
// folder ("intro.txt") and the save folder ("peli.ini", "score.dat").
#include <gtest/gtest.h>

#include "game/rules/Settings.h"
#include "support/GameTestSupport.h"
#include "support/SettingLines.h"
#include "support/TempDir.h"

namespace {

struct TFullScreenCase {
    const char* Name;
    const char* File; // "peli.ini", or nullptr for none
    bool Read;
    const char* Written; // the FullScreen line after the exit
};

class FullScreenKey : public ::testing::TestWithParam<TFullScreenCase> {};

} // namespace

TEST_P(FullScreenKey, ReadAndWrittenBack) {
    const TFullScreenCase& c = GetParam();
    TTempDir dir;
    dir.WriteFile("intro.txt", "Kelvaro\r\n");
    if (c.File) dir.WriteFile("peli.ini", c.File);
    TGameState game;
    TCapturedMessages messages;
    ReadGameFiles(game, dir.Path());
    EXPECT_EQ(game.FullScreen, c.Read);
    WriteGameFiles(game);
    EXPECT_NE(dir.ReadFile("peli.ini").find(c.Written), std::string::npos)
        << dir.ReadFile("peli.ini");
}

INSTANTIATE_TEST_SUITE_P(
    Values, FullScreenKey,
    ::testing::Values(TFullScreenCase{"NoFile", nullptr, true, "FullScreen=1\r\n"},
                      TFullScreenCase{"Off", "[Settings]\r\nFullScreen=0\r\n", false,
                                      "FullScreen=0\r\n"},
                      TFullScreenCase{"AnyNumberIsOn", "[Settings]\r\nFullScreen=5\r\n", true,
                                      "FullScreen=1\r\n"},
                      TFullScreenCase{"NotANumber", "[Settings]\r\nFullScreen=yes\r\n", true,
                                      "FullScreen=1\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveFolder, SettingsAndScoresLiveApartFromTheData) {
    TTempDir data, save;
    data.WriteFile("intro.txt", "Eka\r\nToka\r\n");
    // Files in the data folder are not the player's: they are not read.
    data.WriteFile("peli.ini", "[Settings]\r\nInvMouse=1\r\n");
    save.WriteFile("peli.ini", "[Settings]\r\nResolution=0\r\nFullScreen=0\r\n");
    TGameState game;
    TCapturedMessages messages;
    ReadGameFiles(game, data.Path(), save.Path());
    EXPECT_EQ(game.ExeDir, data.Path());
    EXPECT_EQ(game.SaveDir, save.Path());
    EXPECT_EQ(game.IntroLines.size(), 2u);
    EXPECT_FALSE(game.InvMouse);
    EXPECT_EQ(game.Resolution, 0);
    EXPECT_FALSE(game.FullScreen);

    game.FullScreen = true;
    WriteGameFiles(game);
    EXPECT_EQ(save.ReadFile("peli.ini"),
              "[Settings]\r\nResolution=0\r\nFullScreen=1\r\nInvMouse=0\r\nVolume=8\r\n"
              "Music=6\r\nLanguage=\r\nWindowWidth=0\r\nWindowHeight=0\r\n"
              "WindowMaximized=0\r\nClassic=0\r\n" +
                  LaterSettingLines("mode"));
    EXPECT_EQ(save.ReadFile("score.dat").size(), 240u);
    EXPECT_EQ(data.ReadFile("score.dat"), "");
    EXPECT_EQ(data.ReadFile("peli.ini"), "[Settings]\r\nInvMouse=1\r\n");
    EXPECT_TRUE(messages.Texts.empty());
}
