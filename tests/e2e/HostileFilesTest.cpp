// HostileFilesTest.cpp -- the real program started on files no player would write: a
// terabyte intro (one endless line), settings file and high-score table, all sparse.
// Each is read no further than the game can use, and the game starts, plays its intro
// and ends normally, naming what it cut or set aside. A FIFO in a sound's place and a
// catalogue whose offsets point far past its end are named, and nothing waits or
// crashes on them. Models, the pad database and scripts are refused by their size,
// unread.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ProgramCopy.h"
#include "platform/core/Files.h"
#include "support/SettingLines.h"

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
    EXPECT_EQ(
        program.Folder().ReadFile("peli.ini"),
        "[Settings]\r\nInvMouse=0\r\nResolution=2\r\nFullScreen=1\r\nVolume=8\r\nMusic=6\r\n"
        "Language=\r\nWindowWidth=422\r\nWindowHeight=348\r\nWindowMaximized=0\r\nClassic=0\r\n" +
            LaterSettingLines());
    // The table is its first 240 bytes, as a longer file always was, written back.
    ASSERT_EQ(std::filesystem::file_size(program.Folder().File("score.dat")), 240u);
    EXPECT_EQ(program.Folder().ReadFile("score.dat"), std::string(240, '\0'));
}

// Under LANGUAGE=en, with a FIFO for "thud.ogg" (the sound worker once blocked in its
// open for good, so the game never exited) and every translation of the English
// catalogue moved to offset 0xfffffff0 (gettext's first lookup crashed): the game plays
// and ends normally, Finnish and without the thud, naming both files.
TEST(HostileFiles, AFifoSoundAndADamagedCatalogueAreNamedAndTheGameRunsOn) {
    const TProgramCopy program;
    const std::string thud = program.Folder().File("sounds/thud.ogg");
    ASSERT_EQ(unlink(thud.c_str()), 0);
    ASSERT_EQ(mkfifo(thud.c_str(), 0644), 0);
    const std::string catalogue = "locale/en/LC_MESSAGES/kelvaro.mo";
    std::string mo = program.Folder().ReadFile(catalogue);
    ASSERT_GT(mo.size(), 28u);
    const auto word = [&mo](size_t At) {
        return uint32_t(uint8_t(mo[At])) | uint32_t(uint8_t(mo[At + 1])) << 8 |
               uint32_t(uint8_t(mo[At + 2])) << 16 | uint32_t(uint8_t(mo[At + 3])) << 24;
    };
    for (uint32_t i = 0; i < word(8); ++i)
        mo.replace(word(16) + 8 * i + 4, 4, "\xF0\xFF\xFF\xFF");
    program.Folder().WriteFile(catalogue, mo);

    // Real time enough for the worker to reach every sound before the end.
    ASSERT_EQ(program.Run("--windowed --frames 200 --clock-step 50 2>err.txt", 120,
                          "ALSOFT_DRIVERS=null LANGUAGE=en"),
              0)
        << program.Folder().ReadFile("err.txt");
    const std::string err = program.Folder().ReadFile("err.txt");
    EXPECT_NE(err.find(thud + ": a FIFO (named pipe), not a regular file"), std::string::npos)
        << err;
    EXPECT_NE(
        err.find(program.Folder().File(catalogue) + ": not a usable catalogue: translation 0 ("),
        std::string::npos)
        << err;
    EXPECT_NE(program.Folder().ReadFile("peli.ini").find("[Settings]"), std::string::npos);
}

// Files read whole by nature are refused by their size before a byte is read, the
// message naming the file and the limit: a terabyte level-of-detail model (nothing can
// be played without it: the program ends as the menu's last entry ends it), a pad
// database of 4 GB (the pads keep the layouts SDL knows), a script of 2 GB.
TEST(HostileFiles, HugeModelsPadDatabasesAndScriptsAreRefusedUnread) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    ASSERT_EQ(truncate(folder.WriteFile("objects/Fly1.lod1.w3d", "").c_str(), off_t(1) << 40), 0);
    ASSERT_EQ(truncate(folder.WriteFile("gamecontrollerdb.txt", "").c_str(), off_t(4) << 30), 0);
    ASSERT_EQ(program.Run("--windowed --frames 40 --clock-step 50 --messages-to-stderr "
                          "2>messages.txt",
                          60),
              0);
    const std::string messages = folder.ReadFile("messages.txt");
    EXPECT_NE(messages.find("Cannot read file \"" + folder.File("gamecontrollerdb.txt") +
                            "\": larger than 1048576 bytes"),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find("Cannot read file \"" + folder.File("objects/Fly1.lod1.w3d") +
                            "\": larger than 67108864 bytes"),
              std::string::npos)
        << messages;

    ASSERT_EQ(truncate(folder.WriteFile("script.txt", "").c_str(), off_t(2) << 30), 0);
    EXPECT_EQ(program.Run("--windowed --script script.txt 2>err.txt"), 1);
    EXPECT_EQ(folder.ReadFile("err.txt"),
              "kelvaro: Cannot read file \"script.txt\": larger than 1048576 bytes\n");
}

} // namespace
