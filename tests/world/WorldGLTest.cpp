// WorldGLTest.cpp -- worlds on a real OpenGL context: compiling and calling a display
// list, the state a material sets, and material textures loaded with the world.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

#include "support/GLTestContext.h"
#include "support/TempDir.h"
#include "world/T3DWorld.h"

namespace {

using WorldGL = GLTest;

const std::string DataFolder = std::string(KELVARO_TEST_DATA) + "/w3d/";

// Looks straight down -z at the square -1..1, everything unlit and untextured, so that
// a pixel shows the current colour as drawn.
void PlainView() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST_F(WorldGL, DisplayListDrawsThePlate) {
    TWorld3D World;
    World.ReadFromFile(DataFolder + "plate_v1.w3d"); // 1 x 1 GL units around the origin
    World.FMaterials[0].FColor[0] = 1;               // red 1, green and blue 0.8
    uint32_t List = 0;
    World.BuildDisplayList(List, true);
    ASSERT_NE(List, 0u);
    EXPECT_TRUE(glIsList(List));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    PlainView();
    glCallList(List);
    const TPixel Centre = ReadPixel(32, 32);
    EXPECT_EQ(Centre.R, 255);
    EXPECT_NEAR(Centre.G, 204, 1);
    const TPixel Outside = ReadPixel(4, 4); // the plate covers -0.5..0.5 only
    EXPECT_EQ(Outside.R, 0);

    // Recompiling keeps the name; the list holds copies, so the world may go.
    const uint32_t Name = List;
    World.Clear();
    World.BuildDisplayList(List, true);
    EXPECT_EQ(List, Name);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(List);
    EXPECT_EQ(ReadPixel(32, 32).R, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(WorldGL, WorldLeftByAFailedReadIsSafeToDraw) {
    TWorld3D World;
    World.ReadFromFile(DataFolder + "plate_v1.w3d");
    EXPECT_THROW(World.ReadFromText("Version:1\n1\n1\nBroken\n3 1 1\n", "broken.w3d"),
                 std::exception);
    uint32_t List = 0;
    World.BuildDisplayList(List, true);
    PlainView();
    glCallList(List);
    EXPECT_EQ(ReadPixel(32, 32).R, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

struct TAlphaCase {
    float Alpha;
    float CurrentAlpha; // the current colour's alpha after Apply
};

TEST_F(WorldGL, ApplyDrawsTranslucentOnlyAtAlphaAtMost099) {
    // The single nearest 0.99 lies just above 0.99: opaque, colour without alpha.
    // Opaque after translucent twice over: Mesa's colour material once kept the old alpha.
    const TAlphaCase Cases[] = {{0.98f, 0.98f}, {0.99f, 1}, {0.5f, 0.5f}, {0.995f, 1}};
    for (const TAlphaCase& Case : Cases) {
        glColor4f(0, 0, 0, 0.25f);
        TMaterial Material;
        Material.FAlpha = Case.Alpha;
        Material.Apply();
        float Colour[4];
        glGetFloatv(GL_CURRENT_COLOR, Colour);
        EXPECT_FLOAT_EQ(Colour[3], Case.CurrentAlpha) << Case.Alpha;
        EXPECT_FLOAT_EQ(Colour[0], 0.8f);
    }
}

struct TSpecularCase {
    float Shininess;
    float Specular;    // all three components
    float Expected[4]; // GL_SPECULAR after Apply
    float ShininessAfter;
};

TEST_F(WorldGL, ApplySetsSpecularOnlyWithShininessOrBlack) {
    const TSpecularCase Cases[] = {
        {5, 0.3f, {0.3f, 0.3f, 0.3f, 1}, 5},
        {0, 0.3f, {0, 0, 0, 1}, 77}, // shininess 0, non-black specular: black, not set
        {0, 0, {0, 0, 0, 1}, 0},
    };
    for (const TSpecularCase& Case : Cases) {
        glMaterialf(GL_FRONT, GL_SHININESS, 77);
        const GLfloat Grey[4] = {0.6f, 0.6f, 0.6f, 0.6f};
        glMaterialfv(GL_FRONT, GL_SPECULAR, Grey);
        TMaterial Material;
        Material.FShininess = Case.Shininess;
        Material.FSpecular[0] = Material.FSpecular[1] = Material.FSpecular[2] = Case.Specular;
        Material.FAmbient[1] = 0.25f;
        Material.Apply();
        float Specular[4], Shininess, Ambient[4];
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, Specular);
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &Shininess);
        glGetMaterialfv(GL_FRONT, GL_AMBIENT, Ambient);
        for (int I = 0; I < 4; ++I)
            EXPECT_FLOAT_EQ(Specular[I], Case.Expected[I]) << I;
        EXPECT_FLOAT_EQ(Shininess, Case.ShininessAfter);
        EXPECT_FLOAT_EQ(Ambient[1], 0.25f);
        EXPECT_FLOAT_EQ(Ambient[3], 1);
    }
}

TEST_F(WorldGL, ApplyBindsTheTextureOnlyWithATextureFile) {
    GLuint Name = 0;
    glGenTextures(1, &Name);
    TMaterial Material;
    Material.FTexture = Name;
    GLint Bound = -1;
    Material.Apply();
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &Bound);
    EXPECT_EQ(Bound, 0);
    Material.FTextureFile = "-"; // how a model object gives a world its own texture
    Material.Apply();
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &Bound);
    EXPECT_EQ(Bound, GLint(Name));
}

// A 2 x 2 24-bit BMP.
std::string TinyBmp() {
    std::string Bmp = "BM";
    auto Put32 = [&Bmp](uint32_t V) {
        for (int I = 0; I < 4; ++I)
            Bmp += char((V >> (8 * I)) & 0xFF);
    };
    auto Put16 = [&Bmp](uint16_t V) { Bmp += char(V & 0xFF), Bmp += char(V >> 8); };
    Put32(70), Put32(0), Put32(54);
    Put32(40), Put32(2), Put32(2), Put16(1), Put16(24), Put32(0), Put32(16);
    Put32(2835), Put32(2835), Put32(0), Put32(0);
    for (int Row = 0; Row < 2; ++Row)
        Bmp += std::string("\xff\x00\x00\x00\xff\x00\x00\x00", 8);
    return Bmp;
}

TEST_F(WorldGL, LoadFromFileLoadsMaterialTextures) {
    TTempDir Dir;
    Dir.WriteFile("textures/tiny.bmp", TinyBmp());
    const std::string File =
        Dir.WriteFile("objects/m.w3d", "Version:1\n0\n2\nTextured\ntiny.bmp\n1 5\n0 0 0\n1 1 1\n"
                                       "0 0 0\nLost\nlost.bmp\n1 5\n0 0 0\n1 1 1\n0 0 0\n");
    const std::string SavedFolder = TextureFolder;
    TextureFolder = Dir.File("textures/");
    TWorld3D World;
    World.LoadFromFile(File);
    TextureFolder = SavedFolder;
    EXPECT_NE(World.FMaterials[0].FTexture, 0u);
    EXPECT_TRUE(glIsTexture(World.FMaterials[0].FTexture));
    EXPECT_EQ(World.FMaterials[0].FTextureFile, "tiny.bmp");
    EXPECT_EQ(World.FMaterials[1].FTexture, 0u);
    EXPECT_EQ(World.FMaterials[1].FTextureFile, "");
}

} // namespace

