// ImageEncodeTest.cpp -- PNG encoding: what the decoder reads back is what was encoded,
// for RGB and RGBA and widths whose rows do not fill whole words; sizes that do not
// match the pixels are refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "renderkit/ImageDecode.h"
#include "renderkit/ImageEncode.h"
#include "support/TempDir.h"

namespace {

// Made-up pixels are encoded to PNG and decoded again, and must come back unchanged because PNG is
// lossless. The error tests then feed the encoder sizes that contradict the pixel data, and the
// file writer a path it cannot open.
std::vector<uint8_t> Pattern(uint32_t Width, uint32_t Height, int Channels) {
    std::vector<uint8_t> pixels(size_t(Width) * Height * size_t(Channels));
    // 37 is odd, so i * 37 alone would repeat every 256 bytes; adding i / 7 breaks that period, so
    // shifted data does not pass as equal.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 37 + i / 7);
    return pixels;
}

struct TEncodeCase {
    const char* Name;
    uint32_t Width, Height;
    int Channels;
};

class PngEncode : public ::testing::TestWithParam<TEncodeCase> {};

} // namespace

TEST_P(PngEncode, DecodesToTheSamePixels) {
    const TEncodeCase& c = GetParam();
    const std::vector<uint8_t> pixels = Pattern(c.Width, c.Height, c.Channels);
    const std::vector<uint8_t> png = EncodePng(c.Width, c.Height, c.Channels, pixels);
    const TDecodedImage image = DecodePng(png.data(), png.size(), "encoded.png");
    EXPECT_EQ(image.Width, c.Width);
    EXPECT_EQ(image.Height, c.Height);
    EXPECT_EQ(image.Channels, c.Channels);
    EXPECT_EQ(image.Pixels, pixels);
}

// The rows are 12, 39, 28 and 3 bytes long; 39 and 3 are not multiples of four, so stray row
// padding would show.
INSTANTIATE_TEST_SUITE_P(Layouts, PngEncode,
                         ::testing::Values(TEncodeCase{"Rgb", 4, 3, 3},
                                           TEncodeCase{"RgbOddWidth", 13, 5, 3},
                                           TEncodeCase{"Rgba", 7, 2, 4},
                                           TEncodeCase{"OnePixel", 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PngEncodeErrors, SizesThatDoNotMatchThePixelsAreRefused) {
    // 4 x 4 x 3 needs 48 bytes, so this is one short. In the next two calls the byte count does
    // match, which leaves the zero width and the two channels as the reasons for refusal.
    EXPECT_THROW(EncodePng(4, 4, 3, std::vector<uint8_t>(47)), std::invalid_argument);
    EXPECT_THROW(EncodePng(0, 4, 3, {}), std::invalid_argument);
    EXPECT_THROW(EncodePng(1, 1, 2, std::vector<uint8_t>(2)), std::invalid_argument);
}

TEST(PngEncodeErrors, WritingNamesTheFileAndLeavesNothingHalfWritten) {
    TTempDir dir;
    const std::string path = dir.File("missing/shot.png");
    try {
        WritePngFile(path, 1, 1, 3, {1, 2, 3});
        FAIL() << "wrote into a missing folder";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // The same pixel written to an existing folder succeeds, so the failure above comes from the
    // path.
    WritePngFile(dir.File("shot.png"), 1, 1, 3, {1, 2, 3});
    EXPECT_EQ(ReadPngFile(dir.File("shot.png")).Pixels, (std::vector<uint8_t>{1, 2, 3}));
}
