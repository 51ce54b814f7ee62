// TextureFilesTest.cpp -- texture loading from files up to the upload: which loader a
// name and alpha mode lead to, the buffers each format and alpha mode gives, the
// " not found!" messages, and damaged files.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/core/Errors.h"
#include "renderkit/TextureImage.h"
#include "support/GLTestContext.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"

namespace {

// Pictures of known colours are written to a temporary folder, ChooseTextureLoader turns a name,
// alpha mode and alpha file into a load description, and BuildTextureImage turns that into a pixel
// buffer. Tables of cases check the two steps together for size, channels and alpha, and the
// choice on its own. A fixture covers failure: a missing file or unknown format returns false, an
// undecodable one throws, and the caller's buffer keeps its contents both ways.
enum class TKind { Bmp, PngOpaque, PngAlpha, Jpeg };

struct TKindCase {
    const char* Name;
    TKind Kind;
    const char* Ext;
    int Channels[3]; // by alpha mode 0, 1, 2 (with no alpha file)
};
void PrintTo(const TKindCase& c, std::ostream* os) {
    *os << c.Name;
}

// Alpha modes 1 and 2 add a fourth channel to a BMP, but to a PNG only if the file itself has
// alpha. A JPEG without an alpha file gets one in mode 2 only.
const TKindCase Kinds[] = {
    {"Bmp", TKind::Bmp, ".bmp", {3, 4, 4}},
    {"PngOpaque", TKind::PngOpaque, ".png", {3, 3, 3}},
    {"PngAlpha", TKind::PngAlpha, ".png", {3, 4, 4}},
    {"Jpeg", TKind::Jpeg, ".jpg", {3, 3, 4}},
};

struct TSizeCase {
    int Width, Height;
    // Expected width and height of the texture, which is square whatever the picture's shape.
    uint16_t Side;
};
void PrintTo(const TSizeCase& c, std::ostream* os) {
    *os << c.Width << "x" << c.Height;
}

// In these rows the side is the width rounded to the nearest power of two, with the midpoint going
// up: 47 gives 32 but 48, halfway between 32 and 64, gives 64; 3 gives 4, and 300 gives 256
// because it lies below 384.
const TSizeCase Sizes[] = {{1, 1, 1}, {3, 3, 4}, {47, 20, 32}, {48, 20, 64}, {300, 200, 256}};

// Pixel (x, y) of the test pictures; a 1 x 1 picture is (200, 100, 50) with alpha 128.
TBytes Picture(int w, int h, int channels) {
    TBytes out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // In the 300 x 200 picture these values wrap around, for example red is 255 at x =
            // 201. That is harmless, since only the 1 x 1 picture has its colours compared.
            out.insert(out.end(), {uint8_t(200 - x), uint8_t(100 + y), 50});
            if (channels == 4) out.push_back(uint8_t(128 + x));
        }
    return out;
}

// Kinds other than Bmp are written as JPEG, so this must not be called for the PNG kinds. One
// colour throughout means that resizing cannot change a texel, and the first one can stand for the
// whole picture.
void WriteUniform(TKind kind, const std::string& path, int w, int h, TBytes colour) {
    TBytes rgb;
    for (int i = 0; i < w * h; ++i)
        rgb.insert(rgb.end(), colour.begin(), colour.end());
    if (kind == TKind::Bmp)
        WriteBmp(path, w, h, rgb);
    else
        WriteJpeg(path, w, h, 3, rgb);
}

void WritePicture(TKind kind, const std::string& path, int w, int h) {
    switch (kind) {
    case TKind::Bmp:
        WriteBmp(path, w, h, Picture(w, h, 3));
        break;
    case TKind::PngOpaque:
        WritePng(path, w, h, 3, Picture(w, h, 3));
        break;
    case TKind::PngAlpha:
        WritePng(path, w, h, 4, Picture(w, h, 4));
        break;
    case TKind::Jpeg:
        WriteJpeg(path, w, h, 3, Picture(w, h, 3));
        break;
    }
}

// Five sizes combined with four kinds give 20 tests, each going through the three alpha modes.
class TextureBuildTest : public ::testing::TestWithParam<std::tuple<TSizeCase, TKindCase>> {};

