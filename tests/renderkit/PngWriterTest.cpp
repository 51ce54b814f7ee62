// PngWriterTest.cpp -- PNG files written by the platform's writer (frame captures and
// screenshots) read back by the texture decoder as the same pixels, for RGB and RGBA and
// widths whose rows do not fill whole words; sizes that do not match the pixels and
// folders that do not exist are refused with the file's name.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/PngWriter.h"
#include "renderkit/ImageDecode.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> Pattern(int Width, int Height, int Channels) {
    std::vector<uint8_t> pixels(size_t(Width) * size_t(Height) * size_t(Channels));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 37 + i / 7);
    return pixels;
}

struct TWriteCase {
    const char* Name;
    int Width, Height, Channels;
};

class PngWriter : public ::testing::TestWithParam<TWriteCase> {};

} // namespace

TEST_P(PngWriter, DecodesToTheSamePixels) {
    const TWriteCase& c = GetParam();
    TTempDir dir;
    const std::vector<uint8_t> pixels = Pattern(c.Width, c.Height, c.Channels);
    WritePngFile(dir.File("image.png"), c.Width, c.Height, c.Channels, pixels);
    const TDecodedImage image = ReadPngFile(dir.File("image.png"));
    EXPECT_EQ(int(image.Width), c.Width);
    EXPECT_EQ(int(image.Height), c.Height);
    EXPECT_EQ(image.Channels, c.Channels);
    EXPECT_EQ(image.Pixels, pixels);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PngWriter,
                         ::testing::Values(TWriteCase{"Rgb", 4, 3, 3},
                                           TWriteCase{"RgbOddWidth", 13, 5, 3},
                                           TWriteCase{"Rgba", 7, 2, 4},
                                           TWriteCase{"OnePixel", 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PngWriterErrors, RefusalsNameTheFile) {
    TTempDir dir;
    const struct {
        std::string Path;
        int Width, Height, Channels;
        size_t Bytes;
    } cases[] = {{dir.File("short.png"), 4, 4, 3, 47},
                 {dir.File("empty.png"), 0, 4, 3, 0},
                 {dir.File("grey.png"), 1, 1, 2, 2},
                 {dir.File("missing/shot.png"), 1, 1, 3, 3}};
    for (const auto& c : cases) {
        try {
            WritePngFile(c.Path, c.Width, c.Height, c.Channels, std::vector<uint8_t>(c.Bytes));
            ADD_FAILURE() << "wrote " << c.Path;
        } catch (const EFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Path), std::string::npos) << e.what();
        }
    }
}
