// StringListTest.cpp -- lines of text files with any of the three line breaks.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "support/TempDir.h"

namespace {

// A table of short texts goes through SplitLines, and then real files in a temporary folder go
// through LoadStringList, which must give lines by the same rules or throw an error that names the
// path. A break ends a line and does not start one, so a text that closes with a break has no
// extra empty line after it.
struct TLinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

void PrintTo(const TLinesCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitLinesTest : public testing::TestWithParam<TLinesCase> {};

TEST_P(SplitLinesTest, SplitsAtEachBreak) {
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

// In EmptyLinesCount CR LF and LF give two empty lines, CR ends "a", the next CR LF gives another
// empty line, LF ends "b" and the last LF gives one more: six lines. BytesKept shows that trailing
// blanks and bytes above 0x7F stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLinesTest,
    testing::Values(TLinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    TLinesCase{"Lf", "a\nb", {"a", "b"}}, TLinesCase{"Cr", "a\rb\r", {"a", "b"}},
                    TLinesCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    TLinesCase{"EmptyLinesCount", "\r\n\na\r\r\nb\n\n", {"", "", "a", "", "b", ""}},
                    // LF CR is two breaks, not one.
                    TLinesCase{"LfCr", "a\n\rb", {"a", "", "b"}}, TLinesCase{"Empty", "", {}},
                    TLinesCase{"OnlyBreak", "\r\n", {""}},
                    TLinesCase{"BytesKept", "K\xE4\xE4nteinen\t \n", {"K\xE4\xE4nteinen\t "}}),
    [](const testing::TestParamInfo<TLinesCase>& info) { return info.param.name; });

TEST(LoadStringList, ReadsAFile) {
    TTempDir dir;
    dir.WriteFile("intro.txt", "first\r\n\r\nthird\r\n");
    EXPECT_EQ(LoadStringList(dir.File("intro.txt")),
              (std::vector<std::string>{"first", "", "third"}));
}

TEST(LoadStringList, MissingFileNamesTheFile) {
    TTempDir dir;
    try {
        LoadStringList(dir.File("intro.txt"));
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(dir.File("intro.txt")), std::string::npos) << e.what();
    }
}

} // namespace
