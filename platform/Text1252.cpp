// Text1252.cpp -- Windows-1252 strings turned into UTF-8 for SDL (titles, boxes).
#include "platform/Canvas.h"
#include "platform/PlatformPrivate.h"

// Re-encodes text a byte at a time: each becomes one code point, written as one, two or three
// UTF-8 bytes by its size.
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
            // The euro sign, U+20AC, comes out here as E2 82 AC.
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}
