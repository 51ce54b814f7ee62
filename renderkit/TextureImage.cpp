// TextureImage.cpp -- resampling an image onto the N x N texture grid: filtered for BMPs
// and in-memory bitmaps, truncating for PNGs and JPEGs, and the alpha rules of each.
#include "renderkit/TextureImage.h"

#include <algorithm>
#include <cmath>

#include "util/MathUtil.h"

namespace {

// Source pixels per texel step, (size - 1) / (side - 1), in single precision as the
// loader has always computed it, so the corner texels land on the corner pixels. A
// one-texel texture has no step: its texel maps onto the first pixel (the plain quotient
// would be 0 / 0).
float SourceRatio(int64_t size, uint16_t side) {
    if (side <= 1) return 0.0f;
    return float(size - 1) / float(side - 1);
}

// Where texel (c, r) reads a bitmap: an N x N bitmap is copied, any other filtered.
class TBitmapSampler {
public:
    TBitmapSampler(const TBitmap& image, uint16_t side)
        : FImage(image), FCopy(image.Width() == side && image.Height() == side),
          FRatioX(SourceRatio(image.Width(), side)), FRatioY(SourceRatio(image.Height(), side)) {}

    TColor At(int c, int r) const {
        if (FCopy) return FImage.Pixel(c, r);
        // c x ratio is exact in double (17 bits times 24), as it was in extended precision.
        return SampleFiltered(FImage, double(c) * FRatioX, double(r) * FRatioY);
    }

private:
    const TBitmap& FImage;
    bool FCopy;
    float FRatioX, FRatioY;
};

// Where texel (c, r) reads a PNG or JPEG: the source pixel by truncation.
class TTruncatingSampler {
public:
    TTruncatingSampler(const TDecodedImage& image, uint16_t side)
        : FImage(image), FRatioX(SourceRatio(image.Width, side)),
          FRatioY(SourceRatio(image.Height, side)) {}

    const uint8_t* At(int c, int r) const {
        return FImage.Pixel(uint32_t(double(c) * FRatioX), uint32_t(double(r) * FRatioY));
    }

private:
    const TDecodedImage& FImage;
    float FRatioX, FRatioY;
};

TTextureImage NewTextureImage(uint16_t side, int channels) {
    TTextureImage image;
    image.Width = side;
    image.Height = side;
    image.Channels = channels;
    image.Pixels.resize(size_t(side) * side * channels);
    return image;
}

uint8_t MaxChannel(TColor c) {
    return std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
}

// Rounds halves to even, as the loader's floating-point unit is set to do.
uint8_t RoundChannel(float value) {
    const float rounded = std::nearbyint(value);
    return uint8_t(std::clamp(rounded, 0.0f, 255.0f));
}

} // namespace

uint16_t TextureSide(uint32_t width, uint32_t height) {
    // Sides are 16-bit; the decoders refuse anything larger, bitmaps are capped here.
    const uint32_t longest = std::min<uint32_t>(std::max(width, height), 65535);
    return NearestPowerOfTwo(uint16_t(longest));
}

TColor SampleFiltered(const TBitmap& image, double X, double Y) {
    constexpr int Samples = 9;
    // Weights and sums are single precision; each step is evaluated in extended
    // precision (long double) first, as the loader's floating-point unit did.
    const int64_t cx = std::llrint(X), cy = std::llrint(Y); // halves to even
    float weights[Samples];
    TColor colours[Samples];
    float total = 0;
    int k = 0;
    for (int64_t i = cx - 1; i <= cx + 1; ++i) {
        for (int64_t j = cy - 1; j <= cy + 1; ++j, ++k) {
            const long double dx = X - i, dy = Y - j;
            weights[k] = std::max(float(1.0L - std::sqrt(dx * dx + dy * dy)), 0.0f);
            // The weight keeps the unclamped position; only the read is clamped.
            const int64_t x = std::clamp<int64_t>(i, 0, std::max(image.Width() - 1, 0));
            const int64_t y = std::clamp<int64_t>(j, 0, std::max(image.Height() - 1, 0));
            colours[k] = image.Pixel(int(x), int(y));
            total = float(total + static_cast<long double>(weights[k]));
        }
    }
    if (total == 0) total = 1;

    float r = 0, g = 0, b = 0;
    for (k = 0; k < Samples; ++k) {
        const long double w = weights[k];
        r = float(r + GetRValue(colours[k]) / static_cast<long double>(total) * w);
        g = float(g + GetGValue(colours[k]) / static_cast<long double>(total) * w);
        b = float(b + GetBValue(colours[k]) / static_cast<long double>(total) * w);
    }
    return RGB(RoundChannel(r), RoundChannel(g), RoundChannel(b));
}

