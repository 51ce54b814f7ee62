// ModelToolInfoTest.cpp -- `kelvaro-model info`: the JSON it prints for a model and how
// it refuses a malformed one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace {

struct TToolRun {
    // Stays -1 unless the command exits normally, so no expected exit status can match it by
    // accident.
    int Status = -1;
    std::string Out, Err;
};

// Runs the tool through the shell with each stream sent to its own file in Dir, then reads both
// back. A second run in the same Dir overwrites those files, but an earlier TToolRun keeps its
// text.
TToolRun RunInfo(const TTempDir& Dir, const std::string& File) {
    const std::string Command = std::string("timeout 60 ") + KELVARO_BIN_DIR +
                                "/kelvaro-model info '" + File + "' >'" + Dir.File("out") +
                                "' 2>'" + Dir.File("err") + "'";
    const int Status = std::system(Command.c_str());
    TToolRun Run;
    // system() returns a wait status, not the exit code. A tool stopped by timeout after 60
    // seconds shows up here as 124.
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Run.Out = Dir.ReadFile("out");
    Run.Err = Dir.ReadFile("err");
    return Run;
}

TEST(ModelToolInfo, PrintsTheModelAsStored) {
    TTempDir Dir;
    // The expected radius is the distance from the origin to a corner of the plate: sqrt(50*50 +
    // 50*50) = 70.71068.
    const TToolRun Run = RunInfo(Dir, std::string(KELVARO_TEST_DATA) + "/w3d/plate_v1.w3d");
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    // The texture stays as the file names it: no texture folder is looked at.
    EXPECT_EQ(Run.Out,
              "{\"version\": 1, \"objects\": [{\"name\": \"Plate\", \"vertices\": 4, \"faces\": 1, "
              "\"normals\": 1, \"position\": [0, 0, 0], \"rotation\": [0, 0, 0], \"radius\": "
              "70.71068, \"bbox\": [[-50, -50, 0], [50, 50, 0]]}], \"materials\": [{\"name\": "
              "\"Grey\", \"texture\": \"plate.png\", \"alpha\": 1, \"shininess\": 5, "
              "\"alpha_mode\": 0, \"alpha_file\": \"\", \"ambient\": [0, 0, 0], \"color\": [0.8, "
              "0.8, 0.8], \"specular\": [0.3, 0.3, 0.3]}]}\n");
}

TEST(ModelToolInfo, EscapesNamesAndConvertsWindows1252) {
    TTempDir Dir;
    // No objects and one material. Byte E4 is a-umlaut; 80 is the euro sign only in Windows-1252,
    // so it tells that code page from Latin-1. The comma in "0,5" must read as a decimal point.
    const std::string File = Dir.WriteFile(
        "m.w3d", "Version:2\n0\n1\nK\xe4yt\xe4 \"x\"\\\n\x80.png\n0,5 5 1 2\nmask.png\n1e39 0 0\n"
                 "0 0 0\n0 0 0\n");
    const TToolRun Run = RunInfo(Dir, File);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_NE(Run.Out.find("\"name\": \"K\xc3\xa4yt\xc3\xa4 \\\"x\\\"\\\\\""), std::string::npos)
        << Run.Out;
    EXPECT_NE(Run.Out.find("\"texture\": \"\xe2\x82\xac.png\", \"alpha\": 0.5"), std::string::npos)
        << Run.Out;
    EXPECT_NE(Run.Out.find("\"alpha_mode\": 2, \"alpha_file\": \"mask.png\""), std::string::npos);
    // 1e39 exceeds the largest single, about 3.4e38, and JSON has no infinity to print.
    EXPECT_NE(Run.Out.find("\"ambient\": [null, 0, 0]"), std::string::npos); // beyond a single
}

TEST(ModelToolInfo, MalformedModelGivesItsErrorAndStatus1) {
    TTempDir Dir;
    const std::string File = Dir.WriteFile("bad.w3d", "Version:1\n1\n1\nA\nx 0 0\n");
    const TToolRun Run = RunInfo(Dir, File);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Out, "");
    EXPECT_NE(Run.Err.find(File + ":5: expected an integer vertex count (word 1), got 'x'"),
              std::string::npos)
        << Run.Err;
    EXPECT_EQ(RunInfo(Dir, Dir.File("missing.w3d")).Status, 1);
}

} // namespace
