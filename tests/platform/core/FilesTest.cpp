// FilesTest.cpp -- pattern listing, path pieces, whole-file reading and atomic writing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> Names(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    for (const TDirEntry& e : ListDirectory(folder, pattern))
        names.push_back(e.Name);
    std::sort(names.begin(), names.end());
    return names;
}

struct TPatternCase {
    const char* pattern;
    std::vector<std::string> names; // sorted
};

void PrintTo(const TPatternCase& c, std::ostream* os) {
    *os << '"' << c.pattern << '"';
}

class ListDirectoryTest : public testing::TestWithParam<TPatternCase> {
protected:
    static void SetUpTestSuite() {
        Dir = new TTempDir;
        for (const char* name : {"Sheet1.BMP", "sheet22.bmp", "readme", "a[1].txt", "x.bmpx"})
            Dir->WriteFile(name, "");
        Dir->MakeFolder("Sub.bmp");
    }
    static void TearDownTestSuite() {
        delete Dir;
        Dir = nullptr;
    }
    static TTempDir* Dir;
};
TTempDir* ListDirectoryTest::Dir = nullptr;

TEST_P(ListDirectoryTest, MatchesWithoutRegardToCase) {
    EXPECT_EQ(Names(Dir->Path(), GetParam().pattern), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ListDirectoryTest,
    testing::Values(TPatternCase{"*.bmp", {"Sheet1.BMP", "Sub.bmp", "sheet22.bmp"}},
                    TPatternCase{"SHEET?.bmp", {"Sheet1.BMP"}},
                    TPatternCase{"sheet*", {"Sheet1.BMP", "sheet22.bmp"}},
                    TPatternCase{"a[1].TXT", {"a[1].txt"}},
                    TPatternCase{"*",
                                 {".", "..", "Sheet1.BMP", "Sub.bmp", "a[1].txt", "readme",
                                  "sheet22.bmp", "x.bmpx"}},
                    // "*.*" lists names without a dot too, as on the class library's platform.
                    TPatternCase{"*.*",
                                 {".", "..", "Sheet1.BMP", "Sub.bmp", "a[1].txt", "readme",
                                  "sheet22.bmp", "x.bmpx"}},
                    TPatternCase{"nothing*", {}}));

TEST(ListDirectory, MarksFoldersAndGivesNothingForAMissingFolder) {
    TTempDir dir;
    dir.MakeFolder("f");
    dir.WriteFile("g", "");
    for (const TDirEntry& e : ListDirectory(dir.Path().substr(0, dir.Path().size() - 1), "?"))
        EXPECT_EQ(e.IsFolder, e.Name != "g") << e.Name; // "." is listed too
    EXPECT_TRUE(ListDirectory(dir.File("missing"), "*").empty());
}

TEST(FileTests, TellFilesFromFolders) {
    TTempDir dir;
    dir.WriteFile("file", "");
    EXPECT_TRUE(FileExists(dir.File("file")));
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(dir.File("missing")));
    EXPECT_TRUE(DirectoryExists(dir.Path()));
    EXPECT_FALSE(DirectoryExists(dir.File("file")));
}

TEST(PathPieces, SplitAtTheLastSeparator) {
    EXPECT_EQ(ExtractFilePath("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(ExtractFilePath("c.txt"), "");
    EXPECT_EQ(ExtractFileName("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(ExtractFileName("c.txt"), "c.txt");
    EXPECT_EQ(ExtractFileExt("/a/b/c.tar.BMP"), ".BMP");
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    EXPECT_EQ(LowerCase("PiCTURE.BMP \xC4"), "picture.bmp \xC4");
}

TEST(ExeFileName, IsAnAbsolutePathToAFile) {
    const std::string exe = ExeFileName();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe[0], '/');
    EXPECT_TRUE(FileExists(exe));
}

TEST(ReadFileBytes, ReadsEveryByteAndNamesAMissingFile) {
    TTempDir dir;
    const std::string bytes("a\0\xFF\r\n", 5);
    dir.WriteFile("data", bytes);
    const std::vector<uint8_t> read = ReadFileBytes(dir.File("data"));
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
    try {
        ReadFileBytes(dir.File("missing.dat"));
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(dir.File("missing.dat")), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(ReadFileBytes(dir.Path()), EFileError);
}

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNoTemporary) {
    TTempDir dir;
    dir.WriteFile("score.dat", "old contents, longer than the new");
    WriteFileAtomic(dir.File("score.dat"), {'n', 'e', 'w'});
    EXPECT_EQ(dir.ReadFile("score.dat"), "new");
    WriteFileAtomic(dir.File("created"), {});
    EXPECT_TRUE(FileExists(dir.File("created")));
    EXPECT_EQ(Names(dir.Path(), "*"),
              (std::vector<std::string>{".", "..", "created", "score.dat"}));
}

TEST(WriteFileAtomic, FailureNamesTheFile) {
    TTempDir dir;
    const std::string path = dir.File("no/such/folder/peli.ini");
    try {
        WriteFileAtomic(path, {'x'});
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // Renaming over a folder fails after the temporary was written; it is removed again.
    dir.MakeFolder("taken");
    dir.WriteFile("taken/inside", "");
    EXPECT_THROW(WriteFileAtomic(dir.File("taken"), {'x'}), EFileError);
    EXPECT_EQ(Names(dir.Path(), "*"), (std::vector<std::string>{".", "..", "taken"}));
}

} // namespace
