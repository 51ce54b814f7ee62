// KelvaroRunTest.cpp -- runs the kelvaro program for a few frames under the display and
// checks that it opens its view, draws and ends cleanly.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

struct TRunCase {
    const char* Name;
    const char* Options;
};

class KelvaroRunTest : public ::testing::TestWithParam<TRunCase> {};

} // namespace

TEST_P(KelvaroRunTest, RunsFramesAndExitsWithZero) {
    // timeout keeps a hung program from hanging the suite.
    const std::string command =
        std::string("timeout 60 ") + KELVARO_BIN_DIR + "/kelvaro " + GetParam().Options;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 0) << command;
}

INSTANTIATE_TEST_SUITE_P(Modes, KelvaroRunTest,
                         ::testing::Values(TRunCase{"Windowed", "--windowed --frames 30"},
                                           TRunCase{"FullScreen", "--frames 30"}),
                         [](const auto& info) { return std::string(info.param.Name); });
