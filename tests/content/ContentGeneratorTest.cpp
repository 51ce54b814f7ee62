// ContentGeneratorTest.cpp -- the generator writes the same bytes on every run (and what
// the build put next to the game is exactly that), and the intro texts (the Finnish and
// each translation) are in the form the game reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/GeneratedContent.h"
#include "support/TempDir.h"

namespace {

// Each intro, with letters of its language that it must spell in single Windows-1252
// bytes (English has none above ASCII).
struct TIntroCase {
    const char* Name;
    const char* File;
    const char* Letters;
};
const TIntroCase IntroCases[] = {
    {"Finnish", "intro.txt", "\xE4\xF6"},              // ä ö
    {"English", "intro.en.txt", ""},                   //
    {"Swedish", "intro.sv.txt", "\xE5\xE4\xF6"},       // å ä ö
    {"German", "intro.de.txt", "\xDC\xFC\xF6\xDF"},    // Ü ü ö ß
    {"French", "intro.fr.txt", "\xE9\xE2"},            // é â
    {"Spanish", "intro.es.txt", "\xF1\xE1\xA1"},       // ñ á ¡
    {"Portuguese", "intro.pt_BR.txt", "\xE3\xE7\xED"}, // ã ç í
};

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
    for (const TIntroCase& intro : IntroCases)
        EXPECT_EQ(a.count(intro.File), 1u) << intro.File;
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

class IntroText : public ::testing::TestWithParam<TIntroCase> {};

TEST_P(IntroText, IsShortWindows1252LinesEndingInCrLf) {
    const TIntroCase& c = GetParam();
    const std::vector<std::string> lines = IntroLines(c.File);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(lines.size(), 25u);
    EXPECT_LE(lines.size(), 35u);
    std::string text;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
        EXPECT_LE(line.size(), 40u) << line;
        for (unsigned char c : line) {
            // Single bytes of Windows-1252: no UTF-8 lead bytes (Ã, Â) and no controls.
            EXPECT_TRUE(c >= 0x20 && c != 0xC3 && c != 0xC2) << line;
        }
        text += line;
    }
    for (const char* letter = c.Letters; *letter != 0; ++letter)
        EXPECT_NE(text.find(*letter), std::string::npos) << "no byte " << int(uint8_t(*letter));
    if (*c.Letters == 0) {
        const auto above = [](char b) { return uint8_t(b) >= 0x80; };
        EXPECT_EQ(std::count_if(text.begin(), text.end(), above), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, IntroText, ::testing::ValuesIn(IntroCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Every translation tells the same story line for line: it scrolls for as long, and its
// paragraphs break where the Finnish ones do.
TEST_P(IntroText, HasTheFinnishLinesAndParagraphs) {
    const std::vector<std::string> finnish = IntroLines("intro.txt");
    const std::vector<std::string> translated = IntroLines(GetParam().File);
    ASSERT_EQ(translated.size(), finnish.size());
    for (size_t i = 0; i < finnish.size(); ++i)
        EXPECT_EQ(translated[i].empty(), finnish[i].empty()) << "line " << i;
}

} // namespace
