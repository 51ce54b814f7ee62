// UserFoldersTest.cpp -- the user's data and pictures folders from the XDG variables and
// the user-dirs file, and the folder tests behind the save-folder rule.
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/sdl/UserFolders.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// Every variable the lookups read, pointed into one temporary home.
class UserFolders : public ::testing::Test {
protected:
    TTempDir Home;
    TScopedEnv HomeVar{"HOME", Home.Path().substr(0, Home.Path().size() - 1)};
    TScopedEnv DataHome{"XDG_DATA_HOME", Home.File("data")};
    TScopedEnv ConfigHome{"XDG_CONFIG_HOME", Home.File("config")};
    TScopedEnv Pictures{"XDG_PICTURES_DIR", std::nullopt};
};

} // namespace

TEST_F(UserFolders, DataFolderIsMadeUnderXdgDataHomeElseUnderHome) {
    EXPECT_EQ(UserDataFolder(), Home.File("data/kelvaro/"));
    EXPECT_TRUE(DirectoryExists(Home.File("data/kelvaro")));
    {
        TScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(UserDataFolder(), Home.File(".local/share/kelvaro/"));
    }
    TScopedEnv noHome("HOME", std::nullopt);
    TScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(UserDataFolder(), "");
}

struct TUserDirsCase {
    const char* Name;
    const char* Text;
    const char* Expected;
};

class UserDirsFile : public ::testing::TestWithParam<TUserDirsCase> {};

TEST_P(UserDirsFile, PicturesEntry) {
    EXPECT_EQ(PicturesDirFromUserDirs(GetParam().Text, "/home/pelaaja"), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UserDirsFile,
    ::testing::Values(TUserDirsCase{"AsWritten",
                                    "# This file is written by xdg-user-dirs-update\n"
                                    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                    "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n",
                                    "/home/pelaaja/Kuvat"},
                      TUserDirsCase{"Absolute", "XDG_PICTURES_DIR=\"/srv/shots\"\r\n",
                                    "/srv/shots"},
                      TUserDirsCase{"EscapedQuote", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"",
                                    "/home/pelaaja/My \"Pics\""},
                      TUserDirsCase{"CommentedOut", "#XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n", ""},
                      TUserDirsCase{"OtherKeysOnly", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
                      TUserDirsCase{"LastLineWins",
                                    "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n",
                                    "/home/pelaaja/B"},
                      TUserDirsCase{"HomeItself", "XDG_PICTURES_DIR=\"$HOME/\"", "/home/pelaaja/"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UserFolders, PicturesFromTheVariableThenTheUserDirsFileThenTheDataFolder) {
    // Nothing names one: the data folder.
    EXPECT_EQ(UserPicturesFolder(), Home.File("data/kelvaro/"));

    // The user-dirs file; a folder it names that does not exist yet is made.
    Home.WriteFile("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n");
    EXPECT_EQ(UserPicturesFolder(), Home.File("Kuvat/"));
    EXPECT_TRUE(DirectoryExists(Home.File("Kuvat")));

    // The file turns the folder off by naming the home folder itself.
    Home.WriteFile("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(UserPicturesFolder(), Home.File("data/kelvaro/"));

    // The variable comes first.
    TScopedEnv pictures("XDG_PICTURES_DIR", Home.File("shots/new"));
    EXPECT_EQ(UserPicturesFolder(), Home.File("shots/new/"));
    EXPECT_TRUE(DirectoryExists(Home.File("shots/new")));
}

TEST_F(UserFolders, PicturesFolderThatCannotBeMadeFallsBackToTheDataFolder) {
    Home.WriteFile("blocker", "a file where a folder should go");
    TScopedEnv pictures("XDG_PICTURES_DIR", Home.File("blocker/shots"));
    EXPECT_EQ(UserPicturesFolder(), Home.File("data/kelvaro/"));
}

TEST(FolderWritable, ExistingFoldersOnly) {
    TTempDir dir;
    EXPECT_TRUE(FolderWritable(dir.Path()));
    EXPECT_FALSE(FolderWritable(dir.File("missing/")));
    EXPECT_FALSE(FolderWritable(dir.WriteFile("file", "x")));
}
