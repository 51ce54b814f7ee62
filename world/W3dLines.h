// W3dLines.h -- the lines of a w3d file being read, split into words and converted the
// way the format defines; every failure is an exception naming the file and the 1-based
// line and saying what was expected there.
//
// The file stays in memory as one text; lines and words are views into it, so reading
// copies no text but names and file names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Integer text as the format accepts it: optional leading spaces, optional sign, then
// decimal digits or hexadecimal digits after "$" or "0x"; nothing may follow. Decimal
// values must fit 32 bits signed, hexadecimal ones 32 bits (taken as signed).
bool TryReadW3dInt(std::string_view Text, int32_t& Value);

class TW3dLines;

// The words of one line, refilled by TW3dLines::Split (the buffer is kept between
// lines, as a line may hold up to 128 words). Words the line does not have read as empty.
// Words are views into the TW3dLines they came from and live as long as it does, up to
// the next Split.
class TW3dWords {
public:
    std::string_view Word(int I) const;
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
    std::vector<std::string_view> FWords;
    // The last word when the line has more words than were asked for: the rest of the
    // line without its spaces, which is no view of the text.
    std::string FJoined;
};

class TW3dLines {
public:
    // Words per line in object sections, and in the numeric lines of material sections.
    static constexpr int ObjectWords = 128;
    static constexpr int MaterialWords = 4;

    // Bytes are the whole file; lines end at CR LF, a lone LF or a lone CR, and text
    // after the last break is a line of its own (as SplitLines has it).
    TW3dLines(std::vector<uint8_t> Bytes, std::string FileName);
    // Lines and words view FBytes: a copy would view the original's.
    TW3dLines(const TW3dLines&) = delete;
    TW3dLines& operator=(const TW3dLines&) = delete;

    int Count() const { return FCount; }
    const std::string& FileName() const { return FFileName; }
    // The whole line at Index; EFileError when the file has no such line. What names
    // what the line should hold ("the object count").
    std::string_view Line(int Index, const char* What) const;
    // A whole line read as one integer (leading spaces allowed, trailing ones not).
    int32_t LineInt(int Index, const char* What) const;
    // Splits the line at Index into at most MaxWords words (the last takes the rest of
    // the line without its spaces).
    void Split(int Index, int MaxWords, const char* What, TW3dWords& Words) const;
    // Raises EFileError "file:line: Message" for the line at Index.
    [[noreturn]] void Fail(int Index, const std::string& Message) const;
    [[noreturn]] void FailConvert(int Index, const std::string& Message) const;

private:
    // Where the line starting at Start ends: at its break, or at the end of the text.
    size_t LineEnd(size_t Start) const;
    // Where the next line starts after a line ending at End.
    size_t NextStart(size_t End) const;

    std::vector<uint8_t> FBytes;
    std::string_view FText; // FBytes as text
    int FCount = 0;
    std::string FFileName;
    // The reader asks for the lines in order, so no table of lines is kept: a cursor
    // remembers the last line asked for, and the next one is found from it.
    mutable int FCursorLine = 0;
    mutable size_t FCursorStart = 0, FCursorEnd = 0;
    // The first LF at or after FLineFeedFrom (the text's size when there is none), so
    // that lines ended by lone CRs do not search for it again and again. None is known
    // at first.
    mutable size_t FLineFeedFrom = SIZE_MAX, FLineFeed = 0;
};
