// TextureImageTakeOverTest.cpp -- the texture builders that take the decoded image over
// give exactly the texture of the copying builders, whether the pixels can move (a
// square power-of-two image with the texture's channels) or must be resampled.
#include <gtest/gtest.h>

#include <vector>

#include "renderkit/TextureImage.h"

namespace {

TDecodedImage Image(uint32_t Width, uint32_t Height, int Channels) {
    TDecodedImage I;
    I.Width = Width;
    I.Height = Height;
    I.Channels = Channels;
    I.HasTransparency = Channels == 4;
    I.Pixels.resize(size_t(Width) * Height * size_t(Channels));
    for (size_t K = 0; K < I.Pixels.size(); ++K)
        I.Pixels[K] = uint8_t(K * 7 + K / 5);
    return I;
}

void ExpectSame(const TTextureImage& A, const TTextureImage& B) {
    EXPECT_EQ(A.Width, B.Width);
    EXPECT_EQ(A.Height, B.Height);
    EXPECT_EQ(A.Channels, B.Channels);
    EXPECT_EQ(A.Pixels, B.Pixels);
}

struct TSize {
    uint32_t Width, Height;
    int Channels;
};

TEST(TextureImageTakeOver, GivesTheCopyingBuildersTexture) {
    // Square powers of two move (with either channel count); the rest are resampled.
    const TSize Sizes[] = {{1, 1, 3},  {2, 2, 4},   {16, 16, 3}, {16, 16, 4},
                           {16, 8, 3}, {12, 12, 3}, {5, 9, 4}};
    for (const TSize& S : Sizes) {
        SCOPED_TRACE(std::to_string(S.Width) + "x" + std::to_string(S.Height) + "x" +
                     std::to_string(S.Channels));
        const TDecodedImage Source = Image(S.Width, S.Height, S.Channels);
        for (const bool UseAlpha : {false, true}) {
            TDecodedImage Given = Source;
            ExpectSame(PngTextureImage(std::move(Given), UseAlpha),
                       PngTextureImage(Source, UseAlpha));
        }
        if (S.Channels == 3) {
            const TDecodedImage Alpha = Image(3, 2, 3);
            for (const TDecodedImage* A : {static_cast<const TDecodedImage*>(nullptr), &Alpha}) {
                TDecodedImage Given = Source;
                ExpectSame(JpegTextureImage(std::move(Given), A), JpegTextureImage(Source, A));
            }
        }
    }
}

} // namespace
