// CommandLineStreamsTest.cpp -- the program's command line as a shell sees it: --help on
// stdout with status 0, --version likewise, and an unknown option on stderr with status
// 2, the game never starting for any of them; a capture asked for and never taken.
#include <gtest/gtest.h>

#include <string>

#include "ProgramCopy.h"

namespace {

struct TStreamCase {
    const char* Name;
    const char* Options;
    int Status;
    const char* Stdout; // how stdout starts; null: empty
    const char* Stderr; // what stderr holds; null: empty
};

class CommandLineStreams : public ::testing::TestWithParam<TStreamCase> {};

TEST_P(CommandLineStreams, GoWhereAShellExpectsThem) {
    const TStreamCase& c = GetParam();
    const TProgramCopy program;
    EXPECT_EQ(program.Run(std::string(c.Options) + " >out.txt 2>err.txt", 20), c.Status);
    const std::string out = program.Folder().ReadFile("out.txt");
    const std::string err = program.Folder().ReadFile("err.txt");
    if (c.Stdout)
        EXPECT_EQ(out.rfind(c.Stdout, 0), 0u) << out;
    else
        EXPECT_EQ(out, "");
    EXPECT_EQ(err, c.Stderr ? c.Stderr : "");
    EXPECT_EQ(program.Folder().ReadFile("peli.ini"), "") << "the game started";
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineStreams,
    ::testing::Values(TStreamCase{"Help", "--help", 0, "Usage: kelvaro [OPTION]...\n", nullptr},
                      TStreamCase{"Version", "--version", 0, "kelvaro ", nullptr},
                      TStreamCase{"ShortHelp", "-h", 0, "Usage: kelvaro [OPTION]...\n", nullptr},
                      TStreamCase{"ShortVersion", "-V", 0, "kelvaro ", nullptr},
                      TStreamCase{"Unknown", "--windowed --colour", 2, nullptr,
                                  "kelvaro: unknown option '--colour'\n"
                                  "Try 'kelvaro --help' for more information.\n"},
                      // An empty name is no file: an error, not an option left out.
                      TStreamCase{"EmptyDumpScores", "--windowed --frames 5 --dump-scores ''", 2,
                                  nullptr,
                                  "kelvaro: --dump-scores: the file name is empty\n"
                                  "Try 'kelvaro --help' for more information.\n"},
                      TStreamCase{"EmptyScript", "--windowed --frames 5 --script ''", 2, nullptr,
                                  "kelvaro: --script: the file name is empty\n"
                                  "Try 'kelvaro --help' for more information.\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A capture that never happened (the run ended before its frame) fails the run, naming
// it; the captures that were taken are there.
TEST(CommandLine, ACaptureNeverTakenIsAnErrorAtTheEnd) {
    const TProgramCopy program;
    EXPECT_EQ(program.Run("--windowed --frames 60 --clock-step 50 --messages-to-stderr "
                          "--capture-at 30:taken.png "
                          "--capture-at 4000000000:late.png 2>err.txt"),
              1);
    EXPECT_EQ(program.Folder().ReadFile("err.txt"),
              "kelvaro: --capture-at 4000000000:late.png: no capture was taken (the run ended "
              "after 60 frames)\n");
    EXPECT_NE(program.Folder().ReadFile("taken.png"), "");
    EXPECT_EQ(program.Folder().ReadFile("late.png"), "");
}

} // namespace
