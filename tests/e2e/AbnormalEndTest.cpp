// AbnormalEndTest.cpp -- what the player entered survives an end that is no normal exit:
// a name entered in the high-score table is on disk before the program is killed, a
// changed setting before the terminal hangs up (which then closes the game as a normal
// exit does) or the display goes away, and so is a name half typed.
#include <gtest/gtest.h>

#include <string>

#include "ProgramCopy.h"
#include "ScoreTable.h"
#include "support/SettingLines.h"

namespace {

// Virtual keys: 8 Backspace, 13 Enter, 27 Escape, 32 Space (fire), 40 Down, 87 W.
// With seed 2 on 50 ms frames the flies meet the beam within the first 30 seconds.
const char* const EntryScript = R"(frame 2 key 27
frame 25 move 300 60
frame 30 key 13
frame 72 hold 32
frame 75 move 300 290
frame 76 move 300 300
frame 77 move 300 203
frame 100 hold 87
frame 110 release 87
frame 700 key 27
frame 750 key 8
frame 751 key 8
frame 752 key 8
frame 753 key 8
frame 754 key 8
frame 755 key 8
frame 756 key 8
frame 757 key 84 shift
frame 758 key 69
frame 759 key 83
frame 760 key 84
frame 761 key 73
frame 762 key 13
)";

// A game that enters the table, and the typed-over name rubbed out; what the name
// becomes is each case's.
std::string NameScript(const std::string& Typing) {
    const std::string script = EntryScript;
    return script.substr(0, script.find("frame 757")) + Typing;
}

struct TTypingCase {
    const char* Name;
    const char* Typing; // script lines from frame 757 on
    const char* Ending; // shell command that ends the run at the right moment
    const char* Saved;  // the name the new entry has on disk afterwards
    bool ClosesNormally;
};
void PrintTo(const TTypingCase& c, std::ostream* os) {
    *os << c.Name;
}

class AbnormalEndTyping : public ::testing::TestWithParam<TTypingCase> {};

// The entry ends with the name as typed so far, and is saved: a lost display gives no
// chance to save, so each key's name is on disk at once; a hang-up closes the game as
// an exit does, and a name rubbed out to nothing is saved as the default one.
TEST_P(AbnormalEndTyping, AHalfTypedNameIsKept) {
    const TProgramCopy program;
    program.Folder().WriteFile("script.txt", NameScript(GetParam().Typing));
    program.Folder().WriteFile("score.dat", TableWithLastRowZero());
    const int status = program.RunWhile(
        "--windowed --script script.txt --clock-step 50 --seed 2 --messages-to-stderr",
        GetParam().Ending, 120);
    EXPECT_NE(status, 128 + 9) << "not ended";
    if (GetParam().ClosesNormally) {
        EXPECT_EQ(status, 0);
    }
    const std::string scores = program.Folder().ReadFile("score.dat");
    ASSERT_EQ(scores.size(), 240u);
    int entries = 0;
    for (int row = 0; row < 10; ++row)
        if (NameAt(scores, row) != "Bot") {
            EXPECT_EQ(NameAt(scores, row), GetParam().Saved);
            EXPECT_GT(ScoreAt(scores, row), 0u);
            ++entries;
        }
    EXPECT_EQ(entries, 1);
}

// The helper polls the file: each state it waits for lasts hundreds of frames.
const TTypingCase TypingCases[] = {
    {"DisplayLostWhileTyping", "frame 757 key 88 shift\nframe 758 key 89\n",
     "until grep -q Xy score.dat; do sleep 0.05; done; kill $server", "Xy", false},
    {"HangupWithTheNameRubbedOut",
     "frame 757 key 81 shift\nframe 758 key 90\nframe 1500 key 8\nframe 1501 key 8\n",
     // "Qz" stays behind the length byte after the first Backspace, and goes when the
     // empty name is saved as the default one.
     "until grep -q Qz score.dat; do sleep 0.05; done; "
     "while grep -q Qz score.dat; do sleep 0.05; done; kill -HUP $game",
     "Pelaaja", true},
};

INSTANTIATE_TEST_SUITE_P(Endings, AbnormalEndTyping, ::testing::ValuesIn(TypingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AbnormalEnd, AnEnteredNameIsSavedBeforeTheProgramIsKilled) {
    const TProgramCopy program;
    program.Folder().WriteFile("script.txt", EntryScript);
    program.Folder().WriteFile("score.dat", TableWithLastRowZero());
    // Killed (no chance to save at exit) as soon as the name is on disk; without the
    // save at the end of the entry the watchdog ends the run instead.
    const int status = program.RunWhile(
        "--windowed --script script.txt --clock-step 50 --seed 2 --messages-to-stderr",
        "until grep -q Testi score.dat; do sleep 0.05; done; kill -9 $game", 120);
    EXPECT_EQ(status, 128 + 9);
    const std::string scores = program.Folder().ReadFile("score.dat");
    ASSERT_EQ(scores.size(), 240u);
    bool found = false;
    for (int row = 0; row < 10; ++row)
        if (NameAt(scores, row) == "Testi") found = ScoreAt(scores, row) > 0;
    EXPECT_TRUE(found);
}

struct TEndCase {
    const char* Name;
    const char* Ending; // shell command run once the setting is on disk
    bool ClosesNormally;
};
void PrintTo(const TEndCase& c, std::ostream* os) {
    *os << c.Name;
}

class AbnormalEndSettings : public ::testing::TestWithParam<TEndCase> {};

TEST_P(AbnormalEndSettings, AChangedSettingIsKept) {
    const TProgramCopy program;
    // Intro left, then "Käänteinen hiiriohjaus" turned on; then the menu waits.
    program.Folder().WriteFile("script.txt", "frame 2 key 27\nframe 30 key 40\nframe 31 key 13\n");
    const int status = program.RunWhile(
        "--windowed --script script.txt --clock-step 50 --messages-to-stderr",
        std::string("until grep -q InvMouse=1 peli.ini; do sleep 0.05; done; ") + GetParam().Ending,
        60);
    EXPECT_NE(status, 128 + 9) << "not ended";
    EXPECT_EQ(
        program.Folder().ReadFile("peli.ini"),
        "[Settings]\r\nInvMouse=1\r\nResolution=2\r\nFullScreen=1\r\nVolume=8\r\nMusic=6\r\n"
        "Language=\r\nWindowWidth=422\r\nWindowHeight=348\r\nWindowMaximized=0\r\nClassic=0\r\n" +
            LaterSettingLines());
    if (GetParam().ClosesNormally) {
        EXPECT_EQ(status, 0);
        // Written by the normal close only: the table never changed.
        EXPECT_EQ(program.Folder().ReadFile("score.dat").size(), 240u);
    }
}

const TEndCase EndCases[] = {
    {"Hangup", "kill -HUP $game", true},
    {"DisplayLost", "kill $server", false},
};

INSTANTIATE_TEST_SUITE_P(Endings, AbnormalEndSettings, ::testing::ValuesIn(EndCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
