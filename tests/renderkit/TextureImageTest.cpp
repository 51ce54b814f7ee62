// TextureImageTest.cpp -- the pixel buffers before upload: texture sides, filtered
// resampling of bitmaps, truncating resampling of PNGs and JPEGs, and the alpha rules.
// Expected texels are worked out by hand from the resampling rules.
#include <gtest/gtest.h>

#include "renderkit/TextureImage.h"

namespace {

using TBytes = std::vector<uint8_t>;

// A bitmap whose pixel (x, y) is grey[y][x] in all three channels.
void GreyBitmap(TBitmap& bitmap, const std::vector<std::vector<int>>& grey) {
    bitmap.SetSize(int(grey[0].size()), int(grey.size()));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, RGB(grey[y][x], grey[y][x], grey[y][x]));
}

std::vector<int> Channel(const TTextureImage& t, int row, int channel) {
    std::vector<int> out;
    for (int c = 0; c < t.Width; ++c)
        out.push_back(t.Pixel(c, row)[channel]);
    return out;
}

TDecodedImage Decoded(uint32_t w, uint32_t h, int channels, TBytes pixels) {
    TDecodedImage image;
    image.Width = w;
    image.Height = h;
    image.Channels = channels;
    image.HasTransparency = channels == 4;
    image.Pixels = std::move(pixels);
    return image;
}
struct TSideCase {
    uint32_t Width, Height;
    uint16_t Side;
};

TEST(TextureSideTest, NearestPowerOfTwoOfLongerSide) {
    const TSideCase cases[] = {{1, 1, 1},       {2, 1, 2},    {3, 3, 4},       {47, 20, 32},
                               {20, 48, 64},    {48, 20, 64}, {300, 200, 256}, {256, 128, 256},
                               {100, 100, 128}, {0, 0, 0}};
    for (const TSideCase& c : cases)
        EXPECT_EQ(TextureSide(c.Width, c.Height), c.Side) << c.Width << "x" << c.Height;
}

// 5 x 1 onto 4 x 4: X = c x 4/3, Y = 0. Texel 1 at X = 1.333 weighs pixel 1 by 2/3 and
// pixel 2 by 1/3: 40 x 2/3 + 100 x 1/3 = 60; texel 2: 100 x 1/3 + 160 x 2/3 = 140.
TEST(SampleFilteredTest, BlendsNeighboursAlongARow) {
    TBitmap bitmap;
    GreyBitmap(bitmap, {{10, 40, 100, 160, 250}});
    const TTextureImage t = BitmapTextureImage(bitmap, TBitmapAlpha::None);
    ASSERT_EQ(t.Width, 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Channel(t, r, 0), (std::vector<int>{10, 60, 140, 250})) << "row " << r;
}

// 3 x 3 onto 4 x 4: steps of 2/3. Texel (1, 1) at (0.667, 0.667) rounds to pixel (1, 1)
// and weighs (1, 1) by 1 - 0.471 = 0.529, (0, 1) and (1, 0) by 1 - 0.745 = 0.255 and
// (0, 0) by 1 - 0.943 = 0.057: (50 x 0.529 + 200 x 0.255 + 100 x 0.255) / 1.095 = 93.9.
TEST(SampleFilteredTest, WeighsTheThreeByThreeNeighbourhoodByDistance) {
    TBitmap bitmap;
    GreyBitmap(bitmap, {{0, 100, 7}, {200, 50, 7}, {7, 7, 7}});
    const TTextureImage t = BitmapTextureImage(bitmap, TBitmapAlpha::None);
    const std::vector<std::vector<int>> expected = {
        {0, 67, 69, 7}, {133, 94, 49, 7}, {136, 73, 28, 7}, {7, 7, 7, 7}};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Channel(t, r, 0), expected[r]) << "row " << r;
    EXPECT_EQ(SampleFiltered(bitmap, 2.0 / 3.0, 2.0 / 3.0), RGB(94, 94, 94));
}

