// OutputFileTest.cpp -- outputs the player names (--record, --dump-scores, captures):
// a regular or missing file written atomically, a FIFO or character device streamed
// into, anything else refused; a write that fails is an error, never silence. The
// devices are nodes of our own in a temporary folder (that needs root, as CI has); the
// real /dev is never touched. And moving a file between folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "support/TempDir.h"

namespace {

// Linux's memory devices, as nodes of our own: null takes everything, full nothing.
constexpr unsigned MemoryMajor = 1, NullMinor = 3, FullMinor = 7;
// More than a pipe holds, so that a reader that goes away is met while writing.
constexpr size_t OutputBytes = 1 << 20;
constexpr size_t EarlyCloseBytes = 10;

std::string OutputText() {
    std::string text(OutputBytes, '\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 26);
    return text;
}

// A reader at the other end of a FIFO, on its own thread: reads up to Limit bytes, then
// closes it (early, when the writer has more).
class TFifoReader {
public:
    TFifoReader(std::string Path, size_t Limit) : FPath(std::move(Path)) {
        FThread = std::thread([this, Limit] {
            const int fd = open(FPath.c_str(), O_RDONLY | O_CLOEXEC); // waits for a writer
            if (fd < 0) return;
            char buffer[4096];
            ssize_t n = 0;
            while (FRead.size() < Limit &&
                   (n = read(fd, buffer, std::min(sizeof buffer, Limit - FRead.size()))) > 0)
                FRead.append(buffer, size_t(n));
            close(fd);
        });
    }
    ~TFifoReader() {
        if (FThread.joinable()) Finish();
    }
    TFifoReader(const TFifoReader&) = delete;
    TFifoReader& operator=(const TFifoReader&) = delete;

    // What was read, once the writer is done. A reader still waiting for a writer (the
    // one tested never came) is let go by one that closes at once.
    const std::string& Finish() {
        const int fd = open(FPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
        FThread.join();
        return FRead;
    }

private:
    std::string FPath;
    std::string FRead;
    std::thread FThread;
};

void WriteText(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

struct TOutputCase {
    const char* Name;
    bool NeedsRoot;
    // Makes what stands at Path.
    std::function<void(const std::string& Path)> Make;
    enum { Written, Streamed, StreamedEarlyClose, Swallowed, Refused } Outcome;
    const char* Why; // what the message says, for a failure
};

void PrintTo(const TOutputCase& c, std::ostream* os) {
    *os << c.Name;
}

void MakeNode(const std::string& Path, unsigned Minor) {
    ASSERT_EQ(mknod(Path.c_str(), S_IFCHR | 0666, makedev(MemoryMajor, Minor)), 0);
}

const TOutputCase OutputCases[] = {
    {"Regular", false,
     [](const std::string& Path) {
         WriteText(Path, "an older recording");
         chmod(Path.c_str(), 0604);
     },
     TOutputCase::Written, nullptr},
    {"Missing", false, [](const std::string&) {}, TOutputCase::Written, nullptr},
    {"FifoWithAReader", false,
     [](const std::string& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0); },
     TOutputCase::Streamed, nullptr},
    {"FifoClosedEarly", false,
     [](const std::string& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0); },
     TOutputCase::StreamedEarlyClose, "Broken pipe"},
    {"NullDevice", true, [](const std::string& Path) { MakeNode(Path, NullMinor); },
     TOutputCase::Swallowed, nullptr},
    {"FullDevice", true, [](const std::string& Path) { MakeNode(Path, FullMinor); },
     TOutputCase::Swallowed, "No space left on device"},
    {"Folder", false, [](const std::string& Path) { ASSERT_EQ(mkdir(Path.c_str(), 0700), 0); },
     TOutputCase::Refused, "a folder"},
};

class OutputFile : public ::testing::TestWithParam<TOutputCase> {};

TEST_P(OutputFile, IsWrittenByItsKind) {
    const TOutputCase& c = GetParam();
    if (c.NeedsRoot && geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
    TTempDir dir;
    const std::string path = dir.File("out");
    c.Make(path);
    struct stat before {};
    const bool existed = lstat(path.c_str(), &before) == 0;
    if (S_ISCHR(before.st_mode)) {
        // A temporary folder on a file system mounted "nodev" opens no device.
        const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) GTEST_SKIP() << "device nodes do not open in " << dir.Path();
        close(fd);
    }
    std::unique_ptr<TFifoReader> reader;
    if (c.Outcome == TOutputCase::Streamed)
        reader = std::make_unique<TFifoReader>(path, OutputBytes);
    if (c.Outcome == TOutputCase::StreamedEarlyClose)
        reader = std::make_unique<TFifoReader>(path, EarlyCloseBytes);

    const std::string text = OutputText();
    std::string error;
    try {
        WriteOutputFile(path, std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const EFileError& e) {
        error = e.what();
    }
    if (c.Why) {
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.Why), std::string::npos) << error;
    } else {
        EXPECT_EQ(error, "");
    }
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    switch (c.Outcome) {
    case TOutputCase::Written:
        EXPECT_TRUE(S_ISREG(after.st_mode));
        EXPECT_EQ(dir.ReadFile("out"), text);
        if (existed) {
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        }
        break;
    case TOutputCase::Streamed:
        EXPECT_EQ(reader->Finish(), text);
        break;
    case TOutputCase::StreamedEarlyClose:
        EXPECT_EQ(reader->Finish(), text.substr(0, EarlyCloseBytes));
        break;
    case TOutputCase::Swallowed:
    case TOutputCase::Refused:
        break;
    }
    if (c.Outcome != TOutputCase::Written) {
        // The node itself is still there, as it was: nothing renamed over it.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    // No temporary left behind, whatever happened.
    EXPECT_EQ(ListDirectory(dir.Path(), "out?*").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, OutputFile, ::testing::ValuesIn(OutputCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(MoveFileTo, MovesOnceKeepingBytesAndModeAndNeverReplaces) {
    TTempDir dir;
    const std::string from = dir.WriteFile("data/peli.ini", "[Settings]\r\nInvMouse=1\r\n");
    chmod(from.c_str(), 0600);
    dir.MakeFolder("config");
    MoveFileTo(from, dir.File("config/peli.ini"), 1 << 16);
    EXPECT_EQ(dir.ReadFile("config/peli.ini"), "[Settings]\r\nInvMouse=1\r\n");
    EXPECT_FALSE(FileExists(from));
    struct stat info;
    ASSERT_EQ(stat(dir.File("config/peli.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // One there already is never replaced; the original stays.
    dir.WriteFile("data/peli.ini", "older");
    EXPECT_THROW(MoveFileTo(from, dir.File("config/peli.ini"), 1 << 16), EFileError);
    EXPECT_EQ(dir.ReadFile("data/peli.ini"), "older");
    EXPECT_EQ(dir.ReadFile("config/peli.ini"), "[Settings]\r\nInvMouse=1\r\n");
}

} // namespace
