// ImageDecode.h -- PNG (libpng) and JPEG (libjpeg) decoding into 8-bit RGB or RGBA rows,
// the readers behind the texture loader. Errors are EFileError naming the image.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ImageLimits.h"

// A decoded image: Width x Height pixels, rows top first, tightly packed, Channels
// bytes a pixel (R, G, B and, with 4 channels, A).
struct TDecodedImage {
    uint32_t Width = 0;
    uint32_t Height = 0;
    int Channels = 3;
    // PNG only: the file has an alpha channel or a transparency (tRNS) chunk. Such an
    // image is always decoded with 4 channels, everything else with 3.
    bool HasTransparency = false;
    std::vector<uint8_t> Pixels;

    const uint8_t* Pixel(uint32_t x, uint32_t y) const {
        return Pixels.data() + (size_t(y) * Width + x) * Channels;
    }
};

// Every PNG kind (palette, greyscale, grey + alpha, 16-bit, interlaced, tRNS) comes out
// as 8-bit RGB, or RGBA when the file carries transparency; 16-bit samples keep their
// high byte. No gamma correction is applied. An image beyond limits is refused
// before its pixel memory is taken.
TDecodedImage DecodePng(const uint8_t* data, size_t size, const std::string& name,
                        const TImageLimits& limits = TImageLimits());
TDecodedImage ReadPngFile(const std::string& path, const TImageLimits& limits = TImageLimits());

// Baseline and progressive JPEGs in YCbCr, RGB, greyscale or (Adobe) CMYK come out as
// 8-bit RGB. A file that ends early or whose compressed data is damaged is refused
// rather than shown half grey. An image beyond limits is refused before its pixel
// memory is taken.
TDecodedImage DecodeJpeg(const uint8_t* data, size_t size, const std::string& name,
                         const TImageLimits& limits = TImageLimits());
TDecodedImage ReadJpegFile(const std::string& path, const TImageLimits& limits = TImageLimits());
