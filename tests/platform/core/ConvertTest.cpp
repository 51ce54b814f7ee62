// ConvertTest.cpp -- the strict, locale-independent decimal conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Errors.h"

namespace {

TEST(StrToInt, ReadsSignedDecimals) {
    EXPECT_EQ(StrToInt("0"), 0);
    EXPECT_EQ(StrToInt("-17"), -17);
    EXPECT_EQ(StrToInt("+5"), 5);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // The magnitude 2147483648 is one more than INT32_MAX, so the sign has to count before the
    // range is judged.
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    // Fifteen digits but a value of 12: leading zeros must not count towards overflow.
    EXPECT_EQ(StrToInt("000000000000012"), 12);
}

TEST(StrToInt, MalformedOrTooLargeRaises) {
    // The numbers one past each end of the 32-bit range must raise; the last one would not fit in
    // 64 bits either.
    for (const char* text : {"", "-", "1.0", " 1", "1 ", "0x10", "abc", "2147483648", "-2147483649",
                             "99999999999999999999999"})
        EXPECT_THROW(StrToInt(text), EConvertError) << '"' << text << '"';
}

TEST(StrToInt, MessageQuotesTheText) {
    try {
        StrToInt("12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("'12a'"), std::string::npos) << e.what();
    }
}

TEST(StrToFloat, ReadsDecimalsAndExponents) {
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_DOUBLE_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-2.5e1"), -25);
    EXPECT_DOUBLE_EQ(StrToFloat("5."), 5);
    EXPECT_DOUBLE_EQ(StrToFloat(".25"), 0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("1E+2"), 100);
    // A value too small for a double becomes zero without an error, while 1e400, too large for
    // one, raises in the next test.
    EXPECT_EQ(StrToFloat("1e-400"), 0);
}

TEST(StrToFloat, MalformedTextRaises) {
    for (const char* text :
         {"", ".", "1,5", "1.2.3", "e5", "1e", "1e+", " 1", "1 ", "nan", "inf", "0x1p3", "1e400"})
        EXPECT_THROW(StrToFloat(text), EConvertError) << '"' << text << '"';
}

} // namespace
