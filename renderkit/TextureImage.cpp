// TextureImage.cpp -- resampling an image onto the N x N texture grid: filtered for BMPs
// and in-memory bitmaps, truncating for PNGs and JPEGs, and the alpha rules of each.
#include "renderkit/TextureImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "util/Strings.h"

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
// The truncating rule of PNG and JPEG images: texture column c takes source column
// trunc(c * ratio), and likewise for rows. Worked out once per column and row, as byte
// offsets into the source pixels.
class TTruncatingSampler {
public:
    TTruncatingSampler(const TDecodedImage& image, uint16_t side)
        : FImage(image), FColumns(side), FRows(side) {
        const float ratioX = SourceRatio(image.Width, side),
                    ratioY = SourceRatio(image.Height, side);
        FIdentity = image.Width == side;
        for (int c = 0; c < side; ++c) {
            FColumns[size_t(c)] = size_t(uint32_t(double(c) * ratioX)) * size_t(image.Channels);
            FIdentity = FIdentity && FColumns[size_t(c)] == size_t(c) * size_t(image.Channels);
        }
        for (int r = 0; r < side; ++r)
            FRows[size_t(r)] =
                size_t(uint32_t(double(r) * ratioY)) * size_t(image.Width) * size_t(image.Channels);
    }

    const uint8_t* At(int c, int r) const { return Row(r) + FColumns[size_t(c)]; }
    const uint8_t* Row(int r) const { return FImage.Pixels.data() + FRows[size_t(r)]; }
    size_t Column(int c) const { return FColumns[size_t(c)]; }
    // Every texture column is the source column of the same number: a row is a copy.
    bool IdentityColumns() const { return FIdentity; }

private:
    const TDecodedImage& FImage;
    std::vector<size_t> FColumns, FRows;
    bool FIdentity = false;
};

// Copies the first N bytes of each sampled pixel of one row.
template <int N> void CopyRow(const TTruncatingSampler& source, int r, int side, uint8_t* out) {
    const uint8_t* row = source.Row(r);
    for (int c = 0; c < side; ++c, out += N)
        std::memcpy(out, row + source.Column(c), N);
}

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

// The texture when it is the image itself: square, of a power-of-two side and the
// given channels, so that the truncating rule maps every texel onto its own pixel. An
// empty texture otherwise.
TTextureImage TextureOfSameImage(TDecodedImage& image, int channels) {
    TTextureImage texture;
    const uint16_t side = TextureSide(image.Width, image.Height);
    if (image.Width != side || image.Height != side || image.Channels != channels ||
        image.Pixels.size() != size_t(side) * side * size_t(channels))
        return texture;
    texture.Width = side;
    texture.Height = side;
    texture.Channels = channels;
    texture.Pixels = std::move(image.Pixels);
    return texture;
}

TTextureImage PngTextureImage(TDecodedImage&& image, bool useAlpha) {
    const bool alpha = useAlpha && image.HasTransparency && image.Channels == 4;
    TTextureImage texture = TextureOfSameImage(image, alpha ? 4 : 3);
    return texture.Width > 0 ? std::move(texture) : PngTextureImage(image, useAlpha);
}

TTextureImage JpegTextureImage(TDecodedImage&& image, const TDecodedImage* alphaImage) {
    TTextureImage texture;
    if (!alphaImage) texture = TextureOfSameImage(image, 3);
    return texture.Width > 0 ? std::move(texture) : JpegTextureImage(image, alphaImage);
}

TTextureImage PngTextureImage(const TDecodedImage& image, bool useAlpha) {
    const bool alpha = useAlpha && image.HasTransparency && image.Channels == 4;
    TTextureImage texture = NewTextureImage(TextureSide(image.Width, image.Height), alpha ? 4 : 3);
    const TTruncatingSampler source(image, texture.Width);
    const size_t rowBytes = size_t(texture.Width) * size_t(texture.Channels);
    for (int r = 0; r < texture.Height; ++r) {
        uint8_t* out = texture.Pixels.data() + size_t(r) * rowBytes;
        if (source.IdentityColumns() && image.Channels == texture.Channels)
            std::memcpy(out, source.Row(r), rowBytes);
        else if (texture.Channels == 4)
            CopyRow<4>(source, r, texture.Width, out);
        else
            CopyRow<3>(source, r, texture.Width, out);
    }
    return texture;
}

TTextureImage JpegTextureImage(const TDecodedImage& image, const TDecodedImage* alphaImage) {
    constexpr int Green = 1;
    TTextureImage texture =
        NewTextureImage(TextureSide(image.Width, image.Height), alphaImage ? 4 : 3);
    const TTruncatingSampler colour(image, texture.Width);
    const size_t rowBytes = size_t(texture.Width) * size_t(texture.Channels);
    if (!alphaImage) {
        for (int r = 0; r < texture.Height; ++r) {
            uint8_t* out = texture.Pixels.data() + size_t(r) * rowBytes;
            if (colour.IdentityColumns() && image.Channels == 3)
                std::memcpy(out, colour.Row(r), rowBytes);
            else
                CopyRow<3>(colour, r, texture.Width, out);
        }
        return texture;
    }
    // The alpha image gets ratios from its own size.
    const TTruncatingSampler alpha(*alphaImage, texture.Width);
    uint8_t* out = texture.Pixels.data();
    for (int r = 0; r < texture.Height; ++r) {
        for (int c = 0; c < texture.Width; ++c) {
            std::memcpy(out, colour.At(c, r), 3);
            out[3] = alpha.At(c, r)[Green];
            out += 4;
        }
    }
    return texture;
}
