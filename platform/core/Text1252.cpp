// Text1252.cpp -- Windows-1252 text turned into Unicode code points and UTF-8 (window
// titles, message boxes, terminal output).
#include "platform/core/Text1252.h"

namespace {
// Unicode code points of Windows-1252's 0x80-0x9F; 0 marks the five codes the code page
// leaves undefined (they map to themselves).
constexpr uint16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

uint32_t Cp1252ToUnicode(uint8_t c) {
    if (c < 0x80 || c > 0x9F) return c; // ASCII and Latin-1 coincide with Unicode
    const uint16_t u = Cp1252High[c - 0x80];
    return u ? u : c;
}

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const uint32_t cp = Cp1252ToUnicode(uint8_t(ch));
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}