TTextureImage BitmapTextureImage(const TBitmap& image, TBitmapAlpha alpha) {
    const bool keyed = alpha == TBitmapAlpha::Keyed;
    TTextureImage texture = NewTextureImage(
        TextureSide(std::max(image.Width(), 0), std::max(image.Height(), 0)), keyed ? 4 : 3);
    const TBitmapSampler colour(image, texture.Width);
    uint8_t* out = texture.Pixels.data();
    for (int r = 0; r < texture.Height; ++r) {
        for (int c = 0; c < texture.Width; ++c) {
            const TColor col = colour.At(c, r);
            *out++ = GetRValue(col);
            *out++ = GetGValue(col);
            *out++ = GetBValue(col);
            if (keyed) *out++ = col == clBlack ? 0 : 255;
        }
    }
    return texture;
}

TTextureImage MaskedBitmapTextureImage(const TBitmap& image, const TBitmap* mask) {
    TTextureImage texture =
        NewTextureImage(TextureSide(std::max(image.Width(), 0), std::max(image.Height(), 0)), 4);
    const TBitmapSampler colour(image, texture.Width);
    // A separate mask is resampled from its own size onto the same grid.
    const TBitmapSampler alpha(mask ? *mask : image, texture.Width);
    uint8_t* out = texture.Pixels.data();
    for (int r = 0; r < texture.Height; ++r) {
        for (int c = 0; c < texture.Width; ++c) {
            const TColor col = colour.At(c, r);
            *out++ = GetRValue(col);
            *out++ = GetGValue(col);
            *out++ = GetBValue(col);
            *out++ = MaxChannel(mask ? alpha.At(c, r) : col);
        }
    }
    return texture;
}

TTextureImage PngTextureImage(const TDecodedImage& image, bool useAlpha) {
    const bool alpha = useAlpha && image.HasTransparency && image.Channels == 4;
    TTextureImage texture = NewTextureImage(TextureSide(image.Width, image.Height), alpha ? 4 : 3);
    const TTruncatingSampler source(image, texture.Width);
    uint8_t* out = texture.Pixels.data();
    for (int r = 0; r < texture.Height; ++r) {
        for (int c = 0; c < texture.Width; ++c) {
            const uint8_t* p = source.At(c, r);
            out = std::copy(p, p + texture.Channels, out);
        }
    }
    return texture;
}

TTextureImage JpegTextureImage(const TDecodedImage& image, const TDecodedImage* alphaImage) {
    constexpr int Green = 1;
    TTextureImage texture =
        NewTextureImage(TextureSide(image.Width, image.Height), alphaImage ? 4 : 3);
    const TTruncatingSampler colour(image, texture.Width);
    // The alpha image gets ratios from its own size.
    const TTruncatingSampler alpha(alphaImage ? *alphaImage : image, texture.Width);
    uint8_t* out = texture.Pixels.data();
    for (int r = 0; r < texture.Height; ++r) {
        for (int c = 0; c < texture.Width; ++c) {
            const uint8_t* p = colour.At(c, r);
            out = std::copy(p, p + 3, out);
            if (alphaImage) *out++ = alpha.At(c, r)[Green];
        }
    }
    return texture;
}
