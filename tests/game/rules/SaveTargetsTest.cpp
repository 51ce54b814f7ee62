// SaveTargetsTest.cpp -- what the exit save does to whatever stands where "peli.ini" or
// "score.dat" should be: a regular file of the player's (directly or through a link) is
// replaced keeping its mode; a device, a FIFO, a folder or another user's file is left
// as it was, and the message names the file and why. Device nodes and other owners' files
// are made in a temporary folder, which needs root (as CI runs the tests).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "game/rules/HighScores.h"
#include "game/rules/Settings.h"
#include "platform/core/Files.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"

namespace {

// The user id that owns nothing (nobody).
constexpr uid_t OtherUser = 65534;
// Linux's /dev/zero, as a node of our own.
constexpr unsigned ZeroMajor = 1, ZeroMinor = 5;

std::string DefaultTable() {
    THighScore table[HighScoreCount];
    DefaultHighScores(table);
    const std::vector<uint8_t> bytes = HighScoresToBytes(table);
    return std::string(bytes.begin(), bytes.end());
}

const std::string OldSettings = "[Settings]\r\nInvMouse=1\r\n";

// What a file of that name holds before the save: what the game reads back unchanged.
std::string ContentFor(const std::string& Name) {
    return Name == "peli.ini" ? OldSettings : DefaultTable();
}

struct TSaveTargetCase {
    const char* Name;
    bool NeedsRoot;
    // Makes what stands at Dir + Name (a file name) and returns the path of what the
    // name leads to (the node a save must replace or leave alone).
    std::function<std::string(const TTempDir& Dir, const std::string& Name)> Make;
    const char* Why; // nullptr: replaced; else the reason the message gives
};

void PrintTo(const TSaveTargetCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string LinkTo(const TTempDir& Dir, const std::string& Name, const std::string& Target) {
    EXPECT_EQ(symlink(Target.c_str(), Dir.File(Name).c_str()), 0);
    return Target;
}

const TSaveTargetCase SaveTargets[] = {
    {"Regular", false,
     [](const TTempDir& Dir, const std::string& Name) {
         const std::string path = Dir.WriteFile(Name, ContentFor(Name));
         chmod(path.c_str(), 0640);
         return path;
     },
     nullptr},
    {"LinkToRegular", false,
     [](const TTempDir& Dir, const std::string& Name) {
         const std::string target = Dir.WriteFile("elsewhere/" + Name, ContentFor(Name));
         chmod(target.c_str(), 0600);
         return LinkTo(Dir, Name, target);
     },
     nullptr},
    {"LinkToDevice", true,
     [](const TTempDir& Dir, const std::string& Name) {
         const std::string node = Dir.File("zero-" + Name);
         EXPECT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(ZeroMajor, ZeroMinor)), 0);
         return LinkTo(Dir, Name, node);
     },
     "a character device"},
    {"Fifo", false,
     [](const TTempDir& Dir, const std::string& Name) {
         EXPECT_EQ(mkfifo(Dir.File(Name).c_str(), 0600), 0);
         return Dir.File(Name);
     },
     "a FIFO"},
    {"LinkToAnotherUsersFile", true,
     [](const TTempDir& Dir, const std::string& Name) {
         const std::string theirs = Dir.WriteFile("theirs-" + Name, ContentFor(Name));
         EXPECT_EQ(chown(theirs.c_str(), OtherUser, OtherUser), 0);
         chmod(theirs.c_str(), 0600);
         return LinkTo(Dir, Name, theirs);
     },
     "another user"},
    {"Folder", false,
     [](const TTempDir& Dir, const std::string& Name) { return Dir.MakeFolder(Name); }, "a folder"},
};

class SaveTarget : public ::testing::TestWithParam<TSaveTargetCase> {};

TEST_P(SaveTarget, IsReplacedOnlyWhenItIsARegularFileOfOurs) {
    const TSaveTargetCase& c = GetParam();
    if (c.NeedsRoot && geteuid() != 0)
        GTEST_SKIP() << "making device nodes and other users' files needs root";
    for (const char* name : {"peli.ini", "score.dat"}) {
        SCOPED_TRACE(name);
        TTempDir dir;
        dir.WriteFile("intro.txt", "");
        std::string target = c.Make(dir, name);
        if (!target.empty() && target.back() == '/') target.pop_back();
        struct stat before;
        ASSERT_EQ(lstat(target.c_str(), &before), 0);
        TGameState game;
        TCapturedMessages messages;
        ReadGameFiles(game, dir.Path());
        // The other file is saved as usual: only the one in question is refused.
        messages.Texts.clear();
        WriteGameFiles(game);

        struct stat after;
        ASSERT_EQ(lstat(target.c_str(), &after), 0);
        if (!c.Why) {
            EXPECT_TRUE(messages.Texts.empty()) << messages.Texts[0];
            EXPECT_TRUE(S_ISREG(after.st_mode));
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777) << "the mode is kept";
            const std::string saved = dir.ReadFile(name);
            if (std::string(name) == "peli.ini") {
                EXPECT_EQ(saved.rfind(OldSettings + "Resolution=2\r\n", 0), 0u) << saved;
            } else {
                EXPECT_EQ(saved, DefaultTable());
            }
            continue;
        }
        // Left exactly as it was: the same node, kind, owner, mode and contents.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        if (S_ISREG(before.st_mode)) {
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(dir.ReadFile(target.substr(dir.Path().size())), ContentFor(name));
        }
        ASSERT_EQ(messages.Texts.size(), 1u);
        const std::string& message = messages.Texts[0];
        EXPECT_NE(message.find(dir.File(name)), std::string::npos) << message;
        EXPECT_NE(message.find(c.Why), std::string::npos) << message;
        EXPECT_NE(message.find("left untouched"), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveTarget, ::testing::ValuesIn(SaveTargets),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