// Blended or not, seen through an additive blend function: over a background of blue
// 0.5, a plate drawn blended adds its blue 0.8 to it; unblended it replaces it.
TEST_F(WorldGL, OnlyTranslucentMaterialsDrawBlendedAndBlendingIsOnAfterTheList) {
    const uint32_t opaqueWhite = [] {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        const uint8_t rgb[3] = {255, 255, 255};
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        return t;
    }();
    const uint32_t translucentWhite = [] {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        const uint8_t rgba[4] = {255, 255, 255, 255}; // an alpha channel, however opaque
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        return t;
    }();
    const struct {
        const char* Name;
        float Alpha;
        uint32_t Texture;
        bool BlendAll;
        bool Blended;
    } cases[] = {
        {"opaque colour", 1, 0, false, false},
        {"alpha 0.99 counts as opaque", 0.99f, 0, false, false},
        {"alpha 0.98", 0.98f, 0, false, true},
        {"RGB texture", 1, opaqueWhite, false, false},
        {"texture with alpha", 1, translucentWhite, false, true},
        {"everything blended", 1, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TWorld3D World;
        World.ReadFromFile(DataFolder + "plate_v1.w3d");
        TMaterial& m = World.FMaterials[0];
        m.FColor[2] = 0.8f;
        m.FAlpha = c.Alpha;
        m.FTextureFile = c.Texture ? "-" : "";
        m.FTexture = c.Texture;
        uint32_t List = 0;
        World.BuildDisplayList(List, true, c.BlendAll);

        PlainView();
        glClearColor(0, 0, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glBlendFunc(GL_ONE, GL_ONE);
        glCallList(List);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_EQ(ReadPixel(32, 32).B, c.Blended ? 255 : 204);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}
