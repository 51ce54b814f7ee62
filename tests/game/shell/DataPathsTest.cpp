// DataPathsTest.cpp -- where the data is read from and the player's files are kept: a
// portable copy (writable or not), an installed copy, a folder without data; a read-only
// install whose files go to a temporary XDG_DATA_HOME; and settings of an earlier
// version moved once to the settings folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/DataPaths.h"
#include "platform/core/Files.h"
#include "platform/sdl/UserFolders.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "world/T3DWorld.h"

namespace {

// Where the data sits in the temporary tree: "<root>/bin/" is the program's folder and
// "<root>/share/kelvaro/" the installed data folder.
enum class TData { None, ProgramFolder, Installed, Both };

struct TPathCase {
    const char* Name;
    TData Layout;
    bool Writable;       // the program's folder may be written to
    bool HasUserData;    // the user's data folder exists
    const char* DataDir; // expected data folder, relative to <root>
    const char* SaveDir; // expected save folder, relative to <root>; "user" for the user's
};

class GamePathRule : public ::testing::TestWithParam<TPathCase> {};

} // namespace

TEST_P(GamePathRule, ChoosesTheFolders) {
    const TPathCase& c = GetParam();
    TTempDir root;
    const std::string bin = root.MakeFolder("bin");
    if (c.Layout == TData::ProgramFolder || c.Layout == TData::Both)
        root.WriteFile("bin/intro.txt", "x");
    if (c.Layout == TData::Installed || c.Layout == TData::Both)
        root.MakeFolder("share/kelvaro/objects");
    int userAsked = 0;
    const TGamePaths paths = ResolveGamePaths(
        bin, {"../share/kelvaro"},
        [&](const std::string& Folder) { return Folder == bin && c.Writable; },
        [&] {
            ++userAsked;
            return c.HasUserData ? root.File("user") : std::string();
        },
        [&] { return c.HasUserData ? root.File("config") : std::string(); });
    EXPECT_EQ(paths.DataDir, root.File(c.DataDir));
    EXPECT_EQ(paths.SaveDir,
              std::string(c.SaveDir) == "user" ? root.File("user/") : root.File(c.SaveDir));
    // The settings go with the saves in a portable copy, else to the settings folder.
    EXPECT_EQ(paths.ConfigDir, paths.SaveDir == bin ? bin : root.File("config/"));
    // A portable copy that keeps its files never makes folders elsewhere.
    if (paths.SaveDir == bin && c.HasUserData) {
        EXPECT_EQ(userAsked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GamePathRule,
    ::testing::Values(
        TPathCase{"PortableCopy", TData::ProgramFolder, true, true, "bin/", "bin/"},
        TPathCase{"ReadOnlyPortableCopy", TData::ProgramFolder, false, true, "bin/", "user"},
        TPathCase{"ReadOnlyWithoutUserFolder", TData::ProgramFolder, false, false, "bin/", "bin/"},
        TPathCase{"Installed", TData::Installed, false, true, "share/kelvaro/", "user"},
        // Even where this user could write into the system's bin folder.
        TPathCase{"InstalledWritable", TData::Installed, true, true, "share/kelvaro/", "user"},
        TPathCase{"ProgramFolderFirst", TData::Both, true, true, "bin/", "bin/"},
        TPathCase{"NoDataAnywhere", TData::None, true, true, "bin/", "bin/"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GamePaths, AbsoluteInstalledDataFolder) {
    TTempDir root;
    const std::string bin = root.MakeFolder("bin");
    root.WriteFile("elsewhere/data/intro.txt", "x");
    const TGamePaths paths = ResolveGamePaths(
        bin, {root.File("elsewhere/data")}, [](const std::string&) { return true; },
        [&] { return root.File("user/"); });
    EXPECT_EQ(paths.DataDir, root.File("elsewhere/data/"));
    EXPECT_EQ(paths.SaveDir, root.File("user/"));
}

TEST(GamePaths, InstalledCopySavesUnderATemporaryXdgDataHome) {
    TTempDir root, home;
    const std::string bin = root.MakeFolder("prefix/bin");
    root.WriteFile("prefix/share/kelvaro/intro.txt", "x");
    TScopedEnv dataHome("XDG_DATA_HOME", home.File("data"));
    const TGamePaths paths =
        ResolveGamePaths(bin, {"../share/kelvaro"}, FolderWritable, UserDataFolder);
    EXPECT_EQ(paths.DataDir, root.File("prefix/share/kelvaro/"));
    EXPECT_EQ(paths.SaveDir, home.File("data/kelvaro/"));
    EXPECT_TRUE(FolderWritable(paths.SaveDir));
}

// A GNU-style tree (bin/, share/kelvaro) and Debian's games layout (games/,
// share/games/kelvaro) each find their data, whichever the build was installed with.
TEST(GamePaths, FindsTheDataInEitherInstallLayout) {
    const struct {
        const char* Bin;
        const char* Data;
    } layouts[] = {{"bin", "share/kelvaro/"}, {"games", "share/games/kelvaro/"}};
    for (const auto& installedWith : {"../share/kelvaro", "../share/games/kelvaro"})
        for (const auto& layout : layouts) {
            SCOPED_TRACE(std::string(installedWith) + " " + layout.Bin);
            TTempDir root;
            const std::string bin = root.MakeFolder(layout.Bin);
            root.WriteFile(std::string(layout.Data) + "intro.txt", "x");
            const TGamePaths paths = ResolveGamePaths(
                bin, {installedWith, "../share/kelvaro", "../share/games/kelvaro"},
                [](const std::string&) { return false; }, [&] { return root.File("user/"); });
            EXPECT_EQ(paths.DataDir, root.File(layout.Data));
            EXPECT_EQ(paths.SaveDir, root.File("user/"));
        }
}

TEST(GamePaths, TheLayoutInstalledWithComesFirst) {
    TTempDir root;
    const std::string bin = root.MakeFolder("bin");
    root.WriteFile("share/kelvaro/intro.txt", "x");
    root.WriteFile("share/games/kelvaro/intro.txt", "x");
    const auto paths = [&](const char* First) {
        return ResolveGamePaths(
                   bin, {First, "../share/kelvaro", "../share/games/kelvaro"},
                   [](const std::string&) { return false; }, [&] { return root.File("user/"); })
            .DataDir;
    };
    EXPECT_EQ(paths("../share/games/kelvaro"), root.File("share/games/kelvaro/"));
    EXPECT_EQ(paths("../share/kelvaro"), root.File("share/kelvaro/"));
}

TEST(GamePaths, DataFolderFeedsTheModelsTextureFolder) {
    const std::string before = TextureFolder;
    UseDataFolder("/opt/kelvaro/share/kelvaro/");
    EXPECT_EQ(TextureFolder, "/opt/kelvaro/share/kelvaro/textures/");
    TextureFolder = before;
}

// "peli.ini" of an earlier version, kept beside "score.dat", moves to the settings
// folder once.
class OldSettings : public ::testing::Test {
protected:
    TGamePaths Paths() const {
        TGamePaths paths;
        paths.SaveDir = Root.MakeFolder("data");
        paths.ConfigDir = Root.File("config/");
        return paths;
    }
    // MoveOldSettings on Paths, with what it said on stderr.
    std::string Move(TGamePaths& Paths) const {
        ::testing::internal::CaptureStderr();
        MoveOldSettings(Paths);
        return ::testing::internal::GetCapturedStderr();
    }
    TTempDir Root;
    const std::string Settings = "[Settings]\r\nInvMouse=1\r\nOwnKey=kept\r\n";
};

TEST_F(OldSettings, MoveOnceKeepingTheirBytesAndSaySo) {
    TGamePaths paths = Paths();
    Root.MakeFolder("config");
    Root.WriteFile("data/peli.ini", Settings);
    const std::string said = Move(paths);
    EXPECT_EQ(Root.ReadFile("config/peli.ini"), Settings);
    EXPECT_FALSE(FileExists(Root.File("data/peli.ini")));
    EXPECT_EQ(paths.ConfigDir, Root.File("config/"));
    EXPECT_NE(said.find(Root.File("data/peli.ini")), std::string::npos) << said;
    EXPECT_NE(said.find(Root.File("config/peli.ini")), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // Once: a later run finds them in place and says nothing; nor is a newer file in the
    // settings folder ever replaced by an old one left in the data folder.
    Root.WriteFile("data/peli.ini", "older");
    EXPECT_EQ(Move(paths), "");
    EXPECT_EQ(Root.ReadFile("config/peli.ini"), Settings);
    EXPECT_EQ(Root.ReadFile("data/peli.ini"), "older");
}

TEST_F(OldSettings, ThatCannotMoveStayWhereTheyAreForTheRun) {
    TGamePaths paths = Paths();
    Root.WriteFile("data/peli.ini", Settings);
    // No settings folder to move them into.
    const std::string said = Move(paths);
    EXPECT_EQ(paths.ConfigDir, paths.SaveDir);
    EXPECT_EQ(Root.ReadFile("data/peli.ini"), Settings);
    EXPECT_NE(said.find(Root.File("data/peli.ini")), std::string::npos) << said;
}

TEST_F(OldSettings, APortableCopyKeepsThemInItsFolder) {
    TGamePaths paths = Paths();
    paths.ConfigDir = paths.SaveDir;
    Root.WriteFile("data/peli.ini", Settings);
    EXPECT_EQ(Move(paths), "");
    EXPECT_EQ(Root.ReadFile("data/peli.ini"), Settings);
}
