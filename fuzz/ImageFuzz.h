// ImageFuzz.h -- what the image fuzz targets do with one input: decode it with the
// readers the texture loader uses and, for small images, build the texture buffer.
// The corpus replay test in tests/renderkit runs the very same functions.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Errors.h"
#include "platform/sdl/BmpFile.h"
#include "renderkit/ImageDecode.h"
#include "renderkit/TextureImage.h"

// Larger images are refused before their memory is taken, so a few header bytes cannot
// ask for gigabytes.
constexpr uint64_t FuzzMaxPixels = uint64_t(1) << 22;
// Texture buffers are built only up to this side: the filtered resampling of a large
// texture takes most of a second under the sanitizers and would starve the search.
constexpr uint16_t FuzzMaxTextureSide = 64;

inline void FuzzBmpInput(const uint8_t* data, size_t size) {
    TBitmap bitmap;
    try {
        DecodeBmp(data, size, "fuzz.bmp", bitmap, FuzzMaxPixels);
    } catch (const EFileError&) {
        return;
    }
    if (TextureSide(bitmap.Width(), bitmap.Height()) <= FuzzMaxTextureSide) {
        BitmapTextureImage(bitmap, TBitmapAlpha::Keyed);
        MaskedBitmapTextureImage(bitmap, nullptr);
    }
}

inline void FuzzPngInput(const uint8_t* data, size_t size) {
    TDecodedImage image;
    try {
        image = DecodePng(data, size, "fuzz.png", FuzzMaxPixels);
    } catch (const EFileError&) {
        return;
    }
    if (TextureSide(image.Width, image.Height) <= FuzzMaxTextureSide) PngTextureImage(image, true);
}

inline void FuzzJpegInput(const uint8_t* data, size_t size) {
    TDecodedImage image;
    try {
        image = DecodeJpeg(data, size, "fuzz.jpg", FuzzMaxPixels);
    } catch (const EFileError&) {
        return;
    }
    if (TextureSide(image.Width, image.Height) <= FuzzMaxTextureSide)
        JpegTextureImage(image, &image);
}
