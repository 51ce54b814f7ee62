// ImageLimitsTest.cpp -- images whose headers declare more than a texture can be are
// refused by the real readers before their pixel memory is taken, with a message naming
// the file and saying why; under a GL context no side may pass the context's largest
// texture either.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Errors.h"
#include "renderkit/TextureImage.h"
#include "renderkit/Textures.h"
#include "support/GLTestContext.h"
#include "support/HostileImages.h"
#include "support/TempDir.h"

namespace {

class ImageLimitsTest : public ::testing::TestWithParam<THostileImage> {};

TEST_P(ImageLimitsTest, TheLoaderRefusesItNamingTheFileAndWhy) {
    TTempDir dir;
    const std::string path = dir.File(GetParam().FileName);
    WriteBytes(path, GetParam().Bytes);
    TTextureImage image;
    try {
        BuildTextureImage(ChooseTextureLoader(path, 0, ""), image);
        ADD_FAILURE() << "loaded";
    } catch (const EFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().Why), std::string::npos) << message;
    }
    EXPECT_EQ(image.Width, 0);
}

INSTANTIATE_TEST_SUITE_P(Hostile, ImageLimitsTest, ::testing::ValuesIn(HostileImages()));

TEST(TextureImageLimitsTest, NoSideBeyondTheContextsLargestTexture) {
    const TGLTestContext context;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    EXPECT_EQ(TextureImageLimits().MaxSide, std::min<uint32_t>(8192, uint32_t(largest)));
    EXPECT_EQ(NarrowedToTextureSide(TImageLimits(), 4096).MaxSide, 4096u);
    EXPECT_EQ(NarrowedToTextureSide(TImageLimits(), 0).MaxSide, 8192u);
}

} // namespace
