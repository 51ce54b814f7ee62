// ContentGeneratorTest.cpp -- the generator writes the same bytes on every run (and what
// the build put next to the game is exactly that), and the intro texts (Finnish and
// English) are in the form the game reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/GeneratedContent.h"
#include "support/TempDir.h"

namespace {

// Relative path -> bytes of every file below Folder.
std::map<std::string, std::string> Snapshot(const std::string& Folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), Folder).generic_string()] =
                ReadBytes(entry.path().string());
    return files;
}

int RunGenerator(const std::string& Folder) {
    std::string command = "'" + GameFolder() + "kelvaro-content' '" + Folder + "'";
    return std::system(command.c_str());
}

TEST(ContentGenerator, WritesTheSameBytesOnEveryRun) {
    TTempDir first, second;
    ASSERT_EQ(RunGenerator(first.Path()), 0);
    ASSERT_EQ(RunGenerator(second.Path()), 0);
    auto a = Snapshot(first.Path()), b = Snapshot(second.Path());
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        SCOPED_TRACE(name);
        ASSERT_EQ(b.count(name), 1u);
        EXPECT_TRUE(bytes == b[name]);
        // The build's copy next to the game is the same content.
        EXPECT_TRUE(bytes == ReadBytes(GameFolder() + name));
    }
    for (const char* model : GameModels)
        EXPECT_EQ(a.count(std::string("objects/") + model), 1u);
    EXPECT_EQ(a.count("textures/laser.jpg"), 1u);
    EXPECT_EQ(a.count("textures/savu.png"), 1u);
    EXPECT_EQ(a.count("intro.txt"), 1u);
    EXPECT_EQ(a.count("intro.en.txt"), 1u);
}

TEST(ContentGenerator, RefusesAMissingOutputArgument) {
    std::string command = "'" + GameFolder() + "kelvaro-content' >/dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

// The intro's lines as the game reads them: every one ends in CR LF.
std::vector<std::string> IntroLines(const std::string& File) {
    const std::string bytes = ReadBytes(GameFolder() + File);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << File << ": the last line ends in CR LF too";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

struct TIntroCase {
    const char* File;
    bool FinnishLetters; // the text has ä or ö
};

class IntroText : public ::testing::TestWithParam<TIntroCase> {};

TEST_P(IntroText, IsShortWindows1252LinesEndingInCrLf) {
    const TIntroCase& c = GetParam();
    const std::vector<std::string> lines = IntroLines(c.File);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(lines.size(), 25u);
    EXPECT_LE(lines.size(), 35u);
    bool finnishLetters = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
        EXPECT_LE(line.size(), 40u) << line;
        for (unsigned char c : line) {
            // Single bytes of Windows-1252: no UTF-8 lead bytes (Ã, Â) and no controls.
            EXPECT_TRUE(c >= 0x20 && c != 0xC3 && c != 0xC2) << line;
            finnishLetters |= c == 0xE4 || c == 0xF6; // ä, ö
        }
    }
    EXPECT_EQ(finnishLetters, c.FinnishLetters);
}

INSTANTIATE_TEST_SUITE_P(Languages, IntroText,
                         ::testing::Values(TIntroCase{"intro.txt", true},
                                           TIntroCase{"intro.en.txt", false}),
                         [](const auto& Info) {
                             return std::string(Info.param.FinnishLetters ? "Finnish" : "English");
                         });

// The English intro tells the same story line for line: it scrolls for as long, and its
// paragraphs break where the Finnish ones do.
TEST(IntroText, EnglishHasTheFinnishLinesAndParagraphs) {
    const std::vector<std::string> finnish = IntroLines("intro.txt");
    const std::vector<std::string> english = IntroLines("intro.en.txt");
    ASSERT_EQ(english.size(), finnish.size());
    for (size_t i = 0; i < finnish.size(); ++i)
        EXPECT_EQ(english[i].empty(), finnish[i].empty()) << "line " << i;
}

} // namespace
