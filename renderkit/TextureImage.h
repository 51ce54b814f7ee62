// TextureImage.h -- the pixel buffers that texture loading fills before the GL upload:
// the square power-of-two TTextureImage, the resampling rules of each image format,
// and the builders per format. Nothing here needs a GL context.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Canvas.h"
#include "renderkit/ImageDecode.h"

// Width x Height pixels (always equal: Width == Height == the texture side), rows top
// first and tightly packed, 3 (R, G, B) or 4 (R, G, B, A) bytes a pixel. The first
// row is the top of the image, so texture coordinate t = 0 is the image's top edge.
struct TTextureImage {
    uint16_t Width = 0;
    uint16_t Height = 0;
    int Channels = 3;
    std::vector<uint8_t> Pixels;

    const uint8_t* Pixel(int x, int y) const {
        return Pixels.data() + (size_t(y) * Width + x) * Channels;
    }
};

// The side of the texture for a W x H image: NearestPowerOfTwo(max(W, H)).
uint16_t TextureSide(uint32_t width, uint32_t height);

// The colour of a BMP or in-memory bitmap at source position (X, Y): a distance-weighted
// average of the 3 x 3 pixels around the nearest one, with clamped reads.
TColor SampleFiltered(const TBitmap& image, double X, double Y);

// How an in-memory bitmap or BMP file gets its alpha.
enum class TBitmapAlpha {
    None,  // RGB
    Keyed, // RGBA: alpha 0 where the resampled colour is exactly black, else 255
};

// Builders from images already decoded. Each fills an N x N buffer with N from
// TextureSide; a bitmap of N x N is copied, any other size filtered (SampleFiltered).
TTextureImage BitmapTextureImage(const TBitmap& image, TBitmapAlpha alpha);
// RGBA with alpha = max(R, G, B) of mask at the same relative position, or of the colour
// texel itself when mask is null.
TTextureImage MaskedBitmapTextureImage(const TBitmap& image, const TBitmap* mask);
// PNG: truncating resampling; RGBA with the PNG's own alpha when useAlpha is set and
// the image carries transparency, else RGB.
TTextureImage PngTextureImage(const TDecodedImage& image, bool useAlpha);
// JPEG: truncating resampling; RGBA with alpha = the green channel of alphaImage (at
// the same relative position) when it is given, else RGB.
TTextureImage JpegTextureImage(const TDecodedImage& image, const TDecodedImage* alphaImage);
// The same for an image the caller gives up: when the texture is the image pixel for
// pixel (square, a power of two, the same channels), its pixels move into the texture
// instead of being copied. The loaders use these.
TTextureImage PngTextureImage(TDecodedImage&& image, bool useAlpha);
TTextureImage JpegTextureImage(TDecodedImage&& image, const TDecodedImage* alphaImage);

// The file steps of the loaders up to the upload. Each returns false (Image untouched)
// when the colour file does not exist; a file that exists but cannot be decoded, or
// declares an image beyond Limits, raises its reader's EFileError. Only
// BuildMaskedBMPTextureImage shows a message box.
bool BuildBMPTextureImage(const std::string& FileName, uint8_t AlphaMode, TTextureImage& Image,
                          const TImageLimits& Limits = TImageLimits());
bool BuildMaskedBMPTextureImage(const std::string& FileName, const std::string& AlphaFile,
                                TTextureImage& Image, const TImageLimits& Limits = TImageLimits());
bool BuildPNGTextureImage(const std::string& FileName, bool UseAlpha, TTextureImage& Image,
                          const TImageLimits& Limits = TImageLimits());
bool BuildJPEGTextureImage(const std::string& FileName, const std::string& AlphaFile,
                           TTextureImage& Image, const TImageLimits& Limits = TImageLimits());

// Which file loader LoadTexture calls, and with what, after settling the alpha file.
enum class TTextureLoader { None, BMP, MaskedBMP, PNG, JPEG };
struct TTextureLoad {
    TTextureLoader Loader = TTextureLoader::None; // None: an extension no loader takes
    std::string FileName;
    std::string AlphaFile; // MaskedBMP and JPEG
    uint8_t AlphaMode = 0; // BMP
    bool UseAlpha = false; // PNG
    // The largest image the readers take: the plain limits without a GL context; the
    // GL loaders narrow them to the context's own largest texture.
    TImageLimits Limits;
};
TTextureLoad ChooseTextureLoader(const std::string& FileName, uint8_t AlphaMode,
                                 const std::string& AlphaFile);

// LoadTexture up to the upload: the chosen loader's Build step. False when there is
// nothing to upload.
bool BuildTextureImage(const TTextureLoad& Load, TTextureImage& Image);
