// Strings.cpp -- the word splitter, the separator-blind number reader and the texture
// side rounding that the file readers share.
#include "util/Strings.h"

#include <algorithm>

#include "platform/core/Convert.h"

namespace {

// Entries above this index are not emptied up front; the readers never rely on them.
constexpr size_t ClearedWordEntries = 10;

} // namespace

int32_t SplitWords(const std::string& S, std::vector<std::string>& Words) {
    // Callers always pass at least one entry; with none there is nowhere to put a word.
    if (Words.empty()) return 0;
    const size_t H = Words.size() - 1;
    for (size_t k = 0; k <= std::min(H, ClearedWordEntries); ++k)
        Words[k].clear();

    size_t i = 0;
    for (char ch : S) {
        if (ch == ' ') {
            // Once the last entry is reached it takes the rest of the text, spaces dropped.
            if (!Words[i].empty() && i < H) {
                ++i;
                Words[i].clear();
            }
        } else {
            Words[i] += ch;
        }
    }
    int32_t count = int32_t(i) + 1;
    if (Words[i].empty()) --count;
    return count;
}

double StrToFloatAnySep(const std::string& S) {
    if (S.empty()) return 0;
    std::string text = S;
    for (char& ch : text)
        if (ch == '.' || ch == ',') ch = DecimalSeparator();
    return StrToFloat(text);
}

uint16_t NearestPowerOfTwo(uint16_t V) {
    if (V < 3) return V;
    for (int e = 2; e <= 15; ++e)
        if (V == (1u << e)) return V;
    for (int e = 1; e <= 15; ++e) {
        const uint32_t lo = 1u << e;
        // Taken as 16 bits, so for e = 15 the upper bound wraps to 0 and no value above
        // 32768 is rounded: 65536 does not fit the result.
        const uint32_t hi = uint16_t(1u << (e + 1));
        if (lo < V && V < hi)
            // V < (lo + hi) / 2, that is below 1.5 * lo; a tie rounds up.
            return uint16_t(2u * V < lo + hi ? lo : hi);
    }
    return V;
}

std::string PrintableText(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text) {
        const uint8_t b = uint8_t(c);
        const bool undefinedIn1252 = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (b < 0x20 || b == 0x7F || undefinedIn1252) {
            static const char Hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += Hex[b >> 4];
            out += Hex[b & 15];
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}
