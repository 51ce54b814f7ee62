// ContentTextureTest.cpp -- every texture the generated content names exists and loads
// through the game's texture loader, with alpha where its material asks for it; the laser
// and smoke images have the shape the game draws them with.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <filesystem>

#include "content/GeneratedContent.h"
#include "renderkit/TextureImage.h"
#include "renderkit/Textures.h"
#include "support/GLTestContext.h"

namespace {

std::string TexturePath(const std::string& Name) {
    return GameFolder() + "textures/" + Name;
}

TTextureImage Build(const std::string& Name, uint8_t Mode, const std::string& AlphaFile = "") {
    TTextureImage image;
    std::string alpha = AlphaFile.empty() ? "" : TexturePath(AlphaFile);
    EXPECT_TRUE(BuildTextureImage(ChooseTextureLoader(TexturePath(Name), Mode, alpha), image))
        << Name;
    return image;
}

TEST(GeneratedTextures, EveryMaterialTextureBuildsWithItsAlpha) {
    for (const char* model : GameModels) {
        auto world = ReadModel(model);
        for (const TMaterial& m : world->FMaterials) {
            if (m.FTextureFile.empty()) continue;
            SCOPED_TRACE(std::string(model) + ": " + m.FTextureFile);
            ASSERT_TRUE(std::filesystem::is_regular_file(TexturePath(m.FTextureFile)));
            if (!m.FAlphaFile.empty()) {
                ASSERT_TRUE(std::filesystem::is_regular_file(TexturePath(m.FAlphaFile)));
            }
            TTextureImage image = Build(m.FTextureFile, m.FAlphaMode, m.FAlphaFile);
            EXPECT_GT(image.Width, 0);
            // Any alpha mode the material asks for comes out as an alpha channel.
            EXPECT_EQ(image.Channels, m.FAlphaMode == 0 ? 3 : 4);
        }
    }
}

TEST(GeneratedTextures, SeeThroughTexturesHaveClearAndSolidTexels) {
    // The colour-keyed railing, the glass and the lattice: some texels let the view
    // through, some do not.
    struct TCase {
        const char* File;
        uint8_t Mode;
        const char* AlphaFile;
    };
    for (const TCase& c :
         {TCase{"grating.bmp", 1, ""}, TCase{"glass.png", 1, ""},
          TCase{"lattice.jpg", 2, "lattice_alpha.jpg"}, TCase{"flywing.png", 1, ""}}) {
        SCOPED_TRACE(c.File);
        TTextureImage image = Build(c.File, c.Mode, c.AlphaFile);
        ASSERT_EQ(image.Channels, 4);
        int low = 0, high = 0;
        for (size_t i = 3; i < image.Pixels.size(); i += 4) {
            low += image.Pixels[i] < 128;
            high += image.Pixels[i] >= 200;
        }
        EXPECT_GT(low, 0);
        EXPECT_GT(high, 0);
    }
}

TEST(GeneratedTextures, LaserIsBrightInTheMiddleAndBlackAtBothSides) {
    // The beam's strip runs s across it and t along it; it is drawn additively.
    TTextureImage laser = Build("laser.jpg", 0);
    ASSERT_EQ(laser.Channels, 3);
    for (int y = 0; y < laser.Height; y += laser.Height / 8) {
        const uint8_t* left = laser.Pixel(0, y);
        const uint8_t* right = laser.Pixel(laser.Width - 1, y);
        const uint8_t* middle = laser.Pixel(laser.Width / 2, y);
        for (int c = 0; c < 3; ++c) {
            EXPECT_LT(left[c], 10);
            EXPECT_LT(right[c], 10);
        }
        EXPECT_GT(middle[0], 220);
    }
}

TEST(GeneratedTextures, SmokeFadesToNothingAtItsEdges) {
    TTextureImage smoke = Build("savu.png", 1);
    ASSERT_EQ(smoke.Channels, 4);
    const int n = smoke.Width;
    for (int i = 0; i < n; ++i)
        for (const uint8_t* p :
             {smoke.Pixel(i, 0), smoke.Pixel(i, n - 1), smoke.Pixel(0, i), smoke.Pixel(n - 1, i)})
            EXPECT_EQ(p[3], 0);
    EXPECT_GT(smoke.Pixel(n / 2, n / 2)[3], 100);
}

class GeneratedContentGL : public GLTest {};

TEST_F(GeneratedContentGL, ModelsLoadTheirTexturesAndCompile) {
    TextureFolder = GameFolder() + "textures/";
    for (const char* model : GameModels) {
        SCOPED_TRACE(model);
        auto names = ReadModel(model);
        TWorld3D world;
        ASSERT_NO_THROW(world.LoadFromFile(ModelPath(model)));
        ASSERT_EQ(world.FMaterialCount, names->FMaterialCount);
        for (int i = 0; i < world.FMaterialCount; ++i) {
            // A missing texture would have emptied the name and left no texture.
            EXPECT_EQ(world.FMaterials[i].FTextureFile, names->FMaterials[i].FTextureFile);
            if (!world.FMaterials[i].FTextureFile.empty()) {
                EXPECT_TRUE(glIsTexture(world.FMaterials[i].FTexture));
            }
        }
        uint32_t list = 0;
        world.BuildDisplayList(list, true);
        EXPECT_NE(list, 0u);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        glDeleteLists(list, 1);
    }
}

TEST_F(GeneratedContentGL, GameTexturesLoadWithTheirAlphaModes) {
    uint32_t laser = 0, smoke = 0;
    EXPECT_TRUE(LoadTexture(TexturePath("laser.jpg"), laser, 0, ""));
    EXPECT_TRUE(LoadTexture(TexturePath("savu.png"), smoke, 1, ""));
    EXPECT_NE(laser, 0u);
    EXPECT_NE(smoke, 0u);
}

} // namespace
