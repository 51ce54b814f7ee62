// CommandLineTest.cpp -- the command line: every option read into its field, --help and
// --version over everything else, and errors that name the wrong option; --help lists
// one line per option with the test options under their own heading.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game/shell/CommandLine.h"

namespace {

// Hands the vector to ParseCommandLine as a count and a pointer. Element 0 is already the first
// option, not a program name, and no null pointer follows the last one as it does in argv, so the
// parser has to stop by the count. The "MissingValue" case, where "--frames" comes last, depends
// on that.
TParsedCommandLine Parse(const std::vector<const char*>& Arguments) {
    return ParseCommandLine(int(Arguments.size()), Arguments.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const TParsedCommandLine parsed =
        Parse({"--windowed", "--no-sound", "--frames", "30", "--script", "s.txt", "--clock-step",
               "50", "--capture-at", "12:a.png", "--capture-at", "12:b.png", "--seed", "7",
               "--messages-to-stderr", "--dump-scores", "d.dat", "--record", "g.kdm"});
    // Stops the test here on a failed parse and prints its message, so the field checks below
    // don't pile up failures from one bad option.
    ASSERT_EQ(parsed.Command, TCommand::Run) << parsed.Error;
    const TOptions& o = parsed.Options;
    EXPECT_EQ(o.View, TViewOption::Windowed);
    EXPECT_FALSE(o.Sound);
    EXPECT_EQ(o.FrameLimit, 30);
    EXPECT_EQ(o.ScriptFile, "s.txt");
    EXPECT_EQ(o.ClockStep, 50);
    // Both captures of frame 12 must survive: a container with one entry per frame would count 1
    // here.
    EXPECT_EQ(o.Captures.count(12), 2u);
    EXPECT_EQ(o.Seed, 7);
    EXPECT_TRUE(o.MessagesToStderr);
    EXPECT_EQ(o.DumpScores, "d.dat");
    // The single option --record fills three fields: the flag, the mode and the file name.
    EXPECT_TRUE(o.Demo);
    EXPECT_EQ(o.DemoMode, TDemoMode::Record);
    EXPECT_EQ(o.DemoFile, "g.kdm");
    EXPECT_EQ(Parse({}).Command, TCommand::Run);
    EXPECT_TRUE(Parse({}).Options.Sound);
    // Of two options that set the same field, the later one counts.
    EXPECT_EQ(Parse({"--fullscreen", "--windowed"}).Options.View, TViewOption::Windowed);
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
    // The bad value "x" comes before --help, so the parser may not give up at the first error it
    // meets.
    EXPECT_EQ(Parse({"--frames", "x", "--help"}).Command, TCommand::Help);
    EXPECT_EQ(Parse({"--bogus", "--version"}).Command, TCommand::Version);
    // Help also beats version, whichever comes first: here it is last, in the "-h", "--version"
    // case below it is first.
    EXPECT_EQ(Parse({"--version", "--help"}).Command, TCommand::Help);
    // The short forms act exactly as the long ones.
    EXPECT_EQ(Parse({"--frames", "x", "-h"}).Command, TCommand::Help);
    EXPECT_EQ(Parse({"--bogus", "-V"}).Command, TCommand::Version);
    EXPECT_EQ(Parse({"-V", "-h"}).Command, TCommand::Help);
    EXPECT_EQ(Parse({"-h", "--version"}).Command, TCommand::Help);
    EXPECT_EQ(Parse({"--windowed", "-V"}).Command, TCommand::Version);
}

// One faulty command line. Name becomes the end of the test's name, so it must be unique and hold
// only letters, digits or underscores. Error is the complete message, not a part of it.
struct TErrorCase {
    const char* Name;
    std::vector<const char*> Arguments;
    const char* Error;
};

class CommandLineErrors : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(CommandLineErrors, NameTheOption) {
    const TParsedCommandLine parsed = Parse(GetParam().Arguments);
    EXPECT_EQ(parsed.Command, TCommand::Error);
    EXPECT_EQ(parsed.Error, GetParam().Error);
}

// A new error needs only one more entry here; the lambda at the end names its test after the case.
// When two options clash over the demo, the message starts with the later one: "--record a --play
// b" blames --play.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        TErrorCase{"Unknown", {"--windowed", "--full-screen"}, "unknown option '--full-screen'"},
        TErrorCase{"NotAnOption", {"game.kdm"}, "unknown option 'game.kdm'"},
        // Only help and version have a short form, and short forms do not combine.
        TErrorCase{"OtherShortForm", {"-v"}, "unknown option '-v'"},
        TErrorCase{"CombinedShortForms", {"-hV"}, "unknown option '-hV'"},
        TErrorCase{"MissingValue", {"--frames"}, "option '--frames' needs a value (N)"},
        TErrorCase{"BadCount", {"--frames", "0"}, "--frames: '0' is not a whole number above 0"},
        TErrorCase{"BadSeed", {"--seed", "7x"}, "--seed: '7x' is not a whole number above 0"},
        TErrorCase{"BadCapture",
                   {"--capture-at", "12"},
                   "--capture-at: '12' is not N:FILE.png with N from 1 to 4294967295"},
        // A frame the 32-bit frame counter never reaches, or beyond a long.
        TErrorCase{"CaptureNeverReached",
                   {"--capture-at", "4294967296:x.png"},
                   "--capture-at: '4294967296:x.png' is not N:FILE.png with N from 1 to "
                   "4294967295"},
        TErrorCase{"CountBeyondALong",
                   {"--frames", "99999999999999999999"},
                   "--frames: '99999999999999999999' is not a whole number above 0"},
        // An empty file name is no file.
        TErrorCase{
            "EmptyDumpScores", {"--dump-scores", ""}, "--dump-scores: the file name is empty"},
        TErrorCase{"EmptyScript", {"--script", ""}, "--script: the file name is empty"},
        TErrorCase{"EmptyRecord", {"--record", ""}, "--record: the file name is empty"},
        TErrorCase{"EmptyTimedemo", {"--timedemo", ""}, "--timedemo: the file name is empty"},
        TErrorCase{"TwoDemos",
                   {"--record", "a", "--play", "b"},
                   "--play: one of --record, --play and --timedemo a run"},
        TErrorCase{
            "ReplayWithScript", {"--play", "a", "--script", "s"}, "--play takes no --script"},
        TErrorCase{
            "TimedemoWithSeed", {"--timedemo", "a", "--seed", "3"}, "--timedemo takes no --seed"},
        TErrorCase{"PlayWithCapture",
                   {"--play", "a", "--capture-at", "3:x.png"},
                   "--play takes no --capture-at"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The counterpart of "PlayWithCapture": the same capture that --play refuses is accepted with
// --timedemo.
TEST(CommandLine, TimedemoMayCapture) {
    EXPECT_EQ(Parse({"--timedemo", "a", "--capture-at", "3:x.png"}).Command, TCommand::Run);
}

// Splits at newlines and drops them. Blank lines stay as empty strings, but a newline at the very
// end adds no extra line.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CommandLine, HelpListsOneLinePerOptionDevelopmentOnesApart) {
    const std::string help = UsageText("kelvaro");
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(help.rfind("Usage: kelvaro [OPTION]...\n", 0), 0u) << help;
    const std::vector<std::string> lines = Lines(help);
    // Gives the index of the first line that begins with Start, or -1 when there is none.
    const auto lineOf = [&lines](const std::string& Start) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(Start, 0) == 0) return int(i);
        return -1;
    };
    const int development = lineOf("For development");
    // Must be an ASSERT: with the heading missing, development would be -1 and every test option
    // found anywhere would pass the last check.
    ASSERT_GT(development, 0);
    for (const char* player :
         {"  --windowed ", "  --fullscreen ", "  --record FILE ", "  --play FILE ",
          "  --timedemo FILE ", "  -h, --help ", "  -V, --version "}) {
        // Needed beside the next check, since a missing option gives -1, which is also less than
        // development.
        EXPECT_GT(lineOf(player), 0) << player;
        EXPECT_LT(lineOf(player), development) << player;
    }
    // A missing option fails here too, as -1 is never above development. The space closing each
    // string ensures that the whole option matched and that its description follows on the same
    // line.
    for (const char* test :
         {"  --frames N ", "  --script FILE ", "  --clock-step MS ", "  --capture-at N:FILE ",
          "  --seed N ", "  --messages-to-stderr ", "  --dump-scores FILE "})
        EXPECT_GT(lineOf(test), development) << test;
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 80u) << line;
}

TEST(CommandLine, VersionIsTheProjectsOne) {
    const std::string version = VersionText();
    EXPECT_EQ(version.rfind("kelvaro ", 0), 0u);
    // "kelvaro X.Y.Z\n": three numbers.
    int major = -1, minor = -1, patch = -1;
    char end = 0;
    // %c skips no white space, so it takes the character right after the third number. Text that
    // ends there gives 3 conversions instead of 4, and a suffix such as "-rc" puts '-' into end,
    // which the next check rejects.
    EXPECT_EQ(std::sscanf(version.c_str(), "kelvaro %d.%d.%d%c", &major, &minor, &patch, &end), 4)
        << version;
    EXPECT_EQ(end, '\n');
}

TEST(CommandLine, ErrorPointsToHelp) {
    // Parse errors come without the program's name; ErrorText puts it in front and adds the hint
    // on a second line.
    EXPECT_EQ(ErrorText("kelvaro", "unknown option '--x'"),
              "kelvaro: unknown option '--x'\nTry 'kelvaro --help' for more information.\n");
}

} // namespace
