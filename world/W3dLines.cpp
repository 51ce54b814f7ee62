// W3dLines.cpp -- line access, word splitting and number conversions of the w3d reader.
#include "world/W3dLines.h"

#include <cfloat>
#include <cmath>

#include "platform/Errors.h"
#include "util/MathUtil.h"

namespace {

const std::string EmptyWord;

// Long words are cut in messages so that a garbled line cannot flood them.
constexpr size_t MaxQuoted = 40;

std::string Quoted(const std::string& Text) {
    if (Text.empty()) return "nothing";
    if (Text.size() <= MaxQuoted) return "'" + Text + "'";
    return "'" + Text.substr(0, MaxQuoted) + "...'";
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

} // namespace

bool TryReadW3dInt(const std::string& Text, int32_t& Value) {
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

const std::string& TW3dWords::Word(int I) const {
    return I >= 0 && I < FCount ? FWords[I] : EmptyWord;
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
    const std::string& W = Word(I);
    if (W.empty()) return 0;
    try {
        return ToSingle(StrToFloatAnySep(W));
    } catch (const EConvertError&) {
        FLines->FailConvert(FIndex, std::string("expected ") + What + " (word " +
                                        std::to_string(I + 1) + "), got " + Quoted(W));
    }
}

const std::string& TW3dLines::Line(int Index, const char* What) const {
    if (Index < 0 || Index >= Count())
        Fail(Index, std::string("expected ") + What + ", but the file ends after line " +
                        std::to_string(Count()));
    return FLines[size_t(Index)];
}

int32_t TW3dLines::LineInt(int Index, const char* What) const {
    const std::string& Text = Line(Index, What);
    int32_t V = 0;
    if (!TryReadW3dInt(Text, V))
        FailConvert(Index,
                    std::string("expected ") + What + " (a whole line), got " + Quoted(Text));
    return V;
}

void TW3dLines::Split(int Index, int MaxWords, const char* What, TW3dWords& Words) const {
    const std::string& Text = Line(Index, What);
    Words.FLines = this;
    Words.FIndex = Index;
    if (Words.FWords.size() != size_t(MaxWords)) Words.FWords.assign(size_t(MaxWords), "");
    Words.FCount = SplitWords(Text, Words.FWords);
}

void TW3dLines::Fail(int Index, const std::string& Message) const {
    throw EFileError(FFileName + ":" + std::to_string(Index + 1) + ": " + Message);
}

void TW3dLines::FailConvert(int Index, const std::string& Message) const {
    throw EConvertError(FFileName + ":" + std::to_string(Index + 1) + ": " + Message);
}
