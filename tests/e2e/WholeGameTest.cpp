// WholeGameTest.cpp -- the real program, driven by scripted input on a fake clock: intro,
// menu, a whole two-minute game with the laser on the flies, a name typed into the
// high-score table, the settings changed in the menu, and out; then the files the
// game left in its folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameScript.h"
#include "ProgramCopy.h"
#include "ScoreTable.h"
#include "support/SettingLines.h"

namespace {

TEST(WholeGame, ScriptedGameEntersTheHighScoresAndSavesTheSettings) {
    const TProgramCopy program;
    program.Folder().WriteFile("script.txt",
                               WholeGameScript({/*AimAtBuilding*/ true, /*FireFromFrame*/ 200,
                                                /*ChangeSettings*/ true}));
    program.Folder().WriteFile("score.dat", TableWithLastRowZero());
    // A fixed seed: the flies go the same way in every run. The time limit leaves room for
    // sanitizer builds, where each frame's scans of the building are slow.
    ASSERT_EQ(program.Run("--windowed --script script.txt --clock-step 50 --seed 2", 600), 0);

    EXPECT_EQ(program.Folder().ReadFile("peli.ini"),
              "[Settings]\r\nInvMouse=1\r\nResolution=3\r\nFullScreen=1\r\nVolume=8\r\n"
              "Music=6\r\nLanguage=\r\nWindowWidth=422\r\nWindowHeight=348\r\n"
              "WindowMaximized=0\r\nClassic=0\r\n" +
                  LaterSettingLines());

    const std::string scores = program.Folder().ReadFile("score.dat");
    ASSERT_EQ(scores.size(), 240u);
    int row = -1;
    std::vector<uint32_t> bots;
    for (int i = 0; i < 10; ++i) {
        if (i > 0) {
            EXPECT_GE(ScoreAt(scores, i - 1), ScoreAt(scores, i)) << "row " << i;
        }
        if (NameAt(scores, i) == "Testi!") {
            row = i;
        } else {
            EXPECT_EQ(NameAt(scores, i), "Bot") << "row " << i;
            bots.push_back(ScoreAt(scores, i));
        }
    }
    ASSERT_GE(row, 0) << "the game's score did not enter the table";
    EXPECT_GT(ScoreAt(scores, row), 0u);
    // The old last row, 0, dropped out.
    EXPECT_EQ(bots, (std::vector<uint32_t>{4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800}));
    // The typed name is shorter than "Pelaaja": its last letter stays behind the length.
    EXPECT_EQ(scores[size_t(24 * row + 7)], 'a');
}

} // namespace
