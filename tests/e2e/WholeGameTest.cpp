// WholeGameTest.cpp -- the real program, driven by scripted input on a fake clock: intro,
// menu, a whole two-minute game with the laser on the flies, a name typed into the
// high-score table, the settings changed in the menu, and out; then the files the
// game left in its folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ProgramCopy.h"
#include "ScoreTable.h"

namespace {

// Frames are 50 ms of the fake clock. Virtual-key codes: 8 Backspace, 13 Enter,
// 27 Escape, 32 Space (fire), 39 Right, 40 Down.
const char* const Script = R"(# intro: leave it at once
frame 5 key 27
# menu: note the pointer, then "Aloita peli"; the game starts about frame 60
frame 35 move 300 100
frame 40 key 13
# turn the nose left and down onto the building: 135 pixels left
# (4 x 0.135 radians of yaw), then 286 down in three moves around the wrap at the
# bottom margin (4 x 0.286 radians of pitch)
frame 90 move 165 100
frame 150 move 165 290
frame 151 move 165 300
frame 152 move 165 136
# fire until the time is up (about frame 2460)
frame 200 hold 32
frame 2500 release 32
# high scores: rub out "Pelaaja", type "Testi!", end the entry, leave
frame 2600 key 8
frame 2601 key 8
frame 2602 key 8
frame 2603 key 8
frame 2604 key 8
frame 2605 key 8
frame 2606 key 8
frame 2607 key 84 shift
frame 2608 key 69
frame 2609 key 83
frame 2610 key 84
frame 2611 key 73
frame 2612 key 49 shift
frame 2613 key 13
frame 2614 key 13
# menu: inverted mouse on, resolution 1024x768 -> 1280x1024, then quit
frame 2700 key 40
frame 2701 key 13
frame 2702 key 40
frame 2703 key 39
frame 2704 key 27
frame 2705 key 27
)";

TEST(WholeGame, ScriptedGameEntersTheHighScoresAndSavesTheSettings) {
    const TProgramCopy program;
    program.Folder().WriteFile("script.txt", Script);
    program.Folder().WriteFile("score.dat", TableWithLastRowZero());
    // A fixed seed: the flies go the same way in every run. The time limit leaves room for
    // sanitizer builds, where each frame's scans of the building are slow.
    ASSERT_EQ(program.Run("--windowed --script script.txt --clock-step 50 --seed 2", 600), 0);

    EXPECT_EQ(program.Folder().ReadFile("peli.ini"),
              "[Settings]\r\nInvMouse=1\r\nResolution=3\r\nFullScreen=1\r\n");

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