TEST(SampleFilteredTest, ClampsReadsAtTheEdgesButNotTheWeights) {
    TBitmap bitmap;
    GreyBitmap(bitmap, {{90, 10}});
    // At (-0.5, 0): pixels -1 and 0 both weigh 0.5 and both read pixel 0.
    EXPECT_EQ(SampleFiltered(bitmap, -0.5, 0), RGB(90, 90, 90));
    // At (0.5, 0): pixels 0 and 1 weigh 0.5 each.
    EXPECT_EQ(SampleFiltered(bitmap, 0.5, 0), RGB(50, 50, 50));
}

TEST(BitmapTextureTest, SquarePowerOfTwoBitmapIsCopiedUnfiltered) {
    TBitmap checker;
    checker.SetSize(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            checker.SetPixel(x, y, (x + y) % 2 ? clWhite : clBlack);
    const TTextureImage copied = BitmapTextureImage(checker, TBitmapAlpha::None);
    ASSERT_EQ(copied.Width, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(copied.Pixel(x, y)[0], (x + y) % 2 ? 255 : 0) << x << "," << y;

    // The same picture at 200 x 200 is filtered: greys appear.
    checker.SetSize(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            checker.SetPixel(x, y, (x + y) % 2 ? clWhite : clBlack);
    const TTextureImage filtered = BitmapTextureImage(checker, TBitmapAlpha::None);
    ASSERT_EQ(filtered.Width, 256);
    int greys = 0;
    for (uint8_t v : filtered.Pixels)
        greys += v != 0 && v != 255;
    EXPECT_GT(greys, 0);
}

TEST(BitmapTextureTest, WideBitmapIsStretchedOverTheWholeTexture) {
    TBitmap bitmap;
    bitmap.SetSize(256, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x)
            bitmap.SetPixel(x, y, y < 64 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    const TTextureImage t = BitmapTextureImage(bitmap, TBitmapAlpha::None);
    ASSERT_EQ(t.Width, 256);
    EXPECT_EQ(TBytes(t.Pixel(0, 0), t.Pixel(0, 0) + 3), (TBytes{255, 0, 0}));
    EXPECT_EQ(TBytes(t.Pixel(255, 255), t.Pixel(255, 255) + 3), (TBytes{0, 0, 255}));
    EXPECT_EQ(TBytes(t.Pixel(128, 100), t.Pixel(128, 100) + 3), (TBytes{255, 0, 0}));
    EXPECT_EQ(TBytes(t.Pixel(128, 156), t.Pixel(128, 156) + 3), (TBytes{0, 0, 255}));
}

// Keyed alpha: 0 only where the resampled colour is exactly black.
TEST(BitmapTextureTest, ColourKeyMakesOnlyExactBlackTransparent) {
    TBitmap square;
    square.SetSize(2, 2);
    square.SetPixel(0, 0, clBlack);
    square.SetPixel(1, 0, RGB(1, 1, 1));
    square.SetPixel(0, 1, RGB(0, 0, 1));
    square.SetPixel(1, 1, clWhite);
    const TTextureImage t = BitmapTextureImage(square, TBitmapAlpha::Keyed);
    ASSERT_EQ(t.Channels, 4);
    EXPECT_EQ(t.Pixel(0, 0)[3], 0);
    EXPECT_EQ(t.Pixel(1, 0)[3], 255);
    EXPECT_EQ(t.Pixel(0, 1)[3], 255);
    EXPECT_EQ(t.Pixel(1, 1)[3], 255);

    // Filtered edge texels next to black that do not come out black stay opaque:
    // texel 1 of this row is 255 x 1/3 = 85.
    TBitmap row;
    GreyBitmap(row, {{0, 0, 255, 255, 255}});
    const TTextureImage edge = BitmapTextureImage(row, TBitmapAlpha::Keyed);
    EXPECT_EQ(Channel(edge, 0, 0), (std::vector<int>{0, 85, 255, 255}));
    EXPECT_EQ(Channel(edge, 0, 3), (std::vector<int>{0, 255, 255, 255}));
}

TEST(BitmapTextureTest, MaskAlphaIsLargestChannel) {
    TBitmap colour;
    colour.SetSize(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            colour.SetPixel(x, y, RGB(10 + x, 200 - y, 30));
    // Without a second image the texel's own largest channel.
    const TTextureImage own = MaskedBitmapTextureImage(colour, nullptr);
    EXPECT_EQ(own.Pixel(0, 0)[3], 200);
    EXPECT_EQ(own.Pixel(1, 1)[3], 199);

    // A 3 x 3 mask lands on the 2 x 2 grid at its corners (steps of 2).
    TBitmap mask;
    mask.SetSize(3, 3);
    mask.SetPixel(0, 0, RGB(5, 60, 7));
    mask.SetPixel(2, 0, RGB(0, 0, 90));
    mask.SetPixel(0, 2, RGB(120, 3, 3));
    mask.SetPixel(2, 2, clWhite);
    const TTextureImage masked = MaskedBitmapTextureImage(colour, &mask);
    EXPECT_EQ(masked.Pixel(0, 0)[3], 60);
    EXPECT_EQ(masked.Pixel(1, 0)[3], 90);
    EXPECT_EQ(masked.Pixel(0, 1)[3], 120);
    EXPECT_EQ(masked.Pixel(1, 1)[3], 255);
    EXPECT_EQ(TBytes(masked.Pixel(1, 0), masked.Pixel(1, 0) + 3), (TBytes{11, 200, 30}));
}

// 5 x 1 onto 4 x 4 by truncation: X = c x 1.3333334 reads pixels 0, 1, 2 and 4.
TEST(PngTextureTest, TruncatingResamplingWithOwnAlpha) {
    const TDecodedImage rgba =
        Decoded(5, 1, 4, {10, 0, 0, 1, 40, 0, 0, 2, 100, 0, 0, 3, 160, 0, 0, 4, 250, 0, 0, 5});
    const TTextureImage withAlpha = PngTextureImage(rgba, true);
    ASSERT_EQ(withAlpha.Channels, 4);
    EXPECT_EQ(Channel(withAlpha, 3, 0), (std::vector<int>{10, 40, 100, 250}));
    EXPECT_EQ(Channel(withAlpha, 3, 3), (std::vector<int>{1, 2, 3, 5}));
    const TTextureImage without = PngTextureImage(rgba, false);
    EXPECT_EQ(without.Channels, 3);
    EXPECT_EQ(Channel(without, 0, 0), (std::vector<int>{10, 40, 100, 250}));
}

TEST(PngTextureTest, OpaquePngStaysRgbWhateverTheAlphaMode) {
    const TDecodedImage rgb = Decoded(1, 1, 3, {1, 2, 3});
    const TTextureImage t = PngTextureImage(rgb, true);
    EXPECT_EQ(t.Channels, 3);
    EXPECT_EQ(t.Pixels, (TBytes{1, 2, 3}));
}

TEST(JpegTextureTest, AlphaIsGreenOfTheAlphaImageAtItsOwnScale) {
    const TDecodedImage colour = Decoded(2, 1, 3, {1, 2, 3, 4, 5, 6});
    // 4 x 1 alpha image onto the 2 x 2 grid: steps of 3, so pixels 0 and 3.
    const TDecodedImage alpha = Decoded(4, 1, 3, {0, 11, 0, 0, 22, 0, 0, 33, 0, 0, 44, 0});
    const TTextureImage t = JpegTextureImage(colour, &alpha);
    ASSERT_EQ(t.Channels, 4);
    EXPECT_EQ(t.Pixels, (TBytes{1, 2, 3, 11, 4, 5, 6, 44, 1, 2, 3, 11, 4, 5, 6, 44}));
    EXPECT_EQ(JpegTextureImage(colour, nullptr).Channels, 3);
}

} // namespace
