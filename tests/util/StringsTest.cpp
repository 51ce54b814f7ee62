// StringsTest.cpp -- texture side rounding, word splitting and number reading.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Errors.h"
#include "util/Strings.h"

namespace {

// Pins down the edge cases of four helpers: rounding to a power of two, splitting at spaces,
// reading decimals and escaping unprintable bytes. The first three are driven by tables, with one
// parameterised test per table and a PrintTo that identifies the failing row. Splitting and number
// reading each add a single test for what their table cannot express: entries replaced far down
// the list, and exceptions.
struct TPowerCase {
    uint16_t in, out;
};
void PrintTo(const TPowerCase& c, std::ostream* os) {
    *os << c.in;
}

class NearestPowerOfTwoTest : public testing::TestWithParam<TPowerCase> {};

TEST_P(NearestPowerOfTwoTest, RoundsAtOneAndAHalf) {
    EXPECT_EQ(NearestPowerOfTwo(GetParam().in), GetParam().out);
}

// The switch lies at one and a half times the lower power, and the midpoint itself goes up:
// between 512 and 1024 it is 768, so 640 gives 512 and 768 gives 1024. The pair 24575 and 24576
// tests this one step apart. Above 32768 the rule stops, so 40000 is not rounded down.
INSTANTIATE_TEST_SUITE_P(
    Table, NearestPowerOfTwoTest,
    testing::Values(TPowerCase{0, 0}, TPowerCase{1, 1}, TPowerCase{2, 2}, TPowerCase{3, 4},
                    TPowerCase{5, 4}, TPowerCase{6, 8}, TPowerCase{11, 8}, TPowerCase{12, 16},
                    TPowerCase{100, 128}, TPowerCase{256, 256}, TPowerCase{300, 256},
                    TPowerCase{640, 512}, TPowerCase{768, 1024}, TPowerCase{1000, 1024},
                    TPowerCase{24575, 16384}, TPowerCase{24576, 32768}, TPowerCase{32768, 32768},
                    // 65536 does not fit 16 bits: larger values come back unchanged.
                    TPowerCase{40000, 40000}, TPowerCase{65535, 65535}));

// entries is the size of the vector passed in, count the number of words the call must return.
struct TSplitCase {
    const char* name;
    std::string text;
    size_t entries;
    int32_t count;
    std::vector<std::string> words; // every entry afterwards
};
void PrintTo(const TSplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitWordsTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(SplitWordsTest, SplitsAtSpaces) {
    const TSplitCase& c = GetParam();
    // The filler shows which entries the call clears and which it leaves alone.
    std::vector<std::string> words(c.entries, "old");
    EXPECT_EQ(SplitWords(c.text, words), c.count);
    // Compares the size as well, so the call must not grow or shrink the vector.
    EXPECT_EQ(words, c.words);
}

// In LastTakesTheRest the third entry collects all that is left with its spaces dropped, "c d e"
// becoming "cde", and the count stays at 3. In HighEntriesKept indexes 0 to 10 are cleared
// although only one word was found.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitWordsTest,
    testing::Values(
        TSplitCase{"RunsOfSpaces", "  a  b c ", 7, 3, {"a", "b", "c", "", "", "", ""}},
        TSplitCase{"LastTakesTheRest", "a b c d e", 3, 3, {"a", "b", "cde"}},
        TSplitCase{"Empty", "", 2, 0, {"", ""}}, TSplitCase{"AllSpaces", "   ", 1, 0, {""}},
        TSplitCase{"TabIsNoSeparator", "a\tb c", 3, 2, {"a\tb", "c", ""}},
        // Entries above index 10 keep what they held when the split does not reach them.
        TSplitCase{"HighEntriesKept",
                   "x",
                   13,
                   1,
                   {"x", "", "", "", "", "", "", "", "", "", "", "old", "old"}}),
    [](const testing::TestParamInfo<TSplitCase>& info) { return info.param.name; });

TEST(SplitWords, HighEntriesReachedAreEmptiedFirst) {
    std::vector<std::string> words(13, "old");
    // The twelfth word goes to index 11 and must replace "old", not be appended to it. Index 12 is
    // never reached.
    EXPECT_EQ(SplitWords("0 1 2 3 4 5 6 7 8 9 10 11", words), 12);
    EXPECT_EQ(words[11], "11");
    EXPECT_EQ(words[12], "old");
}

struct TFloatCase {
    std::string text;
    double value;
};
void PrintTo(const TFloatCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class StrToFloatAnySepTest : public testing::TestWithParam<TFloatCase> {};

TEST_P(StrToFloatAnySepTest, ReadsEitherSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloatAnySep(GetParam().text), GetParam().value);
}

// In "-2,5e1" the comma is the decimal point and the exponent multiplies by ten, giving -25. Empty
// text counts as 0 and is no error.
INSTANTIATE_TEST_SUITE_P(Cases, StrToFloatAnySepTest,
                         testing::Values(TFloatCase{"1.5", 1.5}, TFloatCase{"1,5", 1.5},
                                         TFloatCase{"-2,5e1", -25}, TFloatCase{"", 0},
                                         TFloatCase{"42", 42}, TFloatCase{"+.5E-1", 0.05}));

TEST(StrToFloatAnySep, MalformedTextRaises) {
    // A comma is never a thousands separator, so "1,234.5" has two decimal points. A leading
    // space, or a sign, point or exponent without digits, raises as well.
    for (const char* text : {"1,234.5", "abc", "1.5x", " 1", "-", "1e", "."})
        EXPECT_THROW(StrToFloatAnySep(text), EConvertError) << text;
}

} // namespace

TEST(PrintableText, EscapesWhatATerminalOrMessageBoxWouldMangle) {
    EXPECT_EQ(PrintableText("plain text 1.5"), "plain text 1.5");
    // The explicit length keeps the leading zero byte, at which a plain literal would end.
    EXPECT_EQ(PrintableText(std::string("\0\t\r\n\x1B\x7F", 6)), "\\x00\\x09\\x0D\\x0A\\x1B\\x7F");
    // Windows-1252 assigns no character to these five bytes, while 0x80 and 0xA0 below have one
    // and stay.
    EXPECT_EQ(PrintableText("\x81\x8D\x8F\x90\x9D"), "\\x81\\x8D\\x8F\\x90\\x9D");
    EXPECT_EQ(PrintableText("p\xE4\xE4 \x80 \xA0"), "p\xE4\xE4 \x80 \xA0"); // Windows-1252 text
    // Doubling the backslash keeps literal text such as \x00 distinct from an escaped byte.
    EXPECT_EQ(PrintableText("a\\b"), "a\\\\b");
}
