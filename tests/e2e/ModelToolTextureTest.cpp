// ModelToolTextureTest.cpp -- `kelvaro-model texture`: the buffer the game's loader would
// build, reported as JSON and dumped as PAM; refused images give status 1 and a wrong
// command line status 2, never a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/HostileImages.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"

namespace {

struct TToolResult {
    int Status = -1; // exit status, -1 when the tool did not exit normally
    std::string Out;
};

// Out holds standard output, and standard error too when WithErrors is set.
TToolResult RunTool(const std::string& args, bool WithErrors = false) {
    const std::string command = std::string("timeout 60 ") + KELVARO_BIN_DIR + "/kelvaro-model " +
                                args + (WithErrors ? " 2>&1" : " 2>/dev/null");
    TToolResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        result.Out.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.Status = WEXITSTATUS(status);
    return result;
}

struct TToolCase {
    const char* Name;
    const char* Args; // "$" stands for the test folder
    int Status;
    const char* Out;
};
void PrintTo(const TToolCase& c, std::ostream* os) {
    *os << c.Name;
}

const TToolCase Cases[] = {
    {"PngWithAlpha", "texture $a.png --alpha-mode 1", 0, "{\"side\": 4, \"channels\": 4}\n"},
    {"PngAlphaIgnored", "texture $a.png", 0, "{\"side\": 4, \"channels\": 3}\n"},
    {"BmpMasked", "texture $b.bmp --alpha-mode 2 --alpha-file $m.bmp", 0,
     "{\"side\": 4, \"channels\": 4}\n"},
    {"MissingFile", "texture $none.png", 1, ""},
    {"UnknownExtension", "texture $c.gif", 1, ""},
    {"Undecodable", "texture $bad.jpg", 1, ""},
    {"NoFile", "texture", 2, ""},
    {"BadAlphaMode", "texture $a.png --alpha-mode 256", 2, ""},
    {"UnknownOption", "texture $a.png --frobnicate", 2, ""},
    {"UnknownCommand", "paint", 2, ""},
};

class ModelToolTextureTest : public ::testing::TestWithParam<TToolCase> {};

TEST_P(ModelToolTextureTest, StatusAndReport) {
    TTempDir dir;
    WritePng(dir.File("a.png"), 3, 3, 4, std::vector<uint8_t>(3 * 3 * 4, 100));
    WriteBmp(dir.File("b.bmp"), 3, 3, std::vector<uint8_t>(3 * 3 * 3, 100));
    WriteBmp(dir.File("m.bmp"), 2, 2, std::vector<uint8_t>(2 * 2 * 3, 50));
    dir.WriteFile("c.gif", "GIF89a");
    dir.WriteFile("bad.jpg", "\xFF\xD8\xFF\xE0 broken");
    std::string args = GetParam().Args;
    for (size_t at; (at = args.find('$')) != std::string::npos;)
        args.replace(at, 1, dir.Path());
    const TToolResult result = RunTool(args);
    EXPECT_EQ(result.Status, GetParam().Status);
    EXPECT_EQ(result.Out, GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelToolTextureTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The tool reads images as the game does: one that declares more than a texture can be
// is refused at once, named, with the reason, before its memory is taken.
class ModelToolHostileImageTest : public ::testing::TestWithParam<THostileImage> {};

TEST_P(ModelToolHostileImageTest, RefusedNamingTheFileAndWhy) {
    TTempDir dir;
    const std::string path = dir.File(GetParam().FileName);
    WriteBytes(path, GetParam().Bytes);
    const TToolResult result = RunTool("texture " + path, true);
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Out.find(path), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find(GetParam().Why), std::string::npos) << result.Out;
}

INSTANTIATE_TEST_SUITE_P(Hostile, ModelToolHostileImageTest, ::testing::ValuesIn(HostileImages()));

TEST(ModelToolTextureDumpTest, WritesThePamRowsTopFirst) {
    TTempDir dir;
    // 2 x 2 RGB: copied unchanged into the 2 x 2 texture.
    WritePng(dir.File("a.png"), 2, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const TToolResult result =
        RunTool("texture " + dir.File("a.png") + " --dump " + dir.File("out.pam"));
    ASSERT_EQ(result.Status, 0);
    const std::string header = "P7\nWIDTH 2\nHEIGHT 2\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n";
    EXPECT_EQ(dir.ReadFile("out.pam"), header + std::string("\1\2\3\4\5\6\7\10\11\12\13\14", 12));
}

} // namespace
