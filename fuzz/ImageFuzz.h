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

// The readers run with the game's own limits (TImageLimits), so the fuzzer reaches the
// very checks that keep a few header bytes from asking for gigabytes.
// Texture buffers are built only up to this side: the filtered resampling of a large
// texture takes most of a second under the sanitizers and would starve the search.
constexpr uint16_t FuzzMaxTextureSide = 64;

inline void FuzzBmpInput(const uint8_t* data, size_t size) {
    TBitmap bitmap;
    try {
        DecodeBmp(data, size, "fuzz.bmp", bitmap, TImageLimits());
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
        image = DecodePng(data, size, "fuzz.png", TImageLimits());
    } catch (const EFileError&) {
        return;
    }
    if (TextureSide(image.Width, image.Height) <= FuzzMaxTextureSide) PngTextureImage(image, true);
}

inline void FuzzJpegInput(const uint8_t* data, size_t size) {
    TDecodedImage image;
    try {
        image = DecodeJpeg(data, size, "fuzz.jpg", TImageLimits());
    } catch (const EFileError&) {
        return;
    }
    if (TextureSide(image.Width, image.Height) <= FuzzMaxTextureSide)
        JpegTextureImage(image, &image);
}
