// UserFoldersTest.cpp -- the user's data, settings and pictures folders from the XDG
// variables and the user-dirs file, and the folder tests behind the save-folder rule.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/Files.h"
#include "platform/sdl/UserFolders.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// Every variable the lookups read, pointed into one temporary home.
class UserFolders : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below take their paths from it, and members are
    // built in declaration order and destroyed in reverse, so the folder also outlives the
    // variables that point into it.
    TTempDir Home;
    // Cuts the last character, the trailing slash, so HOME has the usual form without one.
    TScopedEnv HomeVar{"HOME", Home.Path().substr(0, Home.Path().size() - 1)};
    TScopedEnv DataHome{"XDG_DATA_HOME", Home.File("data")};
    TScopedEnv ConfigHome{"XDG_CONFIG_HOME", Home.File("config")};
    // std::nullopt leaves the variable unset, which is a different case from an empty string.
    TScopedEnv Pictures{"XDG_PICTURES_DIR", std::nullopt};
};

} // namespace

// Each XDG variable the game reads, set four ways. The base-directory rules ignore an
// empty or relative value (SDL's preference path took an empty XDG_DATA_HOME for a
// folder: the saves went to the file system's root).
struct TXdgCase {
    const char* Name;
    std::optional<std::string> Value; // "<home>" stands for the temporary home
    const char* Data;                 // expected folders, relative to the home
    const char* Config;
    // The odd column out: an absolute pictures folder is used as it is ("xdg/"), without the
    // kelvaro subfolder the other two get. That subfolder appears here only when the lookup falls
    // back to the data folder.
    const char* Pictures;
};

// The parameter pairs a variable's name with one way of setting it: three variables times four
// cases make twelve tests.
class XdgVariable : public ::testing::TestWithParam<std::tuple<const char*, TXdgCase>> {};

