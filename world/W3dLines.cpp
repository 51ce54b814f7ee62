// W3dLines.cpp -- line access, word splitting and number conversions of the w3d reader.
#include "world/W3dLines.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "platform/core/Errors.h"
#include "util/Strings.h"

namespace {

// Long words are cut in messages so that a garbled line cannot flood them.
constexpr size_t MaxQuoted = 40;

// A damaged file's bytes are shown escaped, so a message never carries raw binary.
std::string Quoted(std::string_view Text) {
    if (Text.empty()) return "nothing";
    if (Text.size() <= MaxQuoted) return "'" + PrintableText(Text) + "'";
    return "'" + PrintableText(Text.substr(0, MaxQuoted)) + "...'";
}

int DigitValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return 99;
}

// A double stored as a single; values beyond its range become infinities, as they do
// with masked floating-point exceptions.
float ToSingle(double V) {
    if (V > FLT_MAX) return INFINITY;
    if (V < -FLT_MAX) return -INFINITY;
    return float(V);
}

// Powers of ten that a double holds exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t LargestExactInteger = uint64_t(1) << 53;

// The common plain decimal ("-12.5", "990.56", "7"), read faster than by the general
// conversion and to the same double: with every digit in an integer M below 2^53 and F
// fraction digits (F <= 22), M and 10^F are exact doubles, so one division rounds
// M / 10^F correctly, as the general conversion does. False for anything else
// (exponents, long digit strings, malformed text), which then takes the general way.
bool TryPlainDecimal(std::string_view Text, double& Value) {
    const char* P = Text.data();
    const char* const End = P + Text.size();
    const bool Negative = P < End && *P == '-';
    if (P < End && (*P == '-' || *P == '+')) ++P;
    // Unsigned arithmetic: more than 19 digits may wrap M, but are then refused.
    uint64_t M = 0;
    const char* const Digits = P;
    while (P < End && unsigned(*P - '0') < 10)
        M = M * 10 + unsigned(*P++ - '0');
    ptrdiff_t Count = P - Digits;
    ptrdiff_t Fraction = 0;
    if (P < End && (*P == '.' || *P == ',')) {
        const char* const First = ++P;
        while (P < End && unsigned(*P - '0') < 10)
            M = M * 10 + unsigned(*P++ - '0');
        Fraction = P - First;
        Count += Fraction;
    }
    if (P != End || Count == 0 || Count > 19 || M > LargestExactInteger || Fraction > 22)
        return false;
    const double Magnitude = double(M) / ExactPowersOfTen[Fraction];
    Value = Negative ? -Magnitude : Magnitude;
    return true;
}

} // namespace

