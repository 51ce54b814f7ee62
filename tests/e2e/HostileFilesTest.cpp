// HostileFilesTest.cpp -- the real program started on files no player would write: a
// terabyte intro (one endless line), settings file and high-score table, all sparse.
// Each is read no further than the game can use, and the game starts, plays its intro
// and ends normally, naming what it cut or set aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ProgramCopy.h"
#include "platform/core/Files.h"

namespace {

TEST(HostileFiles, TerabyteFilesAreReadOnlyAsFarAsTheGameCanUse) {
    const TProgramCopy program;
    for (const char* name : {"intro.txt", "peli.ini", "score.dat"})
        ASSERT_EQ(truncate(program.Folder().WriteFile(name, "").c_str(), off_t(1) << 40), 0);
    ASSERT_EQ(program.Run("--windowed --frames 40 --clock-step 50 --messages-to-stderr "
                          "2>messages.txt",
                          60),
              0);
    const std::string messages = program.Folder().ReadFile("messages.txt");
    EXPECT_NE(messages.find(program.Folder().File("intro.txt") + " holds more than the intro"),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find(program.Folder().File("peli.ini") + "\": larger than"),
              std::string::npos)
        << messages;
    EXPECT_TRUE(FileExists(program.Folder().File("peli.ini.bad")));
    EXPECT_EQ(program.Folder().ReadFile("peli.ini"),
              "[Settings]\r\nInvMouse=0\r\nResolution=2\r\nFullScreen=1\r\nVolume=8\r\nMusic=6\r\n"
              "Language=\r\nWindowWidth=422\r\nWindowHeight=348\r\nWindowMaximized=0\r\n");
    // The table is its first 240 bytes, as a longer file always was, written back.
    ASSERT_EQ(std::filesystem::file_size(program.Folder().File("score.dat")), 240u);
    EXPECT_EQ(program.Folder().ReadFile("score.dat"), std::string(240, '\0'));
}

} // namespace
