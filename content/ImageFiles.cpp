// ImageFiles.cpp -- saves generated images as PNG, JPEG and BMP with the platform's
// writers, which use the same libraries the game reads them with. Every encoder setting
// is fixed, so the bytes follow from the pixels alone.
#include "content/Image.h"

#include "platform/core/JpegWriter.h"
#include "platform/core/PngWriter.h"
#include "platform/sdl/BmpWriter.h"

namespace {

// No time chunk, one filter, one compression level.
constexpr TPngEncoding ContentPngEncoding = {/*CompressionLevel*/ 9, /*PaethFilterOnly*/ true};

std::vector<uint8_t> PackedRgb(const TImage& Image) {
    std::vector<uint8_t> rgb(size_t(Image.Width) * Image.Height * 3);
    for (size_t i = 0, n = size_t(Image.Width) * Image.Height; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = Image.Pixels[i * Image.Channels + c];
    return rgb;
}

} // namespace

void WritePng(const std::string& Path, const TImage& Image) {
    WritePngFile(Path, Image.Width, Image.Height, Image.Channels, Image.Pixels, ContentPngEncoding);
}

void WriteJpeg(const std::string& Path, const TImage& Image, int Quality) {
    WriteJpegFile(Path, Image.Width, Image.Height, PackedRgb(Image), Quality);
}

void WriteBmp(const std::string& Path, const TImage& Image) {
    WriteBmpFile(Path, Image.Width, Image.Height, PackedRgb(Image));
}