bool TryReadW3dInt(std::string_view Text, int32_t& Value) {
    // The common case first: up to nine decimal digits, nothing else.
    if (!Text.empty() && Text.size() <= 9) {
        int32_t V = 0;
        size_t I = 0;
        while (I < Text.size() && unsigned(Text[I] - '0') < 10)
            V = V * 10 + (Text[I++] - '0');
        if (I == Text.size()) {
            Value = V;
            return true;
        }
    }
    const size_t N = Text.size();
    size_t I = 0;
    while (I < N && Text[I] == ' ')
        ++I;
    bool Negative = false;
    if (I < N && (Text[I] == '+' || Text[I] == '-')) {
        Negative = Text[I] == '-';
        ++I;
    }
    int Base = 10;
    if (I < N && Text[I] == '$') {
        Base = 16;
        ++I;
    } else if (I + 1 < N && Text[I] == '0' && (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    if (I == N) return false;
    const uint64_t Limit = Base == 16 ? 0xFFFFFFFFu : (Negative ? 0x80000000u : 0x7FFFFFFFu);
    uint64_t V = 0;
    for (; I < N; ++I) {
        const int D = DigitValue(Text[I]);
        if (D >= Base) return false;
        V = V * Base + D;
        if (V > Limit) return false;
    }
    // Hexadecimal text is a 32-bit pattern; wrap-around gives its signed value.
    uint32_t Bits = uint32_t(V);
    if (Negative) Bits = 0u - Bits;
    Value = int32_t(Bits);
    return true;
}

std::string_view TW3dWords::Word(int I) const {
    return I >= 0 && I < FCount ? FWords[size_t(I)] : std::string_view();
}

int32_t TW3dWords::Int(int I, const char* What) const {
    int32_t V = 0;
    if (!TryReadW3dInt(Word(I), V))
        FLines->FailConvert(FIndex, std::string("expected ") + What + " (word " +
                                        std::to_string(I + 1) + "), got " + Quoted(Word(I)));
    return V;
}

int32_t TW3dWords::IntOr(int I, int32_t Default) const {
    int32_t V = 0;
    return TryReadW3dInt(Word(I), V) ? V : Default;
}

float TW3dWords::Real(int I, const char* What) const {
    const std::string_view W = Word(I);
    if (W.empty()) return 0;
    double Plain = 0;
    if (TryPlainDecimal(W, Plain)) return ToSingle(Plain);
    try {
        return ToSingle(StrToFloatAnySep(std::string(W)));
    } catch (const EConvertError&) {
        FLines->FailConvert(FIndex, std::string("expected ") + What + " (word " +
                                        std::to_string(I + 1) + "), got " + Quoted(W));
    }
}

TW3dLines::TW3dLines(std::vector<uint8_t> Bytes, std::string FileName)
    : FBytes(std::move(Bytes)), FText(reinterpret_cast<const char*>(FBytes.data()), FBytes.size()),
      FFileName(std::move(FileName)) {
    // Text after the last break is a line of its own; a final break adds none.
    for (size_t Start = 0; Start < FText.size(); Start = NextStart(LineEnd(Start)))
        ++FCount;
    FCursorEnd = LineEnd(0);
}

size_t TW3dLines::LineEnd(size_t Start) const {
    // Most lines end in LF or CR LF: find the next LF at memchr's speed, then a CR
    // before it.
    if (Start >= FText.size()) return FText.size(); // (an empty text has no buffer at all)
    const char* const Text = FText.data();
    if (Start < FLineFeedFrom || Start > FLineFeed) {
        const void* LF = std::memchr(Text + Start, '\n', FText.size() - Start);
        FLineFeedFrom = Start;
        FLineFeed = LF ? size_t(static_cast<const char*>(LF) - Text) : FText.size();
    }
    const void* CR = std::memchr(Text + Start, '\r', FLineFeed - Start);
    return CR ? size_t(static_cast<const char*>(CR) - Text) : FLineFeed;
}

size_t TW3dLines::NextStart(size_t End) const {
    if (End >= FText.size()) return FText.size();
    const bool CRLF = FText[End] == '\r' && End + 1 < FText.size() && FText[End + 1] == '\n';
    return End + (CRLF ? 2 : 1);
}

std::string_view TW3dLines::Line(int Index, const char* What) const {
    if (Index < 0 || Index >= Count())
        Fail(Index, std::string("expected ") + What + ", but the file ends after line " +
                        std::to_string(Count()));
    if (Index < FCursorLine) {
        FCursorLine = 0;
        FCursorStart = 0;
        FCursorEnd = LineEnd(0);
    }
    while (FCursorLine < Index) {
        FCursorStart = NextStart(FCursorEnd);
        FCursorEnd = LineEnd(FCursorStart);
        ++FCursorLine;
    }
    return FText.substr(FCursorStart, FCursorEnd - FCursorStart);
}

int32_t TW3dLines::LineInt(int Index, const char* What) const {
    const std::string_view Text = Line(Index, What);
    int32_t V = 0;
    if (!TryReadW3dInt(Text, V))
        FailConvert(Index,
                    std::string("expected ") + What + " (a whole line), got " + Quoted(Text));
    return V;
}

void TW3dLines::Split(int Index, int MaxWords, const char* What, TW3dWords& Words) const {
    const std::string_view Text = Line(Index, What);
    Words.FLines = this;
    Words.FIndex = Index;
    if (Words.FWords.size() != size_t(MaxWords)) Words.FWords.assign(size_t(MaxWords), {});
    // SplitWords' rule: runs of spaces separate words; from the last entry on, the
    // remaining words are joined without their spaces.
    Words.FCount = 0;
    if (MaxWords < 1) return;
    const size_t Last = size_t(MaxWords) - 1;
    const size_t N = Text.size();
    size_t Count = 0;
    bool Joined = false;
    for (size_t I = 0; I < N;) {
        if (Text[I] == ' ') {
            ++I;
            continue;
        }
        const size_t Start = I;
        while (I < N && Text[I] != ' ')
            ++I;
        const std::string_view Word = Text.substr(Start, I - Start);
        if (Count <= Last) {
            Words.FWords[Count++] = Word;
        } else {
            if (!Joined) Words.FJoined.assign(Words.FWords[Last]);
            Joined = true;
            Words.FJoined.append(Word);
        }
    }
    if (Joined) Words.FWords[Last] = Words.FJoined;
    Words.FCount = int(Count);
}

void TW3dLines::Fail(int Index, const std::string& Message) const {
    throw EFileError(FFileName + ":" + std::to_string(Index + 1) + ": " + Message);
}

void TW3dLines::FailConvert(int Index, const std::string& Message) const {
    throw EConvertError(FFileName + ":" + std::to_string(Index + 1) + ": " + Message);
}
