// ScriptedInputTest.cpp -- reading input scripts for end-to-end runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include "fuzz/ScriptFuzz.h"
#include "game/shell/ScriptedInput.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "support/TempDir.h"

namespace {

// Feeds script text to ParseScript and checks the events it returns, or the EFileError it throws.
// LoadScript takes the same kind of text from a file and first holds it to a size limit. The fuzz
// seeds go through FuzzScriptInput, so the stored inputs are also run as ordinary tests.
TEST(ScriptedInput, ReadsEventsInFrameOrder) {
    const auto events = ParseScript("# start\n"
                                    "frame 30 key 27\n"
                                    "frame 5 hold 38   # thrust\n"
                                    "\n"
                                    "frame 10 key 77 shift\r\n"
                                    "frame 10 move 200 -3\n"
                                    "frame 40 release 38\n",
                                    "run.txt");
    // Five events come from seven lines: the comment and the blank line give none, and neither a
    // trailing comment nor a carriage return spoils a line. Written as 30, 5, 10, 10, 40, they
    // come back sorted by frame.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].Frame, 5u);
    EXPECT_EQ(events[0].Action, TScriptAction::Hold);
    EXPECT_EQ(events[0].Key, 38);
    // Two events share frame 10 and keep their written order, the key before the move, so a script
    // can rely on the order within a frame.
    EXPECT_EQ(events[1].Frame, 10u);
    EXPECT_EQ(events[1].Shift, ssShift);
    EXPECT_EQ(events[2].Action, TScriptAction::Move);
    EXPECT_EQ(events[2].X, 200);
    EXPECT_EQ(events[2].Y, -3);
    EXPECT_EQ(events[3].Key, 27);
    EXPECT_EQ(events[4].Action, TScriptAction::Release);
}

TEST(ScriptedInput, ErrorsNameTheFileAndLine) {
    // Frames start at 1, so 0 is refused. 4294967297 is 2^32 + 1 and would wrap to frame 1 if cut
    // to 32 bits; the twenty nines do not fit even 64 bits.
    const char* bad[] = {"frame x key 1", "frame 0 key 1", "frame 3 press 1", "frame 3 key",
                         "frame 3 key 300", "frame 3 key 1 ctrl", "frame 3 move 1",
                         "frame 3 hold 1 2", "key 1",
                         // Beyond the 32-bit frame counter (not frame 1 again), and a
                         // pointer no screen has.
                         "frame 4294967297 key 1", "frame 99999999999999999999 key 1",
                         "frame 3 move 2000000 5", "frame 3 move 5 -2000000"};
    for (const char* line : bad) {
        try {
            ParseScript(std::string("frame 1 key 13\n") + line + "\n", "run.txt");
            // ADD_FAILURE does not leave the test, so the remaining bad lines are still tried.
            ADD_FAILURE() << "accepted: " << line;
        } catch (const EFileError& e) {
            // rfind with position 0 matches only at the start, so this checks the prefix and
            // leaves the rest of the message free.
            EXPECT_EQ(std::string(e.what()).rfind("run.txt:2: ", 0), 0u) << e.what();
        }
    }
}

// The largest values still accepted: frame 2^32 - 1, and pointer moves of 2^20 either way.
TEST(ScriptedInput, TheLastFrameOfTheCounterIsAFrame) {
    const auto events = ParseScript("frame 4294967295 move -1048576 1048576\n", "run.txt");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Frame, 4294967295u);
    EXPECT_EQ(events[0].X, -1048576);
}

TEST(ScriptedInput, AFileLargerThanAScriptIsNotRead) {
    TTempDir dir;
    const std::string path = dir.WriteFile("script.txt", "frame 1 key 13\n");
    EXPECT_EQ(LoadScript(path).size(), 1u);
    // Growing the file to 2 GiB keeps its first line, so only the size can turn the load that just
    // worked into an error. The cast comes before the shift because 2 << 30 does not fit a 32-bit
    // int.
    ASSERT_EQ(truncate(path.c_str(), off_t(2) << 30), 0);
    try {
        LoadScript(path);
        FAIL() << "read";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot read file \"" + path + "\": larger than 1048576 bytes");
    }
}

TEST(ScriptedInput, EveryFuzzSeedReadsOrFailsCleanly) {
    const std::string folder = std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/fuzz_script/";
    int files = 0;
    for (const TDirEntry& entry : ListDirectory(folder, "*.txt")) {
        SCOPED_TRACE(entry.Name);
        const std::vector<uint8_t> bytes = ReadFileBytes(folder + entry.Name);
        // Nothing is asserted on the result: a seed fails the test by crashing or by an exception
        // that escapes.
        FuzzScriptInput(bytes.data(), bytes.size());
        ++files;
    }
    // Without this count a wrong or empty folder would run no seeds and still pass.
    EXPECT_GE(files, 4);
}

} // namespace