TEST_P(XdgVariable, OnlyAnAbsoluteValueCounts) {
    const char* variable = std::get<0>(GetParam());
    const TXdgCase& c = std::get<1>(GetParam());
    TTempDir home;
    TScopedEnv homeVar{"HOME", home.Path().substr(0, home.Path().size() - 1)};
    // All three start unset, so only the variable under test can change the result.
    TScopedEnv data{"XDG_DATA_HOME", std::nullopt}, config{"XDG_CONFIG_HOME", std::nullopt},
        pictures{"XDG_PICTURES_DIR", std::nullopt};
    std::optional<std::string> value = c.Value;
    // rfind with position 0 is a prefix test, and 6 is the length of "<home>": "<home>xdg" becomes
    // the path of xdg in the temporary home. The cases are built when the tests are registered,
    // before that folder exists, hence the placeholder.
    if (value && value->rfind("<home>", 0) == 0) value = home.File(value->substr(6));
    // Declared after the three above so that it overrides one of them and is undone first.
    TScopedEnv tried{variable, value};
    const std::string name = variable;
    if (name == "XDG_DATA_HOME") {
        EXPECT_EQ(UserDataFolder(), home.File(c.Data));
    }
    if (name == "XDG_CONFIG_HOME") {
        EXPECT_EQ(UserConfigFolder(), home.File(c.Config));
    }
    if (name == "XDG_PICTURES_DIR") {
        EXPECT_EQ(UserPicturesFolder(), home.File(c.Pictures));
    }
    // Nothing made in the working folder.
    EXPECT_FALSE(DirectoryExists("kelvaro"));
    // Where the Relative case's value would lead if it were taken as a path from the working
    // folder.
    EXPECT_FALSE(DirectoryExists("xdg"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, XdgVariable,
    ::testing::Combine(::testing::Values("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"),
                       ::testing::Values(TXdgCase{"Unset", std::nullopt, ".local/share/kelvaro/",
                                                  ".config/kelvaro/", ".local/share/kelvaro/"},
                                         TXdgCase{"Empty", "", ".local/share/kelvaro/",
                                                  ".config/kelvaro/", ".local/share/kelvaro/"},
                                         TXdgCase{"Relative", "xdg", ".local/share/kelvaro/",
                                                  ".config/kelvaro/", ".local/share/kelvaro/"},
                                         TXdgCase{"Absolute", "<home>xdg", "xdg/kelvaro/",
                                                  "xdg/kelvaro/", "xdg/"})),
    [](const auto& info) {
        // Drops "XDG_" and joins the case name: XDG_DATA_HOME with Unset gives DATA_HOME_Unset,
        // then DATAHOMEUnset once the underscores are erased. GoogleTest asks for unique names of
        // plain letters and digits.
        std::string name =
            std::string(std::get<0>(info.param)).substr(4) + "_" + std::get<1>(info.param).Name;
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

TEST_F(UserFolders, WithoutAnAbsoluteHomeThereIsNoUserFolder) {
    // Overrides the fixture's absolute folders, which would otherwise answer before HOME is looked
    // at. One variable is unset and the other empty; both must count as absent.
    TScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    TScopedEnv noConfig("XDG_CONFIG_HOME", "");
    for (const std::optional<std::string>& home :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("home")}) {
        // Tries HOME unset, empty and relative in turn. The answer must be an empty string, not a
        // path relative to the working folder.
        TScopedEnv homeVar("HOME", home);
        EXPECT_EQ(UserDataFolder(), "");
        EXPECT_EQ(UserConfigFolder(), "");
    }
}

TEST_F(UserFolders, MadeFoldersArePrivate) {
    TScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    ASSERT_EQ(UserDataFolder(), Home.File(".local/share/kelvaro/"));
    struct stat info;
    // Works only after the call above, which makes the folder as well as naming it. ASSERT,
    // because info is not filled in when stat fails.
    ASSERT_EQ(stat(Home.File(".local/share/kelvaro").c_str(), &info), 0);
    // 077 selects the group and other permission bits: mode 0700 leaves 0, while 0755 would leave
    // 055 and fail.
    EXPECT_EQ(info.st_mode & 077, 0u);
}

struct TUserDirsCase {
    const char* Name;
    const char* Text;
    // Empty when the text has no live pictures entry.
    const char* Expected;
};

class UserDirsFile : public ::testing::TestWithParam<TUserDirsCase> {};

TEST_P(UserDirsFile, PicturesEntry) {
    // The home folder is passed in, so these cases need no environment or files. An entry naming
    // the home itself comes back as "/home/pelaaja/"; treating that as switched off is left to
    // UserPicturesFolder, tested further down.
    EXPECT_EQ(PicturesDirFromUserDirs(GetParam().Text, "/home/pelaaja"), GetParam().Expected);
}

// The lines vary in their endings too: "\n", "\r\n" and none at all must each give a clean path.
// In EscapedQuote the file holds My \"Pics\" and the backslashes must go.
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

// Climbs from the last resort to the first choice. Each step leaves the lower sources in place, so
// a pass shows that the higher one wins and not merely that it works alone.
TEST_F(UserFolders, PicturesFromTheVariableThenTheUserDirsFileThenTheDataFolder) {
    // Nothing names one: the data folder.
    EXPECT_EQ(UserPicturesFolder(), Home.File("data/kelvaro/"));

    // The user-dirs file; a folder it names that does not exist yet is made.
    Home.WriteFile("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n");
    EXPECT_EQ(UserPicturesFolder(), Home.File("Kuvat/"));
    EXPECT_TRUE(DirectoryExists(Home.File("Kuvat")));

    // The file turns the folder off by naming the home folder itself.
    Home.WriteFile("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    // Also shows that the file is read again on each call, since only its text has changed since
    // the last answer.
    EXPECT_EQ(UserPicturesFolder(), Home.File("data/kelvaro/"));

    // The variable comes first.
    TScopedEnv pictures("XDG_PICTURES_DIR", Home.File("shots/new"));
    // Two levels are missing here, shots and new, so the parent has to be made as well.
    EXPECT_EQ(UserPicturesFolder(), Home.File("shots/new/"));
    EXPECT_TRUE(DirectoryExists(Home.File("shots/new")));
}

TEST_F(UserFolders, PicturesFolderThatCannotBeMadeFallsBackToTheDataFolder) {
    // A regular file in the middle of the path makes creation fail for every user, root included,
    // which permission bits would not.
    Home.WriteFile("blocker", "a file where a folder should go");
    TScopedEnv pictures("XDG_PICTURES_DIR", Home.File("blocker/shots"));
    EXPECT_EQ(UserPicturesFolder(), Home.File("data/kelvaro/"));
}

TEST(FolderWritable, ExistingFoldersOnly) {
    TTempDir dir;
    EXPECT_TRUE(FolderWritable(dir.Path()));
    EXPECT_FALSE(FolderWritable(dir.File("missing/")));
    // WriteFile returns the full path. The file can be written, but it is not a folder.
    EXPECT_FALSE(FolderWritable(dir.WriteFile("file", "x")));
}
