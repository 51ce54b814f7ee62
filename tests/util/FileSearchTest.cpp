// FileSearchTest.cpp -- the recursive file search on a real folder tree, the program
// folder and data-name conversion.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/core/Files.h"
#include "support/TempDir.h"
#include "util/FileSearch.h"

namespace {

// Runs the recursive search on real folder trees and checks the two path helpers beside it. The
// search helper presets its result to a marker, which lets a test tell three outcomes apart: a
// path, an empty string after a search without a match, and the untouched marker when no folder
// was named.
std::string Find(const std::string& fileName, const std::string& folder) {
    std::string found = "unchanged";
    FindFileIn(fileName, folder, found);
    return found;
}

class FindFileInTest : public testing::Test {
protected:
    // gtest makes a new fixture for each test, so no test sees files left by another.
    TTempDir Dir;
    // Cuts off the final '/', so each test decides which separator follows.
    std::string Root() const { return Dir.Path().substr(0, Dir.Path().size() - 1); }
};

TEST_F(FindFileInTest, PrefersTheFolderItselfAndIgnoresCase) {
    Dir.WriteFile("Sub/Picture.BMP", "sub");
    Dir.WriteFile("Picture.Bmp", "top");
    // The result carries the name as it is spelled on disk, not as it was asked for.
    EXPECT_EQ(Find("picture.bmp", Root()), Dir.File("Picture.Bmp"));
}

TEST_F(FindFileInTest, TrailingSeparatorMakesNoDifference) {
    Dir.WriteFile("a/b/pic.bmp", "");
    const std::string expected = Dir.File("a/b/pic.bmp");
    for (const std::string& folder : {Root(), Root() + "/", Root() + "\\"})
        EXPECT_EQ(Find("pic.bmp", folder), expected) << folder;
}

TEST_F(FindFileInTest, SearchesEachSubFolderCompletelyBeforeTheNext) {
    Dir.WriteFile("one/deep/pic.bmp", "");
    Dir.WriteFile("two/pic.bmp", "");
    // Sub-folders come in listing order; the first one is searched to the bottom first.
    std::string first;
    // Listing order depends on the file system, so the expectation is taken from a listing too. If
    // "one" comes first, its deep file wins although two/pic.bmp lies nearer the top.
    for (const TDirEntry& e : ListDirectory(Dir.Path(), "*"))
        if (e.Name == "one" || e.Name == "two") {
            first = e.Name;
            break;
        }
    const std::string expected = first == "one" ? "one/deep/pic.bmp" : "two/pic.bmp";
    EXPECT_EQ(Find("pic.bmp", Root()), Dir.File(expected));
}

TEST_F(FindFileInTest, FolderWithTheNameIsNoMatch) {
    Dir.MakeFolder("pic.bmp");
    EXPECT_EQ(Find("pic.bmp", Root()), "");
    // The folder is no match itself, but it is still searched.
    Dir.WriteFile("pic.bmp/pic.bmp", "");
    EXPECT_EQ(Find("pic.bmp", Root()), Dir.File("pic.bmp/pic.bmp"));
}

TEST_F(FindFileInTest, WildcardsMatch) {
    Dir.WriteFile("x/sheet01.bmp", "");
    EXPECT_EQ(Find("SHEET??.*", Root()), Dir.File("x/sheet01.bmp"));
}

TEST_F(FindFileInTest, EmptyFolderLeavesFoundAloneAndNoMatchClearsIt) {
    EXPECT_EQ(Find("pic.bmp", ""), "unchanged");
    EXPECT_EQ(Find("pic.bmp", Root()), "");
    // A named folder that does not exist counts as a search without a match, unlike the empty
    // name.
    EXPECT_EQ(Find("pic.bmp", Dir.File("missing")), "");
}

TEST_F(FindFileInTest, LinkBackToAnOuterFolderEndsTheSearch) {
    Dir.MakeFolder("a");
    // The link leads from a/loop back to the root, so following it without a check would go round
    // and round.
    ASSERT_EQ(symlink(Dir.Path().c_str(), Dir.File("a/loop").c_str()), 0);
    EXPECT_EQ(Find("pic.bmp", Root()), "");
    // The loop must not keep the search from reaching a folder beside it.
    Dir.WriteFile("b/pic.bmp", "");
    EXPECT_EQ(Find("pic.bmp", Root()), Dir.File("b/pic.bmp"));
}

TEST(ExeFolder, IsTheTestProgramsFolder) {
    const std::string folder = ExeFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(DirectoryExists(folder));
    // Ties this test to a program called test_util; renaming the target means changing this line.
    EXPECT_TRUE(FileExists(folder + "test_util"));
}

TEST(NativePath, TurnsBackslashesIntoSlashes) {
    EXPECT_EQ(NativePath("textures\\laser.jpg"), "textures/laser.jpg");
    EXPECT_EQ(NativePath("objects\\sub\\"), "objects/sub/");
    EXPECT_EQ(NativePath("plain.w3d"), "plain.w3d");
}

} // namespace
