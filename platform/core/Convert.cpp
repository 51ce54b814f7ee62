// Convert.cpp -- the class library's decimal conversions: a strict grammar checked by
// hand, then a conversion in the "C" locale so the result never depends on the user's
// locale settings.
#include "platform/core/Convert.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Errors.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Advances i over digits; true when there was at least one.
bool SkipDigits(const std::string& s, size_t& i) {
    size_t start = i;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return i > start;
}

void SkipSign(const std::string& s, size_t& i) {
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
}

// Optional sign, digits with at most one separator (at least one digit in all), optional
// exponent of e or E, optional sign and digits.
bool IsDecimalReal(const std::string& s) {
    size_t i = 0;
    SkipSign(s, i);
    bool digits = SkipDigits(s, i);
    if (i < s.size() && s[i] == DecimalSeparator()) {
        ++i;
        digits = SkipDigits(s, i) || digits;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        SkipSign(s, i);
        if (!SkipDigits(s, i)) return false;
    }
    return i == s.size();
}

locale_t CLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

} // namespace

char DecimalSeparator() {
    return '.';
}

int32_t StrToInt(const std::string& s) {
    size_t i = 0;
    SkipSign(s, i);
    const bool negative = !s.empty() && s[0] == '-';
    // Saturates just past the 32-bit range, so long runs of digits cannot overflow.
    constexpr int64_t Cap = int64_t(std::numeric_limits<int32_t>::max()) + 2;
    int64_t value = 0;
    const size_t digitsStart = i;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        value = std::min(value * 10 + (s[i] - '0'), Cap);
    if (negative) value = -value;
    if (i == digitsStart || i != s.size() || value > std::numeric_limits<int32_t>::max() ||
        value < std::numeric_limits<int32_t>::min())
        throw EConvertError("'" + s + "' is not a valid integer value");
    return int32_t(value);
}

double StrToFloat(const std::string& s) {
    if (!IsDecimalReal(s)) throw EConvertError("'" + s + "' is not a valid floating point value");
    std::string text = s;
    for (char& c : text)
        if (c == DecimalSeparator()) c = '.';
    errno = 0;
    double value = strtod_l(text.c_str(), nullptr, CLocale());
    // Underflow reads as the tiny or zero value strtod gives; overflow is no number.
    if (errno == ERANGE && std::isinf(value))
        throw EConvertError("'" + s + "' is not a valid floating point value");
    return value;
}