TEST_P(TextureBuildTest, SideAndChannelsByFormatAndAlphaMode) {
    const auto& [size, kind] = GetParam();
    TTempDir dir;
    const std::string path = dir.File(std::string("picture") + kind.Ext);
    WritePicture(kind.Kind, path, size.Width, size.Height);
    for (uint8_t mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE("alpha mode " + std::to_string(mode));
        // A new buffer for each mode, so that nothing left from the mode before can satisfy the
        // checks.
        TTextureImage image;
        ASSERT_TRUE(BuildTextureImage(ChooseTextureLoader(path, mode, ""), image));
        EXPECT_EQ(image.Width, size.Side);
        EXPECT_EQ(image.Height, size.Side);
        EXPECT_EQ(image.Channels, kind.Channels[mode]);
        EXPECT_EQ(image.Pixels.size(), size_t(size.Side) * size.Side * image.Channels);
        if (size.Width == 1) { // a 1 x 1 image gives a 1 x 1 texture of that pixel
            // JPEG is lossy, so its colours may be off by a few steps; the other formats must be
            // exact.
            const int tolerance = kind.Kind == TKind::Jpeg ? 4 : 0;
            EXPECT_NEAR(image.Pixels[0], 200, tolerance);
            EXPECT_NEAR(image.Pixels[1], 100, tolerance);
            EXPECT_NEAR(image.Pixels[2], 50, tolerance);
        }
    }
}

// Gives names such as Bmp_47x20, with the kind first although the size comes first in the tuple.
std::string BuildCaseName(const ::testing::TestParamInfo<std::tuple<TSizeCase, TKindCase>>& info) {
    const TSizeCase& size = std::get<0>(info.param);
    return std::string(std::get<1>(info.param).Name) + "_" + std::to_string(size.Width) + "x" +
           std::to_string(size.Height);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureBuildTest,
                         ::testing::Combine(::testing::ValuesIn(Sizes), ::testing::ValuesIn(Kinds)),
                         BuildCaseName);

// Alpha taken from a second image, or from the colour image itself.
struct TAlphaSourceCase {
    const char* Name;
    TKind Kind;
    const char* File;
    uint8_t AlphaMode;
    const char* AlphaFile;
    int Alpha;
};
void PrintTo(const TAlphaSourceCase& c, std::ostream* os) {
    *os << c.Name;
}

// The colour picture is (120, 20, 30), so a result of 120 means its maximum was used and 20 its
// green. The masks give 77 and 150, so the number tells which source and rule ran. In
// BmpMaskOfOtherFormat the JPEG mask is ignored and the BMP falls back on its own maximum.
const TAlphaSourceCase AlphaSources[] = {
    {"BmpMask", TKind::Bmp, "c.bmp", 2, "m.bmp", 77}, // mask's max(R, G, B)
    {"BmpOwnMax", TKind::Bmp, "c.bmp", 2, "", 120},   // own max(R, G, B)
    {"BmpMaskOfOtherFormat", TKind::Bmp, "c.bmp", 3, "m.jpg", 120},
    {"JpegAlphaFile", TKind::Jpeg, "c.jpg", 1, "m.jpg", 150},          // green of the alpha file
    {"JpegMissingAlphaFile", TKind::Jpeg, "c.jpg", 1, "none.jpg", 20}, // own green
    {"JpegOwnGreen", TKind::Jpeg, "c.jpg", 2, "", 20},
};

class AlphaSourceTest : public ::testing::TestWithParam<TAlphaSourceCase> {};

