// W3dCorpusTest.cpp -- the w3d fuzz target's seed corpus replayed through the very
// function the fuzzer runs: every seed must go through without a crash, and the seeds
// that are not meant to be broken must read.
#include <gtest/gtest.h>

#include <string>

#include "fuzz/W3dFuzz.h"
#include "platform/core/Files.h"

namespace {

const std::string CorpusFolder = std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/fuzz_w3d/";

TEST(W3dCorpus, EverySeedReplaysThroughTheReader) {
    int Seeds = 0;
    for (const TDirEntry& Entry : ListDirectory(CorpusFolder, "*.w3d")) {
        const std::vector<uint8_t> Bytes = ReadFileBytes(CorpusFolder + Entry.Name);
        const bool Broken =
            Entry.Name.rfind("bad_", 0) == 0 || Entry.Name.rfind("truncated", 0) == 0;
        EXPECT_EQ(FuzzW3dInput(Bytes.data(), Bytes.size()), !Broken) << Entry.Name;
        ++Seeds;
    }
    EXPECT_GT(Seeds, 0) << "no seeds in " << CorpusFolder;
}

} // namespace
