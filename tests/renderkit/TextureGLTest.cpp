// TextureGLTest.cpp -- texture upload on a real GL context: the texels read back are the
// built buffer's, names are generated only when asked for and kept on reloads, filters
// and mipmaps follow the module settings, and the unpack alignment is left as found.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "renderkit/TextureImage.h"
#include "renderkit/Textures.h"
#include "support/GLTestContext.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"

namespace {

using TBytes = std::vector<uint8_t>;

// Texel i is (i x 30, 255 - i x 20, 90 for even i or 0 for odd), each value cut to a byte, so
// neighbours in a row differ in all three channels: texel 3 is (90, 195, 0).
TBytes Picture(int w, int h) {
    TBytes rgb;
    for (int i = 0; i < w * h; ++i)
        rgb.insert(rgb.end(), {uint8_t(i * 30), uint8_t(255 - i * 20), uint8_t(i % 2 ? 0 : 90)});
    return rgb;
}

// Level `level` of the bound texture, tightly packed.
TBytes ReadTexture(int channels, int level = 0) {
    // Only the width is asked for and the height is taken to be the same, so this reads square
    // textures only. A level that was never defined has width 0 and gives an empty result, which
    // the mipmap test relies on.
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    TBytes out(size_t(width) * width * channels);
    // At GL's default pack alignment of 4 a 6-byte row of two RGB texels would be padded to 8,
    // shifting the second row and writing past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                  out.data());
    return out;
}

GLint TexParameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Name becomes the test's suffix, so it must be unique and a valid identifier part. File must be
// one of the names the test writes.
struct TUploadCase {
    const char* Name;
    const char* File;
    uint8_t AlphaMode;
};
// Has to stay in the namespace of TUploadCase, where googletest looks it up by argument; otherwise
// failures show the struct as raw bytes.
void PrintTo(const TUploadCase& c, std::ostream* os) {
    *os << c.Name;
}

// Sides 2 (6-byte RGB rows, off the default alignment), 4 and 8.
const TUploadCase UploadCases[] = {
    {"PngRgb", "p.png", 0},
    {"BmpKeyed", "b.bmp", 1},
    {"JpegOwnGreen", "j.jpg", 2},
};

class TextureUploadTest : public GLTest, public ::testing::WithParamInterface<TUploadCase> {};

TEST_P(TextureUploadTest, ReadsBackTheBuiltBuffer) {
    TTempDir dir;
    WritePng(dir.File("p.png"), 2, 2, 3, Picture(2, 2));
    WriteBmp(dir.File("b.bmp"), 3, 3, Picture(3, 3));
    WriteJpeg(dir.File("j.jpg"), 7, 6, 3, Picture(7, 6));
    const std::string path = dir.File(GetParam().File);
    TTextureImage built;
    // The expected buffer comes from the same path, alpha mode and last argument as the upload
    // below, so the two differ only by the trip through GL.
    ASSERT_TRUE(BuildTextureImage(ChooseTextureLoader(path, GetParam().AlphaMode, ""), built));

    uint32_t texture = 0;
    ASSERT_TRUE(LoadTexture(path, texture, GetParam().AlphaMode, ""));
    EXPECT_NE(texture, 0u);
    // The load must leave its texture bound: ReadTexture and TexParameter take no name and query
    // whatever is bound.
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), GLint(texture));
    EXPECT_EQ(ReadTexture(built.Channels), built.Pixels);
    EXPECT_EQ(TexParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    // 4 is GL's initial value and the test never changes it, so an upload that needs another
    // alignment for its rows has to put it back.
    EXPECT_EQ(Integer(GL_UNPACK_ALIGNMENT), 4);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureUploadTest, ::testing::ValuesIn(UploadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using TextureNameTest = GLTest;

TEST_F(TextureNameTest, ReloadKeepsTheNameAndMissingFileTakesNone) {
    TTempDir dir;
    WritePng(dir.File("a.png"), 1, 1, 3, {10, 20, 30});
    WritePng(dir.File("b.png"), 1, 1, 3, {40, 50, 60});
    uint32_t texture = 0;
    ASSERT_TRUE(LoadTexture(dir.File("a.png"), texture, 0, ""));
    const uint32_t first = texture;
    // A nonzero name passed in is loaded into again: the name stays and only the texels change.
    ASSERT_TRUE(LoadTexture(dir.File("b.png"), texture, 0, ""));
    EXPECT_EQ(texture, first);
    EXPECT_EQ(ReadTexture(3), (TBytes{40, 50, 60}));

    // A missing file leaves 0 at 0 and takes no name: the next one generated is the
    // one after the last.
    GLuint before = 0, after = 0;
    glGenTextures(1, &before);
    uint32_t none = 0;
    EXPECT_FALSE(LoadTexture(dir.File("none.png"), none, 0, ""));
    EXPECT_FALSE(LoadTexture(dir.File("a.gif"), none, 0, ""));
    EXPECT_EQ(none, 0u);
    glGenTextures(1, &after);
    EXPECT_EQ(after, before + 1);
}

TEST_F(TextureNameTest, MipmapsOnlyForFileLoadersWhenAskedFor) {
    TTempDir dir;
    WritePng(dir.File("a.png"), 4, 4, 3, Picture(4, 4));
    TBitmap bitmap(4, 4);
    // A module-wide setting that later tests would inherit. Results are therefore kept in locals
    // and asserted only after it is reset, since a failing ASSERT returns at once.
    UseMipmaps = true;
    uint32_t file = 0, fromBitmap = 0;
    const bool loaded = LoadTexture(dir.File("a.png"), file, 0, "");
    // Read before the next upload, which binds another texture.
    const GLint minFilter = TexParameter(GL_TEXTURE_MIN_FILTER);
    const TBytes level1 = ReadTexture(3, 1);
    const bool uploaded = TextureFromBitmap(&bitmap, fromBitmap, false, true);
    TBytes bitmapLevel1 = ReadTexture(3, 1);
    UseMipmaps = false;

    ASSERT_TRUE(loaded);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
    // Level 1 of a 4 x 4 texture is 2 x 2, so 12 bytes in RGB.
    EXPECT_EQ(level1.size(), 2u * 2 * 3);
    ASSERT_TRUE(uploaded);
    // Empty because level 1 has width 0: the bitmap upload makes no mipmaps even with UseMipmaps
    // on.
    EXPECT_TRUE(bitmapLevel1.empty());
}

TEST_F(TextureNameTest, TextureFromBitmapKeysBlackAndSetsFiltersOnlyWhenAsked) {
    TBitmap bitmap(2, 2);
    bitmap.SetPixel(1, 0, RGB(1, 1, 1));
    bitmap.SetPixel(1, 1, clWhite);
    TextureFilter = GL_NEAREST;
    uint32_t plain = 0, filtered = 0;
    // The third argument asks for the black key and the fourth for the filters; the second upload
    // swaps them, so each is seen both on and off.
    const bool plainOk = TextureFromBitmap(&bitmap, plain, true, false);
    const GLint plainMin = TexParameter(GL_TEXTURE_MIN_FILTER);
    const TBytes texels = ReadTexture(4);
    const bool filteredOk = TextureFromBitmap(&bitmap, filtered, false, true);
    const GLint filteredMin = TexParameter(GL_TEXTURE_MIN_FILTER);
    TextureFilter = GL_LINEAR;

    ASSERT_TRUE(plainOk && filteredOk);
    EXPECT_NE(plain, filtered);
    EXPECT_EQ(plainMin, GL_NEAREST_MIPMAP_LINEAR); // GL's default, untouched
    // Row by row: the two pixels never set are black and get alpha 0, while (1, 1, 1) differs from
    // black by one step and stays opaque.
    EXPECT_EQ(texels, (TBytes{0, 0, 0, 0, 1, 1, 1, 255, 0, 0, 0, 0, 255, 255, 255, 255}));
    EXPECT_EQ(filteredMin, GL_NEAREST);

    uint32_t none = 0;
    TBitmap empty;
    EXPECT_FALSE(TextureFromBitmap(nullptr, none, false, true));
    EXPECT_FALSE(TextureFromBitmap(&empty, none, false, true));
    EXPECT_EQ(none, 0u);
}

} // namespace
