// FilesTest.cpp -- pattern listing, path pieces, whole-file and bounded reading, atomic
// writing (through symbolic links, leaving nothing behind when killed), and keeping
// damaged files aside.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "support/TempDir.h"

namespace {

// Directory order is unspecified, so the names are sorted by byte value before they are compared:
// "." comes first and capitals precede small letters. Expected lists must be written in that
// order, as in "Sheet1.BMP", "Sub.bmp", "sheet22.bmp".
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

// GoogleTest finds this by argument-dependent lookup and shows the pattern as the parameter;
// without it the raw bytes of the struct would be printed.
void PrintTo(const TPatternCase& c, std::ostream* os) {
    *os << '"' << c.pattern << '"';
}

class ListDirectoryTest : public testing::TestWithParam<TPatternCase> {
protected:
    // One folder serves all the patterns, since the cases only list it; a case that changed it
    // would affect those after it.
    static void SetUpTestSuite() {
        Dir = new TTempDir;
        for (const char* name : {"Sheet1.BMP", "sheet22.bmp", "readme", "a[1].txt", "x.bmpx"})
            Dir->WriteFile(name, "");
        // A folder whose name fits "*.bmp", so the listing has to give folders as well as files.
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

// A pattern must cover the whole name: "*.bmp" leaves out x.bmpx, and "?" stands for exactly one
// character, so "SHEET?.bmp" takes Sheet1.BMP but not sheet22.bmp. Brackets are plain characters
// here, not a character set as in a shell.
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
    // The pattern "?" picks the one-character names ".", "f" and "g" but not "..", so everything
    // except g has to be marked as a folder.
    for (const TDirEntry& e : ListDirectory(dir.Path().substr(0, dir.Path().size() - 1), "?"))
        EXPECT_EQ(e.IsFolder, e.Name != "g") << e.Name; // "." is listed too
    // A missing folder gives an empty list, not an exception.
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
    // Only the last dot counts, and the extension keeps its dot and its case.
    EXPECT_EQ(ExtractFileExt("/a/b/c.tar.BMP"), ".BMP");
    // The dot belongs to the folder, so the file name c has no extension.
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    // Only ASCII letters are lowered; the byte 0xC4 passes unchanged, whatever letter an encoding
    // would make of it.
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
    // The length is given because a string built from the literal alone would end at the zero
    // byte. The carriage return and line feed must survive too, which a text-mode conversion could
    // break.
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

// Anything but a regular file is refused by name and kind, before it is opened: a FIFO
// without a writer must not make the reader wait, a device must not be read.
TEST(ReadFileBytes, RefusesWhatIsNoRegularFileSayingWhatItIs) {
    TTempDir dir;
    dir.MakeFolder("folder");
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // Without root the device node cannot be made: the loop passes over that case and the test is
    // marked as skipped at its end, after the other kinds were checked.
    const bool root = geteuid() == 0;
    // A private /dev/zero; only root may make device nodes.
    if (root) {
        ASSERT_EQ(mknod(dir.File("zero").c_str(), S_IFCHR | 0600, makedev(1, 5)), 0);
    }
    const struct {
        const char* Name;
        const char* Kind;
    } cases[] = {
        {"folder", "a folder"}, {"fifo", "a FIFO (named pipe)"}, {"zero", "a character device"}};
    for (const auto& c : cases) {
        if (!root && std::string(c.Name) == "zero") continue;
        const std::string path = dir.File(c.Name);
        EXPECT_TRUE(EntryExists(path));
        const std::string expected =
            "Cannot read file \"" + path + "\": " + c.Kind + ", not a regular file";
        // The three readers must refuse with the same message, so each path goes through all of
        // them.
        for (int reader = 0; reader < 3; ++reader) {
            try {
                uint64_t size = 0;
                bool more = false;
                if (reader == 0) ReadFileBytes(path);
                if (reader == 1) ReadFileHead(path, 12, &more);
                if (reader == 2) ReadFileTail(path, 12, size);
                // FAIL would return from the test here; ADD_FAILURE records the failure and lets
                // the remaining readers and kinds run.
                ADD_FAILURE() << c.Name << " read by reader " << reader;
            } catch (const EFileError& e) {
                EXPECT_EQ(e.what(), expected);
            }
        }
    }
    EXPECT_FALSE(EntryExists(dir.File("missing")));
    if (!root) GTEST_SKIP() << "the character device case needs root (mknod)";
}

TEST(ReadFileTail, GivesTheLastBytesAndTheSize) {
    TTempDir dir;
    const std::string path = dir.WriteFile("demo", "0123456789");
    uint64_t size = 0;
    EXPECT_EQ(ReadFileTail(path, 3, size), (std::vector<uint8_t>{'7', '8', '9'}));
    EXPECT_EQ(size, 10u);
    // Asking for more than the file holds gives the whole file, here 10 bytes for a request of
    // 100.
    EXPECT_EQ(ReadFileTail(path, 100, size).size(), 10u);
    // Growing the file to 2^40 bytes leaves a hole that reads as zeros. The size no longer fits in
    // 32 bits, and reading the tail must not mean reading everything before it.
    ASSERT_EQ(truncate(path.c_str(), off_t(1) << 40), 0);
    EXPECT_EQ(ReadFileTail(path, 4, size), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(size, uint64_t(1) << 40);
}

TEST(SaveFileAtomic, ReplacesTheFileAndLeavesNoTemporary) {
    TTempDir dir;
    // The old contents are longer, so writing over them in place without cutting the file would
    // leave their end behind "new".
    dir.WriteFile("score.dat", "old contents, longer than the new");
    SaveFileAtomic(dir.File("score.dat"), {'n', 'e', 'w'});
    EXPECT_EQ(dir.ReadFile("score.dat"), "new");
    // Saving no bytes still creates the file.
    SaveFileAtomic(dir.File("created"), {});
    EXPECT_TRUE(FileExists(dir.File("created")));
    EXPECT_EQ(Names(dir.Path(), "*"),
              (std::vector<std::string>{".", "..", "created", "score.dat"}));
}

TEST(SaveFileAtomic, FailureNamesTheFile) {
    TTempDir dir;
    const std::string path = dir.File("no/such/folder/peli.ini");
    try {
        SaveFileAtomic(path, {'x'});
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // Renaming over a folder fails after the temporary was written; it is removed again.
    dir.MakeFolder("taken");
    dir.WriteFile("taken/inside", "");
    // The listing afterwards covers only the top folder, where a leftover temporary would show up
    // next to "taken".
    EXPECT_THROW(SaveFileAtomic(dir.File("taken"), {'x'}), EFileError);
    EXPECT_EQ(Names(dir.Path(), "*"), (std::vector<std::string>{".", "..", "taken"}));
}

TEST(ReadFileBytes, AHugeSparseFileCostsOnlyWhatIsRead) {
    TTempDir dir;
    const std::string path = dir.WriteFile("score.dat", "");
    ASSERT_EQ(truncate(path.c_str(), off_t(1) << 40), 0); // a terabyte of nothing
    bool more = false;
    EXPECT_EQ(ReadFileHead(path, 240, &more), std::vector<uint8_t>(240, 0));
    EXPECT_TRUE(more);
    try {
        // The limit of 1 << 20 is the 1048576 named in the message; the file is 2^20 times as
        // large and must be refused, not loaded.
        ReadFileBytes(path, 1 << 20);
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("larger than 1048576 bytes"), std::string::npos);
    }
    dir.WriteFile("short", "abc");
    // The flag is still true from the long file, so this also shows that it is cleared when the
    // file ends before the 240 bytes asked for.
    EXPECT_EQ(ReadFileHead(dir.File("short"), 240, &more), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_FALSE(more);
}

TEST(SaveFileAtomic, ReplacesTheTargetOfASymbolicLink) {
    TTempDir dir;
    dir.MakeFolder("real");
    dir.WriteFile("real/peli.ini", "old");
    // A relative target is resolved from the folder holding the link, not from the working
    // directory. Together the links form a chain, peli.ini to link1 to real/peli.ini, which the
    // save must follow to its end.
    ASSERT_EQ(symlink("real/peli.ini", dir.File("link1").c_str()), 0); // relative
    ASSERT_EQ(symlink(dir.File("link1").c_str(), dir.File("peli.ini").c_str()), 0);
    SaveFileAtomic(dir.File("peli.ini"), {'n', 'e', 'w'});
    struct stat info;
    // lstat describes the link itself; stat would follow it and could not tell whether the save
    // had replaced the link with a regular file.
    ASSERT_EQ(lstat(dir.File("peli.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(dir.ReadFile("real/peli.ini"), "new");
    EXPECT_EQ(Names(dir.File("real"), "*"), (std::vector<std::string>{".", "..", "peli.ini"}));
}

TEST(SaveFileAtomic, AKillWhileSavingLeavesNoTemporaryAfterTheNextStart) {
    TTempDir dir;
    // Eight megabytes make each save long enough that a kill is likely to land in the middle of
    // one.
    const std::vector<uint8_t> big(8 << 20, 'x');
    // The counter hides the function of the same name, which is why the call below is written
    // ::kill.
    for (int kill = 0; kill < 3; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves in an endless loop and leaves it by being killed, so it does not run on
        // into the rest of the test.
        if (child == 0) {
            for (;;)
                SaveFileAtomic(dir.File("score.dat"), big);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        ::kill(child, SIGKILL);
        // Until it is waited for, a killed child remains as a zombie and keeps its process number,
        // so it could still pass for a running process when the temporaries are cleaned up.
        waitpid(child, nullptr, 0);
    }
    // The unnamed file has a name only between its link and the rename: a kill in those
    // microseconds (about one in a hundred here) leaves it, for the next start to remove.
    RemoveStaleTemporaries(dir.File("score.dat"));
    const std::vector<std::string> names = Names(dir.Path(), "*");
    // An upper bound, because score.dat itself is absent if every kill came before a first save
    // was complete.
    EXPECT_LE(names.size(), 3u) << names.back(); // ".", ".." and at most score.dat
}

TEST(RemoveStaleTemporaries, RemovesThoseOfProcessesThatAreGone) {
    TTempDir dir;
    const pid_t gone = fork();
    // _exit ends the child at once, without running the exit handlers or flushing the output
    // buffers it inherited from the test program.
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string mine = std::to_string(getpid()), dead = std::to_string(gone);
    // Just the two peli.ini temporaries with the dead process number may go. The others stay for
    // one reason each: their process is still running, "X" is no process number, or they belong to
    // score.dat.
    for (const std::string& name : std::vector<std::string>{
             "peli.ini", "peli.ini.tmp" + dead + "-0", "peli.ini.tmp" + dead + "-17",
             "peli.ini.tmp" + mine + "-2", "peli.ini.tmpX-1", "score.dat.tmp" + dead + "-0"})
        dir.WriteFile(name, "x");
    RemoveStaleTemporaries(dir.File("peli.ini"));
    EXPECT_EQ(Names(dir.Path(), "*"),
              (std::vector<std::string>{".", "..", "peli.ini", "peli.ini.tmp" + mine + "-2",
                                        "peli.ini.tmpX-1", "score.dat.tmp" + dead + "-0"}));
}

TEST(MoveAside, KeepsEveryDamagedFileUnderAFreeName) {
    TTempDir dir;
    dir.WriteFile("score.dat.bad", "first");
    dir.WriteFile("score.dat", "second");
    // The plain .bad name is taken, so a number is added, and the next call finds .bad.1 taken as
    // well and goes on to .bad.2. The contents checked below show that no earlier file was
    // overwritten.
    EXPECT_EQ(MoveAside(dir.File("score.dat")), dir.File("score.dat.bad.1"));
    dir.WriteFile("score.dat", "third");
    EXPECT_EQ(MoveAside(dir.File("score.dat")), dir.File("score.dat.bad.2"));
    EXPECT_EQ(dir.ReadFile("score.dat.bad"), "first");
    EXPECT_EQ(dir.ReadFile("score.dat.bad.1"), "second");
    EXPECT_EQ(dir.ReadFile("score.dat.bad.2"), "third");
    EXPECT_FALSE(FileExists(dir.File("score.dat")));
    EXPECT_EQ(MoveAside(dir.File("score.dat")), ""); // nothing there to move
}

} // namespace
