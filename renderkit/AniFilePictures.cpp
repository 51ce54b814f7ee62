// AniFilePictures.cpp -- finding the sheets of an animation file, measuring their frame
// grids and cutting every frame into its own texture.
#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/ImageLimits.h"
#include "platform/core/MessageBox.h"
#include "platform/sdl/BmpFile.h"
#include "platform/sdl/Canvas.h"
#include "renderkit/AniFile.h"
#include "renderkit/Textures.h"
#include "util/FileSearch.h"

namespace {

// Rounds a grid count to the nearest: a fractional part of 0.4999 or more counts as one
// more column or row.
constexpr double GridRounding = 0.5001;

// Columns (or rows) of frames in Extent pixels. The + 1 stands for the gap the last
// frame has no need of. A step of 0 has no grid at all.
uint16_t GridCount(int Extent, int Step) {
    if (Step == 0) return 0;
    return uint16_t(int64_t(std::trunc(double(Extent + 1) / Step + GridRounding)));
}

void Measure(TAniPic& Pic, const TBitmap& Sheet) {
    Pic.Width = uint16_t(Sheet.Width());
    Pic.Height = uint16_t(Sheet.Height());
    const int Step = Pic.FrameSize + Pic.Gap;
    Pic.Cols = GridCount(Pic.Width, Step);
    Pic.Rows = GridCount(Pic.Height, Step);
    Pic.FrameCount = uint16_t(Pic.Rows * Pic.Cols);
}

// Puts TextureFilter back however LoadPictures ends, so a sheet that cannot be read
// does not leave a picture's filter on every later texture.
class TFilterRestore {
public:
    TFilterRestore() : FSaved(TextureFilter) {}
    ~TFilterRestore() { TextureFilter = FSaved; }
    TFilterRestore(const TFilterRestore&) = delete;
    TFilterRestore& operator=(const TFilterRestore&) = delete;

private:
    int32_t FSaved;
};

} // namespace

void TAniFile::LoadPictures(const std::string& Folder, bool MeasureOnly) {
    TFilterRestore FilterRestore;
    FTexturesMade = !MeasureOnly;
    for (uint16_t i = 0; i < FCount; ++i) {
        TAniPic& Pic = FPics[i];
        std::string Found;
        FindFileIn(Pic.PictureFile, Folder, Found);
        if (Found.empty()) {
            ShowMessage(Pic.PictureFile + " not found!");
            continue;
        }
        TBitmap Sheet;
        ReadBmpFile(Found, Sheet);
        Measure(Pic, Sheet);
        if (MeasureOnly) continue;
        // Every frame is cut into a bitmap of its own before it becomes a texture: a
        // description asking for frames beyond the largest picture would take gigabytes
        // for nothing a sheet could fill.
        const uint32_t LargestFrame = TImageLimits{}.MaxSide;
        if (Pic.FrameSize > LargestFrame) {
            ShowMessage(Pic.PictureFile + ": frame size " + std::to_string(Pic.FrameSize) +
                        " is larger than " + std::to_string(LargestFrame) + " pixels");
            Pic.FrameCount = 0;
        }

        TextureFilter = Pic.Smooth ? GL_LINEAR : GL_NEAREST;
        // Names already there are reused; a sheet that now has fewer frames gives its
        // surplus textures back rather than dropping their names.
        for (size_t k = Pic.FrameCount; k < Pic.Frames.size(); ++k)
            if (Pic.Frames[k] != 0) glDeleteTextures(1, &Pic.Frames[k]);
        Pic.Frames.resize(Pic.FrameCount, 0);
        if (Pic.FrameCount == 0) continue;
        TBitmap Frame(Pic.FrameSize, Pic.FrameSize);
        const TRect Whole{0, 0, Pic.FrameSize, Pic.FrameSize};
        for (uint16_t k = 0; k < Pic.FrameCount; ++k) {
            TRect Source;
            GetFrameRect(i, k, Source);
            Frame.Canvas().CopyRect(Whole, Sheet.Canvas(), Source);
            TextureFromBitmap(&Frame, Pic.Frames[k], Pic.Alpha, true);
        }
    }
}
