// NamedOutputsTest.cpp -- the real program writing the outputs named on its command line
// (--dump-scores, --record, --capture-at) into what stands there: a FIFO a program reads,
// a null or full device, a folder. What cannot be written ends the run with status 1 and
// a message naming the file; nothing is renamed over a node. The devices are nodes of our
// own in the program's temporary folder (that needs root, as CI has).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "ProgramCopy.h"

namespace {

// Linux's memory devices: null takes everything, full nothing.
constexpr unsigned MemoryMajor = 1, NullMinor = 3, FullMinor = 7;
constexpr const char* ShortRun = "--windowed --no-sound --frames 5 --clock-step 50 ";

struct TNamedOutputCase {
    const char* Name;
    unsigned DeviceMinor; // 0: no device; "out" is made a FIFO or folder by the option
    const char* Option;   // naming "out"
    int Status;
    const char* Says; // on stderr; nullptr: nothing
};

void PrintTo(const TNamedOutputCase& c, std::ostream* os) {
    *os << c.Name;
}

class NamedOutput : public ::testing::TestWithParam<TNamedOutputCase> {};

TEST_P(NamedOutput, GoesWhereItCanAndFailsLoudlyWhereItCannot) {
    const TNamedOutputCase& c = GetParam();
    if (geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
    const TProgramCopy program;
    const std::string out = program.Folder().File("out");
    if (std::string(c.Option).find("capture") != std::string::npos) {
        ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    } else {
        ASSERT_EQ(mknod(out.c_str(), S_IFCHR | 0666, makedev(MemoryMajor, c.DeviceMinor)), 0);
        const int fd = open(out.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) GTEST_SKIP() << "device nodes do not open in " << program.Folder().Path();
        close(fd);
    }
    struct stat before;
    ASSERT_EQ(lstat(out.c_str(), &before), 0);
    EXPECT_EQ(program.Run(std::string(ShortRun) + c.Option + " 2>err.txt"), c.Status);
    const std::string said = program.Folder().ReadFile("err.txt");
    if (c.Says) {
        EXPECT_NE(said.find("\"out\""), std::string::npos) << said;
        EXPECT_NE(said.find(c.Says), std::string::npos) << said;
    } else {
        EXPECT_EQ(said, "");
    }
    struct stat after;
    ASSERT_EQ(lstat(out.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, NamedOutput,
    ::testing::Values(TNamedOutputCase{"RecordIntoNull", NullMinor, "--record out", 0, nullptr},
                      TNamedOutputCase{"DumpIntoFull", FullMinor, "--dump-scores out", 1,
                                       "No space left on device"},
                      TNamedOutputCase{"CaptureIntoAFolder", 0, "--capture-at 2:out", 1,
                                       "a folder"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(NamedOutputFifo, ScoresDumpedIntoItReachItsReader) {
    const TProgramCopy program;
    const std::string fifo = program.Folder().File("scores.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] {
        const int fd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC); // waits for the game
        char buffer[512];
        ssize_t n = 0;
        while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
            read.append(buffer, size_t(n));
        if (fd >= 0) close(fd);
    });
    const int status = program.Run(std::string(ShortRun) + "--dump-scores scores.fifo");
    // A reader still waiting (the game never opened the FIFO) is let go.
    const int release = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (release >= 0) close(release);
    reader.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read.size(), 240u);
    struct stat info;
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

} // namespace
