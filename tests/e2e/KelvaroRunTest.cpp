// KelvaroRunTest.cpp -- runs the kelvaro program for a few frames under the display and
// checks that it opens its view, draws and ends cleanly.
#include <gtest/gtest.h>

#include <string>

#include "ProgramCopy.h"

namespace {

struct TRunCase {
    const char* Name;
    const char* Options;
};

class KelvaroRunTest : public ::testing::TestWithParam<TRunCase> {};

} // namespace

TEST_P(KelvaroRunTest, RunsFramesAndExitsWithZero) {
    // A copy, because the game writes its settings and scores beside the program.
    const TProgramCopy program;
    EXPECT_EQ(program.Run(GetParam().Options), 0) << GetParam().Options;
}

INSTANTIATE_TEST_SUITE_P(Modes, KelvaroRunTest,
                         ::testing::Values(TRunCase{"Windowed", "--windowed --frames 30"},
                                           TRunCase{"FullScreen", "--frames 30"}),
                         [](const auto& info) { return std::string(info.param.Name); });
