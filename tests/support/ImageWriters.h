// ImageWriters.h -- makes small PNG (libpng), JPEG (libjpeg) and BMP images for tests,
// so the suites generate their images instead of carrying binary files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

// PNG colour types, numbered as in the file.
enum class TPngColor { Grey = 0, RGB = 2, Palette = 3, GreyAlpha = 4, RGBA = 6 };

struct TPngOptions {
    TPngColor Color = TPngColor::RGB;
    int BitDepth = 8;
    bool Interlaced = false;
    TBytes Palette; // R, G, B triples for palette images
    // tRNS: one alpha a palette entry, or the transparent grey / RGB value (16-bit each).
    std::vector<uint16_t> Transparency;
};

// samples: rows top first in the file's own layout (packed below 8 bits, big-endian
// at 16 bits), each row starting on a byte.
TBytes EncodePng(int width, int height, const TBytes& samples, const TPngOptions& options);
// 8-bit RGB (3 channels) or RGBA (4 channels) pixels, rows top first.
TBytes EncodePng(int width, int height, int channels, const TBytes& pixels);
void WritePng(const std::string& path, int width, int height, int channels, const TBytes& pixels);

// channels: 1 (grey), 3 (RGB) or 4 (CMYK, stored as Adobe's inverted inks).
TBytes EncodeJpeg(int width, int height, int channels, const TBytes& samples, int quality = 95,
                  bool progressive = false);
void WriteJpeg(const std::string& path, int width, int height, int channels, const TBytes& samples,
               int quality = 95);

struct TBmpOptions {
    int BitCount = 24; // 1, 4, 8 (palette), 16 (5-5-5), 24 or 32
    bool Rle = false;  // RLE8 for 8 bits, RLE4 for 4 bits
    bool TopDown = false;
};
// RGB pixels, rows top first; palette kinds build their palette from the colours used
// (std::invalid_argument when there are too many for the bit count).
TBytes EncodeBmp(int width, int height, const TBytes& rgb, const TBmpOptions& options = {});
void WriteBmp(const std::string& path, int width, int height, const TBytes& rgb,
              const TBmpOptions& options = {});

void WriteBytes(const std::string& path, const TBytes& bytes);
