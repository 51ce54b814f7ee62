// W3dLinesTest.cpp -- the w3d reader's line and word access: every line-break style,
// lines asked for out of order, words beyond the limit joined, and the quick reading of
// plain decimals giving exactly what the general conversion gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "util/Strings.h"
#include "world/W3dLines.h"

namespace {

// Feeds in-memory text to the line table and checks what comes back as whole lines, as split words
// and as reals. LinesOf turns a string into the byte vector the table is built from, so no test
// needs a file on disk. The text comes before the name given for messages, and the line numbers
// asked for start at 0.
TW3dLines LinesOf(const std::string& Text) {
    return TW3dLines(std::vector<uint8_t>(Text.begin(), Text.end()), "x.w3d");
}

// Copies each line into its own string, so the result stays valid after a temporary table passed
// in is gone.
std::vector<std::string> AllLines(const TW3dLines& Lines) {
    std::vector<std::string> Result;
    for (int I = 0; I < Lines.Count(); ++I)
        Result.emplace_back(Lines.Line(I, "a line"));
    return Result;
}

struct TBreakCase {
    const char* Text;
    std::vector<std::string> Lines;
};

TEST(W3dLines, EveryBreakStyleEndsALine) {
    const TBreakCase Cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF CR is two breaks
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {" x y \r", {" x y "}},
    };
    // A break ends a line instead of starting one, so "a\nb" and "a\nb\n" both hold two lines and
    // empty text holds none.
    for (const TBreakCase& Case : Cases)
        EXPECT_EQ(AllLines(LinesOf(Case.Text)), Case.Lines) << "text '" << Case.Text << "'";
}

TEST(W3dLines, LinesCanBeAskedForInAnyOrder) {
    const TW3dLines Lines = LinesOf("zero\rone\r\ntwo\nthree");
    const char* const Want[] = {"zero", "one", "two", "three"};
    // Jumps forward, back and onto the same line twice, so an answer may not depend on the line
    // asked for before.
    for (const int I : {3, 1, 0, 2, 2, 3, 0})
        EXPECT_EQ(Lines.Line(I, "a line"), Want[I]);
    // Four lines have indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_THROW(Lines.Line(4, "a line"), EFileError);
    EXPECT_THROW(Lines.Line(-1, "a line"), EFileError);
}

TEST(W3dLines, WordsBeyondTheLimitJoinTheLastWithoutSpaces) {
    const TW3dLines Lines = LinesOf("  1  2 3\n1 2 3 4  5 6\n\n   ");
    TW3dWords Words;
    Lines.Split(0, 4, "a line", Words);
    EXPECT_EQ(Words.Word(0), "1");
    EXPECT_EQ(Words.Word(2), "3");
    EXPECT_TRUE(Words.Empty(3));
    Lines.Split(1, 4, "a line", Words);
    // With a limit of 4, the fourth word takes the rest of the line: "4  5 6" becomes "456", and
    // there is no word 4.
    EXPECT_EQ(Words.Word(3), "456");
    EXPECT_TRUE(Words.Empty(4));
    for (const int Empty : {2, 3}) {
        Lines.Split(Empty, 4, "a line", Words);
        EXPECT_TRUE(Words.Empty(0));
    }
}

// Reals the reader reads quickly and reals it hands to the general conversion; either
// way the value must be the general conversion's, rounded to single, bit for bit.
TEST(W3dLines, RealsReadAsTheGeneralConversionReadsThem) {
    const char* const Texts[] = {"0",
                                 "-0",
                                 "7",
                                 "-7",
                                 "990.56",
                                 "1075.56",
                                 "0.1",
                                 "+.5",
                                 "5.",
                                 ",25",
                                 "-1,5",
                                 "00012.5000",
                                 "1e5",
                                 "1.0000001",
                                 "16777217",
                                 "9007199254740993",
                                 "0.30000000000000004",
                                 "12345678901234567890",
                                 "3.4e38",
                                 "1e-50",
                                 "0.0000000000000000000000001234",
                                 "123456.7890123456789"};
    for (const char* Text : Texts) {
        const TW3dLines Lines = LinesOf(Text);
        TW3dWords Words;
        Lines.Split(0, 4, "a line", Words);
        const float Got = Words.Real(0, "a real");
        const double Want = StrToFloatAnySep(Text);
        // Converting a double beyond the largest single is undefined in C++, so the expected
        // infinity is made by hand and keeps the sign.
        const float WantSingle = std::fabs(Want) > 3.4028234663852886e38
                                     ? float(std::copysign(INFINITY, Want))
                                     : float(Want);
        // Comparing bytes tells -0 from 0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&Got, &WantSingle, sizeof Got), 0)
            << Text << ": " << Got << " vs " << WantSingle;
    }
}

} // namespace
