// AniFile.cpp -- reading animation description files and managing the picture list.
// Cutting sheets into frame textures is in AniFilePictures.cpp.
#include "renderkit/AniFile.h"

#include <GL/gl.h> // glDeleteTextures, glBindTexture

#include "platform/core/Convert.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/StringList.h"
#include "util/Strings.h"

namespace {

// Every line is split into this many words; the last takes the rest of the line.
constexpr size_t WordsPerLine = 7;

std::vector<std::string> LineWords(const std::string& Line) {
    std::vector<std::string> Words(WordsPerLine);
    SplitWords(Line, Words);
    return Words;
}

// Decimal integer, or 0 for anything that is not one; stored in 16 bits, keeping the
// low 16 bits as the records do (so -1 reads as 65535).
uint16_t WordToUInt16(const std::string& Word) {
    try {
        return uint16_t(StrToInt(Word));
    } catch (const EConvertError&) {
        return 0;
    }
}

std::string ShortName(const std::string& Word) {
    return Word.substr(0, AniNameLength);
}

bool WordToFlag(const std::string& Word) {
    return LowerCase(Word) == "true";
}

void ParseDescription(const std::string& Line, TAniPic& Pic) {
    const std::vector<std::string> W = LineWords(Line);
    Pic.PictureFile = ShortName(W[0]);
    Pic.SecondName = ShortName(W[1]);
    Pic.Width = WordToUInt16(W[2]);
    Pic.Height = WordToUInt16(W[3]);
    Pic.FrameSize = WordToUInt16(W[4]);
    Pic.Gap = WordToUInt16(W[5]);
    Pic.FrameCount = WordToUInt16(W[6]);
}

void ParseFlags(const std::string& Line, TAniPic& Pic) {
    const std::vector<std::string> W = LineWords(Line);
    Pic.Alpha = WordToFlag(W[0]);
    Pic.Smooth = WordToFlag(W[1]);
}

} // namespace

TAniFile::~TAniFile() {
    Clear();
}

void TAniFile::LoadFromFile(const std::string& FileName) {
    if (!FileExists(FileName)) return;
    Clear();
    const std::vector<std::string> Lines = LoadStringList(FileName);
    // Lines are numbered from 1 as an editor shows them.
    auto Line = [&](size_t Number, const char* Expected) -> const std::string& {
        if (Number > Lines.size())
            throw EFileError(FileName + ": line " + std::to_string(Number) + " is missing (" +
                             Expected + " expected; the file has " + std::to_string(Lines.size()) +
                             " lines)");
        return Lines[Number - 1];
    };
    FCount = WordToUInt16(LineWords(Line(1, "the picture count"))[0]);
    FPics.assign(FCount, TAniPic());
    for (size_t i = 0; i < FPics.size(); ++i) {
        ParseDescription(Line(2 + 2 * i, "a picture description"), FPics[i]);
        ParseFlags(Line(3 + 2 * i, "the picture's Alpha and Smooth flags"), FPics[i]);
    }
}

void TAniFile::BindFrame(uint16_t Pic, uint16_t Frame) const {
    if (Pic >= FCount) return;
    const TAniPic& P = FPics[Pic];
    if (Frame < P.FrameCount && Frame < P.Frames.size())
        glBindTexture(GL_TEXTURE_2D, P.Frames[Frame]);
}

void TAniFile::GetFrameRect(uint16_t Pic, uint16_t Frame, TRect& Rect) const {
    Rect = TRect();
    if (Pic >= FCount || FPics[Pic].Cols == 0) return;
    const TAniPic& P = FPics[Pic];
    const int Step = P.FrameSize + P.Gap;
    Rect.Left = (Frame % P.Cols) * Step;
    Rect.Top = (Frame / P.Cols) * Step;
    Rect.Right = Rect.Left + P.FrameSize;
    Rect.Bottom = Rect.Top + P.FrameSize;
}

void TAniFile::DeletePicture(int Index) {
    if (Index < 0 || Index >= FCount) return;
    for (uint32_t Name : FPics[Index].Frames)
        if (Name != 0) glDeleteTextures(1, &Name);
    FPics.erase(FPics.begin() + Index);
    --FCount;
}

void TAniFile::Clear() {
    for (int i = int(FCount) - 1; i >= 0; --i)
        DeletePicture(i);
    FPics.clear();
    FCount = 0;
    FTexturesMade = false;
}
