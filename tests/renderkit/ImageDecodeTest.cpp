// ImageDecodeTest.cpp -- the image readers: every PNG and BMP kind to 8-bit RGB(A),
// JPEG colour spaces to RGB, and damaged files refused with the file's name.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/sdl/BmpFile.h"
#include "renderkit/ImageDecode.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"

namespace {

// Small images are encoded in memory by the support writers, run through the PNG, JPEG and BMP
// readers, and compared with the expected pixels. The PNG kinds, BMP kinds and damaged files are
// table rows driving parameterised tests, with each row's Name as the test's suffix, so names must
// be unique within a table and hold only letters, digits or underscores. PNG and BMP must match
// exactly, JPEG within a few steps because it is lossy. The last tests set the readers' size
// limits against images just over or just at them.
struct TPngKind {
    const char* Name;
    int Width, Height;
    // The bytes as the file stores them: packed from the high bits for depths below 8, high byte
    // first for 16-bit samples.
    TBytes Samples;
    TPngOptions Options;
    // 3 or 4; the test also derives the expected HasTransparency from it.
    int Channels;
    TBytes Expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TPngKind& c, std::ostream* os) {
    *os << c.Name;
}

// The meaning of transparency depends on the colour type: for a palette it lists alpha values by
// entry, for grey and RGB it is the one colour that becomes fully transparent.
TPngOptions Png(TPngColor color, int depth = 8, TBytes palette = {},
                std::vector<uint16_t> transparency = {}, bool interlaced = false) {
    TPngOptions o;
    o.Color = color;
    o.BitDepth = depth;
    o.Palette = std::move(palette);
    o.Transparency = std::move(transparency);
    o.Interlaced = interlaced;
    return o;
}

// Used both as a palette and as the expected pixels, which works because the palette cases store
// the indices 0 and 1 in that order. It has to be defined above PngKinds, which copies it during
// start-up initialisation in order of definition.
const TBytes RedBlue = {255, 0, 0, 0, 0, 255};
// Pixel n is (10n, 10n+1, 10n+2), so a pixel put in the wrong place by the interlace passes shows
// up.
const TBytes Gradient3x3 = {0,  1,  2,  10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41,
                            42, 50, 51, 52, 60, 61, 62, 70, 71, 72, 80, 81, 82};

// Some rows worked out: 0x10 at 2 bits is 00 01 and then padding, so indices 0 and 1; 0x80 at 1
// bit is 1 then 0, so white then black. PaletteTrns gives one alpha for two entries, so red gets
// 128 and blue the default 255. In GreyTrns the matching grey 200 keeps its colour and only its
// alpha drops to 0.
const TPngKind PngKinds[] = {
    {"Rgb", 2, 1, {10, 20, 30, 40, 50, 60}, Png(TPngColor::RGB), 3, {10, 20, 30, 40, 50, 60}},
    {"Rgba", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8}, Png(TPngColor::RGBA), 4, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"Palette", 2, 1, {0, 1}, Png(TPngColor::Palette, 8, RedBlue), 3, RedBlue},
    {"PaletteTrns",
     2,
     1,
     {0, 1},
     Png(TPngColor::Palette, 8, RedBlue, {128}),
     4,
     {255, 0, 0, 128, 0, 0, 255, 255}},
    {"Palette2Bit", 2, 1, {0x10}, Png(TPngColor::Palette, 2, RedBlue), 3, RedBlue},
    {"Grey", 2, 1, {0, 200}, Png(TPngColor::Grey), 3, {0, 0, 0, 200, 200, 200}},
    {"Grey1Bit", 2, 1, {0x80}, Png(TPngColor::Grey, 1), 3, {255, 255, 255, 0, 0, 0}},
    {"GreyTrns",
     2,
     1,
     {0, 200},
     Png(TPngColor::Grey, 8, {}, {200}),
     4,
     {0, 0, 0, 255, 200, 200, 200, 0}},
    {"GreyAlpha",
     2,
     1,
     {50, 100, 150, 0},
     Png(TPngColor::GreyAlpha),
     4,
     {50, 50, 50, 100, 150, 150, 150, 0}},
    // 16-bit samples keep their high byte.
    {"Rgb16",
     2,
     1,
     {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF, 0, 0, 0x80, 0x01},
     Png(TPngColor::RGB, 16),
     3,
     {0x12, 0x56, 0x9A, 0xFF, 0, 0x80}},
    {"GreyAlpha16",
     1,
     1,
     {0x40, 0xFF, 0xC0, 0x01},
     Png(TPngColor::GreyAlpha, 16),
     4,
     {0x40, 0x40, 0x40, 0xC0}},
    {"RgbTrns",
     2,
     1,
     {10, 20, 30, 40, 50, 60},
     Png(TPngColor::RGB, 8, {}, {40, 50, 60}),
     4,
     {10, 20, 30, 255, 40, 50, 60, 0}},
    {"Interlaced", 3, 3, Gradient3x3, Png(TPngColor::RGB, 8, {}, {}, true), 3, Gradient3x3},
};