TEST_P(AlphaSourceTest, AlphaOfTheFirstTexel) {
    const TAlphaSourceCase& c = GetParam();
    TTempDir dir;
    WriteUniform(TKind::Bmp, dir.File("c.bmp"), 8, 8, {120, 20, 30});
    // The masks are 5 x 5 and 16 x 16 against a colour picture of 8 x 8, so a mask need not have
    // the size of its picture.
    WriteUniform(TKind::Bmp, dir.File("m.bmp"), 5, 5, {0, 77, 40});
    WriteUniform(TKind::Jpeg, dir.File("c.jpg"), 8, 8, {120, 20, 30});
    WriteUniform(TKind::Jpeg, dir.File("m.jpg"), 16, 16, {90, 150, 90});
    // An empty name has to stay empty; joined to the folder it would look like a named alpha file.
    const std::string alphaFile = *c.AlphaFile ? dir.File(c.AlphaFile) : "";
    TTextureImage image;
    ASSERT_TRUE(
        BuildTextureImage(ChooseTextureLoader(dir.File(c.File), c.AlphaMode, alphaFile), image));
    // Has to stop the test here, because with three channels Pixels[3] would be the second texel's
    // red.
    ASSERT_EQ(image.Channels, 4);
    EXPECT_NEAR(image.Pixels[3], c.Alpha, c.Kind == TKind::Jpeg ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, AlphaSourceTest, ::testing::ValuesIn(AlphaSources),
                         [](const auto& info) { return std::string(info.param.Name); });

// LoadTexture's choice of loader and how it settles the alpha file. Names are relative
// to a folder holding c.bmp, m.bmp, c.png, c.jpg, m.jpg, m.jpeg and c.gif.
struct TSettleCase {
    const char* File;
    uint8_t AlphaMode;
    const char* AlphaFile;
    TTextureLoader Loader;
    const char* SettledAlphaFile; // MaskedBMP and JPEG
    uint8_t SettledAlphaMode;     // BMP
    bool UseAlpha;                // PNG
};

using L = TTextureLoader;
// A BMP becomes MaskedBMP only from mode 2 on, with an existing .bmp alpha file other than the
// picture itself; the colour file need not exist. A JPEG in mode 1 uses itself as alpha file if
// the named one is missing or not .jpg, but uses none if no name was given. Fields that do not
// concern the chosen loader are expected empty, 0 or false.
const TSettleCase SettleCases[] = {
    {"c.bmp", 0, "m.bmp", L::BMP, "", 0, false},
    {"c.bmp", 1, "m.bmp", L::BMP, "", 1, false},
    {"c.bmp", 2, "m.bmp", L::MaskedBMP, "m.bmp", 0, false},
    {"c.bmp", 5, "m.bmp", L::MaskedBMP, "m.bmp", 0, false},
    {"c.bmp", 2, "", L::BMP, "", 2, false},
    {"c.bmp", 2, "c.bmp", L::BMP, "", 2, false},
    {"c.bmp", 2, "none.bmp", L::BMP, "", 2, false}, // missing alpha file
    {"c.bmp", 3, "m.jpg", L::BMP, "", 3, false},    // alpha file of another format
    {"none.bmp", 2, "m.bmp", L::MaskedBMP, "m.bmp", 0, false},
    {"c.png", 0, "", L::PNG, "", 0, false},
    {"c.png", 1, "", L::PNG, "", 0, true},
    {"c.png", 2, "m.bmp", L::PNG, "", 0, true},
    {"c.jpg", 0, "m.jpg", L::JPEG, "", 0, false},
    {"c.jpg", 1, "", L::JPEG, "", 0, false},
    {"c.jpg", 1, "m.jpg", L::JPEG, "m.jpg", 0, false},
    {"c.jpg", 1, "none.jpg", L::JPEG, "c.jpg", 0, false},
    {"c.jpg", 1, "m.jpeg", L::JPEG, "c.jpg", 0, false}, // .jpeg is not .jpg
    {"c.jpg", 2, "", L::JPEG, "c.jpg", 0, false},
    {"c.JPG", 0, "", L::JPEG, "", 0, false},
    {"c.jpeg", 0, "", L::JPEG, "", 0, false},
    {"c.gif", 1, "", L::None, "", 0, false},
    {"noextension", 0, "", L::None, "", 0, false},
};

TEST(ChooseTextureLoaderTest, SettlesTheAlphaFile) {
    TTempDir dir;
    // The content is not an image, so the choice can rest only on names and on whether the files
    // exist.
    for (const char* name : {"c.bmp", "m.bmp", "c.png", "c.jpg", "m.jpg", "m.jpeg", "c.gif"})
        dir.WriteFile(name, "x");
    const auto path = [&](const char* name) { return *name ? dir.File(name) : std::string(); };
    for (const TSettleCase& c : SettleCases) {
        SCOPED_TRACE(std::string(c.File) + " mode " + std::to_string(c.AlphaMode) + " alpha '" +
                     c.AlphaFile + "'");
        const TTextureLoad load = ChooseTextureLoader(path(c.File), c.AlphaMode, path(c.AlphaFile));
        EXPECT_EQ(load.Loader, c.Loader);
        // The file name is passed on even where no loader fits.
        EXPECT_EQ(load.FileName, path(c.File));
        EXPECT_EQ(load.AlphaFile, path(c.SettledAlphaFile));
        EXPECT_EQ(load.AlphaMode, c.SettledAlphaMode);
        EXPECT_EQ(load.UseAlpha, c.UseAlpha);
    }
}

// Nothing to build: false, the buffer untouched, and a message only where one is due.
class MissingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication(); // message boxes are captured in TestMessages()
        // The message list is shared by the tests of the process, so leftovers would break the
        // exact comparisons below.
        TestMessages().clear();
        WriteUniform(TKind::Bmp, Dir.File("c.bmp"), 2, 2, {1, 2, 3});
        WriteUniform(TKind::Bmp, Dir.File("m.bmp"), 2, 2, {1, 2, 3});
        // It begins like a real GIF, yet must lead to no loader.
        Dir.WriteFile("c.gif", "GIF89a");
    }
    // Runs build on a buffer marked with 9 channels; expects false and the mark kept.
    template <typename TBuild> void ExpectNothingBuilt(TBuild build) {
        TTextureImage image;
        // No loader gives 9 channels, so the mark shows whether the buffer was written to.
        image.Channels = 9;
        EXPECT_FALSE(build(image));
        EXPECT_EQ(image.Channels, 9);
    }

    // GoogleTest makes a new fixture for each test, so each one gets its own folder.
    TTempDir Dir;
};

