// W3dLines.h -- the lines of a w3d file being read, split into words and converted the
// way the format defines; every failure is an exception naming the file and the 1-based
// line and saying what was expected there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Integer text as the format accepts it: optional leading spaces, optional sign, then
// decimal digits or hexadecimal digits after "$" or "0x"; nothing may follow. Decimal
// values must fit 32 bits signed, hexadecimal ones 32 bits (taken as signed).
bool TryReadW3dInt(const std::string& Text, int32_t& Value);

class TW3dLines;

// The words of one line, refilled by TW3dLines::Split (the buffer is kept between
// lines, as a line may hold up to 128 words). Words the line does not have read as empty.
class TW3dWords {
public:
    const std::string& Word(int I) const;
    bool Empty(int I) const { return Word(I).empty(); }
    // An integer word; EConvertError when it is malformed or missing.
    int32_t Int(int I, const char* What) const;
    // An integer word, or Default when it is malformed or missing.
    int32_t IntOr(int I, int32_t Default) const;
    // A real word ("." or "," as the decimal mark); a missing word reads as 0.
    float Real(int I, const char* What) const;
    int LineIndex() const { return FIndex; }

private:
    friend class TW3dLines;
    const TW3dLines* FLines = nullptr;
    int FIndex = 0;
    int FCount = 0;
    std::vector<std::string> FWords;
};

class TW3dLines {
public:
    // Words per line in object sections, and in the numeric lines of material sections.
    static constexpr int ObjectWords = 128;
    static constexpr int MaterialWords = 4;

    TW3dLines(std::vector<std::string> Lines, std::string FileName)
        : FLines(std::move(Lines)), FFileName(std::move(FileName)) {}

    int Count() const { return int(FLines.size()); }
    const std::string& FileName() const { return FFileName; }
    // The whole line at Index; EFileError when the file has no such line. What names
    // what the line should hold ("the object count").
    const std::string& Line(int Index, const char* What) const;
    // A whole line read as one integer (leading spaces allowed, trailing ones not).
    int32_t LineInt(int Index, const char* What) const;
    // Splits the line at Index into at most MaxWords words (the last takes the rest of
    // the line without its spaces).
    void Split(int Index, int MaxWords, const char* What, TW3dWords& Words) const;
    // Raises EFileError "file:line: Message" for the line at Index.
    [[noreturn]] void Fail(int Index, const std::string& Message) const;
    [[noreturn]] void FailConvert(int Index, const std::string& Message) const;

private:
    std::vector<std::string> FLines;
    std::string FFileName;
};