class PngKindTest : public ::testing::TestWithParam<TPngKind> {};

TEST_P(PngKindTest, DecodesToEightBitRgbOrRgba) {
    const TPngKind& k = GetParam();
    const TBytes file = EncodePng(k.Width, k.Height, k.Samples, k.Options);
    const TDecodedImage image = DecodePng(file.data(), file.size(), "kind.png");
    EXPECT_EQ(image.Width, uint32_t(k.Width));
    EXPECT_EQ(image.Height, uint32_t(k.Height));
    EXPECT_EQ(image.Channels, k.Channels);
    EXPECT_EQ(image.HasTransparency, k.Channels == 4);
    EXPECT_EQ(image.Pixels, k.Expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngKindTest, ::testing::ValuesIn(PngKinds),
                         [](const auto& info) { return std::string(info.param.Name); });

// The size assertion returns from this helper only, not from the calling test, but it keeps the
// loop from reading past the end of expected.
void ExpectNear(const TBytes& actual, const TBytes& expected, int tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "byte " << i;
}

TEST(JpegDecodeTest, GreyscaleBecomesRgb) {
    const TBytes grey(8 * 8, 77);
    const TBytes file = EncodeJpeg(8, 8, 1, grey);
    const TDecodedImage image = DecodeJpeg(file.data(), file.size(), "grey.jpg");
    EXPECT_EQ(image.Channels, 3);
    EXPECT_FALSE(image.HasTransparency);
    ExpectNear(image.Pixels, TBytes(8 * 8 * 3, 77), 1);
}

TEST(JpegDecodeTest, AdobeCmykBecomesRgb) {
    // Stored inks are inverted (255 is no ink): (255, 0, 255, 255) is no cyan, full
    // magenta, no yellow and no black.
    TBytes cmyk;
    for (int i = 0; i < 8 * 8; ++i)
        cmyk.insert(cmyk.end(), {255, 0, 255, 255});
    const TBytes file = EncodeJpeg(8, 8, 4, cmyk);
    const TDecodedImage image = DecodeJpeg(file.data(), file.size(), "cmyk.jpg");
    TBytes magenta;
    for (int i = 0; i < 8 * 8; ++i)
        magenta.insert(magenta.end(), {255, 0, 255});
    // The size check inside also shows that four inks became three channels: 192 bytes, not 256.
    ExpectNear(image.Pixels, magenta, 2);
}

TEST(JpegDecodeTest, ProgressiveRgb) {
    TBytes rgb;
    for (int i = 0; i < 16 * 16; ++i)
        rgb.insert(rgb.end(), {200, 100, 50});
    const TBytes file = EncodeJpeg(16, 16, 3, rgb, 95, true);
    const TDecodedImage image = DecodeJpeg(file.data(), file.size(), "progressive.jpg");
    EXPECT_EQ(image.Width, 16u);
    ExpectNear(image.Pixels, rgb, 3);
}

// Every BMP kind, 5 x 3 so that rows need padding, in colours each kind can hold.
struct TBmpKind {
    const char* Name;
    // In the table's order: bits per pixel, run-length coding, rows stored top first.
    TBmpOptions Options;
};
void PrintTo(const TBmpKind& c, std::ostream* os) {
    *os << c.Name;
}

const TBmpKind BmpKinds[] = {
    {"Bits1", {1, false, false}},   {"Bits4", {4, false, false}},
    {"Rle4", {4, true, false}},     {"Bits8", {8, false, false}},
    {"Rle8", {8, true, false}},     {"Bits16", {16, false, false}},
    {"Bits24", {24, false, false}}, {"Bits24TopDown", {24, false, true}},
    {"Bits32", {32, false, false}}, {"Bits32TopDown", {32, false, true}},
};

class BmpKindTest : public ::testing::TestWithParam<TBmpKind> {};

TEST_P(BmpKindTest, DecodesToRgbRowsTopFirst) {
    const TBmpKind& k = GetParam();
    const int w = 5, h = 3;
    // One bit per pixel can hold only two colours. Both lists use just 0 and 255 as channel
    // values, which survive the 16-bit kind without rounding, so the comparison can be exact.
    const TBytes twoColours[] = {{0, 0, 0}, {255, 255, 255}};
    const TBytes manyColours[] = {{255, 0, 0},     {0, 255, 0}, {0, 0, 255},
                                  {255, 255, 255}, {0, 0, 0},   {255, 255, 0}};
    TBytes rgb;
    // The index formulas make the three rows differ, so that a flipped picture fails. The six
    // colours run 0 5 4 3 2, then 1 0 5 4 3, then 2 1 0 5 4; the two colours run 0 0 0 1 1, then 1
    // 0 0 0 1, then 1 1 0 0 0.
    for (int i = 0; i < w * h; ++i) {
        const TBytes& c =
            k.Options.BitCount == 1 ? twoColours[(i * 7 / 3) % 2] : manyColours[(i * 5) % 6];
        rgb.insert(rgb.end(), c.begin(), c.end());
    }
    const TBytes file = EncodeBmp(w, h, rgb, k.Options);
    TBitmap bitmap;
    DecodeBmp(file.data(), file.size(), "kind.bmp", bitmap);
    ASSERT_EQ(bitmap.Width(), w);
    ASSERT_EQ(bitmap.Height(), h);
    // Only the 15 pixel bytes of each row are compared, so padding at the end of a scan line does
    // not matter.
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(TBytes(bitmap.ScanLine(y), bitmap.ScanLine(y) + w * 3),
                  TBytes(rgb.begin() + y * w * 3, rgb.begin() + (y + 1) * w * 3))
            << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BmpKindTest, ::testing::ValuesIn(BmpKinds),
                         [](const auto& info) { return std::string(info.param.Name); });

// Damaged files: each reader raises EFileError whose message names the file.
enum class TFormat { Bmp, Png, Jpeg };

struct TDamage {
    const char* Name;
    TFormat Format;
    // Takes the file by value, so a damage function may change its copy in place.
    TBytes (*Make)(TBytes valid);
};
void PrintTo(const TDamage& c, std::ostream* os) {
    *os << c.Name;
}

TBytes ValidFile(TFormat format) {
    TBytes rgb;
    // i stops at 255, so the red byte alone makes all 256 pixels different.
    for (int i = 0; i < 16 * 16; ++i)
        rgb.insert(rgb.end(), {uint8_t(i), uint8_t(i * 3), uint8_t(i * 7)});
    switch (format) {
    case TFormat::Bmp:
        return EncodeBmp(16, 16, rgb);
    case TFormat::Png:
        return EncodePng(16, 16, 3, rgb);
    case TFormat::Jpeg:
        return EncodeJpeg(16, 16, 3, rgb);
    }
    // Not reached for the three formats; it gives the function a return value on every path.
    return {};
}

// The parameter is unused but needed to fit TDamage::Make.
TBytes Empty(TBytes) {
    return {};
}
// The opening bytes stay valid, so unlike Garbage this gets past a signature check.
TBytes Half(TBytes valid) {
    return TBytes(valid.begin(), valid.begin() + valid.size() / 2);
}
// Keeps the length but starts 11, 48, 85, which is the signature of none of the three formats.
TBytes Garbage(TBytes valid) {
    for (size_t i = 0; i < valid.size(); ++i)
        valid[i] = uint8_t(i * 37 + 11);
    return valid;
}
// The middle of the data overwritten: a checksum, Huffman codes or sizes go wrong.
TBytes Scribbled(TBytes valid) {
    // The first third stays intact: in a 900-byte file bytes 300 to 599 are overwritten.
    for (size_t i = valid.size() / 3; i < valid.size() * 2 / 3; ++i)
        valid[i] = 0xFF;
    return valid;
}

// Scribbled has no BMP row because BMP carries no checksum: overwritten pixel bytes can still be a
// readable picture.
const TDamage Damages[] = {
    {"BmpEmpty", TFormat::Bmp, Empty},
    {"BmpHalf", TFormat::Bmp, Half},
    {"BmpGarbage", TFormat::Bmp, Garbage},
    {"PngEmpty", TFormat::Png, Empty},
    {"PngHalf", TFormat::Png, Half},
    {"PngGarbage", TFormat::Png, Garbage},
    {"PngScribbled", TFormat::Png, Scribbled},
    {"JpegEmpty", TFormat::Jpeg, Empty},
    {"JpegHalf", TFormat::Jpeg, Half},
    {"JpegGarbage", TFormat::Jpeg, Garbage},
    {"JpegScribbled", TFormat::Jpeg, Scribbled},
};

class DamagedImageTest : public ::testing::TestWithParam<TDamage> {};

TEST_P(DamagedImageTest, RaisesErrorNamingTheFile) {
    const TDamage& d = GetParam();
    TTempDir dir;
    const std::string path = dir.File(std::string(d.Name) + ".img");
    WriteBytes(path, d.Make(ValidFile(d.Format)));
    try {
        switch (d.Format) {
        case TFormat::Bmp: {
            TBitmap bitmap;
            ReadBmpFile(path, bitmap);
            break;
        }
        case TFormat::Png:
            ReadPngFile(path);
            break;
        case TFormat::Jpeg:
            ReadJpegFile(path);
            break;
        }
        // FAIL returns from the test and is not caught below. An exception of another type is not
        // caught either, and GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedImageTest, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.Name); });

// Texture sides are 16-bit: a 70000 x 1 image is refused, not wrapped.
TEST(ImageDecodeTest, SidesAbove65535AreRefused) {
    TPngOptions grey1;
    grey1.Color = TPngColor::Grey;
    grey1.BitDepth = 1;
    // 70000 one-bit pixels fill exactly 8750 bytes. Wrapped to 16 bits the width would be 70000 -
    // 65536 = 4464, a plausible size that would hide the error.
    const TBytes png = EncodePng(70000, 1, TBytes(70000 / 8, 0xAA), grey1);
    EXPECT_THROW(DecodePng(png.data(), png.size(), "wide.png"), EFileError);
    const TBytes bmp = EncodeBmp(70000, 1, TBytes(70000 * 3, 0), {1, false, false});
    TBitmap bitmap;
    EXPECT_THROW(DecodeBmp(bmp.data(), bmp.size(), "wide.bmp", bitmap), EFileError);
}

TEST(ImageDecodeTest, PixelLimitRefusesLargerImages) {
    const TBytes rgb(16 * 16 * 3, 9);
    const TBytes png = EncodePng(16, 16, 3, rgb);
    const TBytes jpeg = EncodeJpeg(16, 16, 3, rgb);
    const TBytes bmp = EncodeBmp(16, 16, rgb);
    TBitmap bitmap;
    // The images have 16 x 16 = 256 pixels, so 255 is one too few and 256 shows that the limit
    // itself is allowed. The first number limits the side and is far from being reached.
    const TImageLimits below{8192, 255}, enough{8192, 256};
    EXPECT_THROW(DecodePng(png.data(), png.size(), "a.png", below), EFileError);
    EXPECT_THROW(DecodeJpeg(jpeg.data(), jpeg.size(), "a.jpg", below), EFileError);
    EXPECT_THROW(DecodeBmp(bmp.data(), bmp.size(), "a.bmp", bitmap, below), EFileError);
    EXPECT_EQ(DecodePng(png.data(), png.size(), "a.png", enough).Width, 16u);
    EXPECT_EQ(DecodeJpeg(jpeg.data(), jpeg.size(), "a.jpg", enough).Width, 16u);
    // Decodes into the bitmap of the refused call, which must still be usable.
    DecodeBmp(bmp.data(), bmp.size(), "a.bmp", bitmap, enough);
    EXPECT_EQ(bitmap.Width(), 16);
}

} // namespace
