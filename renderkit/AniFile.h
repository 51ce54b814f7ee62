// AniFile.h -- sprite animation files: a text file listing BMP sheets, each cut into
// square frames on a grid, every frame its own GL texture.
//
// Description file: line 1 holds the picture count P; then two lines per picture,
//   PictureFile SecondName Width Height FrameSize Gap FrameCount
//   Alpha Smooth
// Words are split at spaces only. Lines after line 1 + 2P are ignored.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Canvas.h" // TRect

// Picture and second names keep at most this many characters (the records' short strings).
constexpr size_t AniNameLength = 16;

// One sheet. Sizes are pixels; counts and sizes are 16-bit as the records store them.
struct TAniPic {
    std::string PictureFile; // file name of the sheet, looked for under the load folder
    std::string SecondName;  // kept, not interpreted
    uint16_t Width = 0;      // from the file; the sheet's real width once it is loaded
    uint16_t Height = 0;
    uint16_t FrameSize = 0;  // edge of one square frame
    uint16_t Gap = 0;        // between neighbouring frames, across and down
    uint16_t FrameCount = 0; // from the file; Rows x Cols once the sheet is loaded
    uint16_t Rows = 0;
    uint16_t Cols = 0;
    bool Alpha = false;  // exactly black texels become transparent
    bool Smooth = false; // GL_LINEAR filtering, else GL_NEAREST
    // GL texture names, index = frame number; frame k is at column k mod Cols, row k div Cols.
    std::vector<uint32_t> Frames;
};

// Owns the frame textures of its pictures and deletes them when a picture goes, so a GL
// context must be current whenever pictures with frames are removed (Clear,
// DeletePicture, LoadFromFile of an existing file, destruction).
class TAniFile {
public:
    TAniFile() = default;
    ~TAniFile();
    TAniFile(const TAniFile&) = delete;
    TAniFile& operator=(const TAniFile&) = delete;

    uint16_t Count() const { return FCount; }
    const std::vector<TAniPic>& Pics() const { return FPics; }
    bool TexturesMade() const { return FTexturesMade; }

    // Replaces the pictures with those of FileName; a missing file keeps the current ones.
    // A file shorter than its count raises EFileError naming the file and the missing
    // line; the pictures read before that line keep their values, the rest stay zero.
    void LoadFromFile(const std::string& FileName);
    // Finds each sheet in Folder or below, measures its grid and, unless MeasureOnly,
    // cuts one texture per frame (needs a current GL context then). A missing sheet is
    // reported with a message box and skipped.
    void LoadPictures(const std::string& Folder, bool MeasureOnly);
    // Binds the frame's texture; does nothing for a picture or frame that does not exist.
    void BindFrame(uint16_t Pic, uint16_t Frame) const;
    // The frame's rectangle on its sheet, right and bottom exclusive. A picture that
    // does not exist or has no columns gives an empty rectangle.
    void GetFrameRect(uint16_t Pic, uint16_t Frame, TRect& Rect) const;
    // Removes the picture and deletes its textures; later pictures move down by one.
    void DeletePicture(int Index);
    void Clear();

private:
    uint16_t FCount = 0;
    bool FTexturesMade = false;
    std::vector<TAniPic> FPics; // always FCount long
};
