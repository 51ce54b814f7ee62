// ViewOptionsTest.cpp -- --windowed and --fullscreen choose the view for one run: the
// program runs either way, and the "FullScreen" setting it writes back is the file's.
#include <gtest/gtest.h>

#include <string>

#include "ProgramCopy.h"

namespace {

struct TViewCase {
    const char* Name;
    const char* Setting; // the FullScreen line in "peli.ini"
    const char* Options;
};

class ViewOptions : public ::testing::TestWithParam<TViewCase> {};

} // namespace

TEST_P(ViewOptions, OverrideTheSettingForOneRunOnly) {
    const TViewCase& c = GetParam();
    const TProgramCopy program;
    program.Folder().WriteFile("peli.ini", std::string("[Settings]\r\n") + c.Setting);
    ASSERT_EQ(program.Run(std::string(c.Options) + " --frames 10"), 0) << c.Options;
    EXPECT_NE(program.Folder().ReadFile("peli.ini").find(c.Setting), std::string::npos)
        << program.Folder().ReadFile("peli.ini");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ViewOptions,
    ::testing::Values(TViewCase{"FullScreenOverWindowed", "FullScreen=0\r\n", "--fullscreen"},
                      TViewCase{"WindowedOverFullScreen", "FullScreen=1\r\n", "--windowed"},
                      TViewCase{"TheSettingItself", "FullScreen=0\r\n", ""},
                      TViewCase{"LastOptionWins", "FullScreen=1\r\n", "--fullscreen --windowed"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ViewOptionsUsage, UnknownOptionsAreRefused) {
    const TProgramCopy program;
    EXPECT_EQ(program.Run("--full-screen"), 2);
}
