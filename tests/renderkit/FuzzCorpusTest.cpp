// FuzzCorpusTest.cpp -- replays the image fuzz targets' seed corpora (fuzz/corpus/) through
// the same per-input functions the fuzzers run, so every test run re-checks them.
#include <gtest/gtest.h>

#include "fuzz/ImageFuzz.h"
#include "platform/core/Files.h"

namespace {

struct TFuzzTarget {
    const char* Name; // the folder under fuzz/corpus/
    void (*Run)(const uint8_t* data, size_t size);
};
void PrintTo(const TFuzzTarget& c, std::ostream* os) {
    *os << c.Name;
}

const TFuzzTarget Targets[] = {
    {"fuzz_bmp", FuzzBmpInput},
    {"fuzz_png", FuzzPngInput},
    {"fuzz_jpeg", FuzzJpegInput},
};

class FuzzCorpusTest : public ::testing::TestWithParam<TFuzzTarget> {};

TEST_P(FuzzCorpusTest, EverySeedDecodesOrFailsCleanly) {
    const std::string folder =
        std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/" + GetParam().Name + "/";
    int files = 0;
    for (const TDirEntry& entry : ListDirectory(folder, "*")) {
        if (entry.IsFolder) continue;
        SCOPED_TRACE(entry.Name);
        const std::vector<uint8_t> bytes = ReadFileBytes(folder + entry.Name);
        GetParam().Run(bytes.data(), bytes.size());
        ++files;
    }
    EXPECT_GT(files, 0) << "no seeds in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest, ::testing::ValuesIn(Targets),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