TEST_F(MissingFileTest, LoadersFailSilentlyExceptForMaskedBmp) {
    const std::string none = Dir.File("none");
    // Nine combinations. Mode 2 stays silent as well, because without an alpha file a BMP goes to
    // the plain loader and not to the masked one.
    for (const std::string ext : {".bmp", ".png", ".jpg"})
        for (uint8_t mode = 0; mode < 3; ++mode)
            ExpectNothingBuilt([&](TTextureImage& image) {
                return BuildTextureImage(ChooseTextureLoader(none + ext, mode, ""), image);
            });
    ExpectNothingBuilt([&](TTextureImage& image) {
        return BuildTextureImage(ChooseTextureLoader(Dir.File("c.gif"), 0, ""), image);
    });
    EXPECT_TRUE(TestMessages().empty());
}

TEST_F(MissingFileTest, MaskedBmpNamesTheMissingFile) {
    // Through LoadTexture: a missing colour file with an existing separate alpha file.
    ExpectNothingBuilt([&](TTextureImage& image) {
        return BuildTextureImage(ChooseTextureLoader(Dir.File("none.bmp"), 2, Dir.File("m.bmp")),
                                 image);
    });
    ExpectNothingBuilt([&](TTextureImage& image) {
        // Called directly because ChooseTextureLoader replaces a missing alpha file by the plain
        // BMP loader, so this message cannot be reached through it.
        return BuildMaskedBMPTextureImage(Dir.File("c.bmp"), Dir.File("gone.bmp"), image);
    });
    // The order is that of the two calls above, with one message for each.
    EXPECT_EQ(TestMessages(), (std::vector<std::string>{Dir.File("none.bmp") + " not found!",
                                                        Dir.File("gone.bmp") + " not found!"}));
}

// Unlike a missing file, an existing one that cannot be decoded throws instead of returning false.
TEST_F(MissingFileTest, UndecodableFileRaisesErrorAndBuildsNothing) {
    for (const char* name : {"bad.bmp", "bad.png", "bad.jpg"}) {
        const std::string path = Dir.WriteFile(name, "not an image at all");
        TTextureImage image;
        image.Channels = 9;
        try {
            BuildTextureImage(ChooseTextureLoader(path, 1, ""), image);
            ADD_FAILURE() << name << ": no error";
        } catch (const EFileError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        // Checked after the catch, so it covers the state the exception left behind.
        EXPECT_EQ(image.Channels, 9) << name;
    }
}

} // namespace
