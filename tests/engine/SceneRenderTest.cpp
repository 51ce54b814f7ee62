// SceneRenderTest.cpp -- one whole frame on a real context: a model and a sprite drawn by
// the component's object pass, then a line of text, each checked where it must appear.
//
// The 128 x 128 view shows -2..2 in x and y (32 pixels per unit, y up):
//   top left      a lit 1 x 1 w3d plate tinted green, centred at (-1, 1): pixels 16..48;
//   top right     a sprite of 64-pixel red frames at (1, 1), 0.8 units: pixels 83..109;
//   bottom left   "Kä" in white from (-1.8, -1), one unit high: rows 16..48;
// and black everywhere else.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GLObjects.h"
#include "engine/Ombrix.h"
#include "renderkit/GLText.h"
#include "support/GLTestContext.h"
#include "support/ImageWriters.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

namespace {

constexpr int Side = 128;
constexpr float PixelsPerUnit = Side / 4.0f;
constexpr int FontSize = 20;

class SceneFrame : public SceneTest {
protected:
    SceneFrame() : SceneTest(Side) {}

    // Sprite sheet: two 64-pixel frames, red then blue.
    void LoadSprites() {
        TBytes RGB(128 * 64 * 3, 0);
        for (int Y = 0; Y < 64; ++Y)
            for (int X = 0; X < 128; ++X)
                RGB[(size_t(Y) * 128 + X) * 3 + (X < 64 ? 0 : 2)] = 255;
        const TBytes Bmp = EncodeBmp(128, 64, RGB);
        Dir.WriteFile("sheet.bmp", std::string(Bmp.begin(), Bmp.end()));
        Ombrix->FileName = Dir.WriteFile("anim.txt", "1\nsheet.bmp s 0 0 64 0 0\ntrue false\n");
        Ombrix->LoadAnimations();
    }

    // The game's way of drawing a line: font texture bound, colour and matrix set.
    void DrawText(const std::string& Text, uint32_t Font) {
        glDisable(GL_LIGHTING);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, Font);
        glColor4f(1, 1, 1, 1);
        glPushMatrix();
        glTranslatef(-1.8f, -1, 0);
        DrawGLText(Text, "Arial", 512, FontSize);
        glPopMatrix();
    }

    void DrawFrame(const std::string& Text, uint32_t Font) {
        ResetView();
        Ombrix->ClearScreen();
        Ombrix->RenderObjects();
        DrawText(Text, Font);
    }

    TTempDir Dir;
};

bool White(const TPixel& P) {
    return P.R > 128 && P.G > 128 && P.B > 128;
}
bool Black(const TPixel& P) {
    return P.R == 0 && P.G == 0 && P.B == 0;
}

// Lit pixels in columns [X0, X1) and rows [Y0, Y1).
int WhiteIn(int X0, int X1, int Y0, int Y1) {
    int Count = 0;
    for (int Y = Y0; Y < Y1; ++Y)
        for (int X = X0; X < X1; ++X)
            Count += White(ReadPixel(X, Y));
    return Count;
}

// Highest row with a white pixel in columns [X0, X1), or -1.
int TopInk(int X0, int X1) {
    for (int Y = Side - 1; Y >= 0; --Y)
        for (int X = X0; X < X1; ++X)
            if (White(ReadPixel(X, Y))) return Y;
    return -1;
}

TEST_F(SceneFrame, ModelSpriteAndTextAppearWhereTheyAreDrawn) {
    LoadSprites();
    ASSERT_EQ(Ombrix->AniFile.Count(), 1);
    TGLModel& Model = Ombrix->AddObject<TGLModel>();
    Model.ColorR = Model.ColorB = 0.2f;
    Model.LoadFromFile(std::string(KELVARO_TEST_DATA) + "/w3d/plate_v1.w3d");
    Model.X = -1;
    Model.Y = 1;
    TGLSprite& Sprite = Ombrix->AddObject<TGLSprite>();
    Sprite.X = Sprite.Y = 1;
    Sprite.SetDrawOrder(1); // drawn after the model
    uint32_t Font = 0;
    BuildFontTexture(Font, "Arial", 512, FontSize, true);

    DrawFrame("K\xE4", Font);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The plate, lit from the viewer's side: green well above red and blue.
    const TPixel Plate = ReadPixel(32, 96);
    EXPECT_GT(Plate.G, 180);
    EXPECT_LT(Plate.R, Plate.G - 80);
    EXPECT_LT(Plate.B, Plate.G - 80);
    EXPECT_TRUE(Black(ReadPixel(12, 96)));  // left of the plate
    EXPECT_TRUE(Black(ReadPixel(32, 116))); // above it

    // The sprite: frame 0 exactly, unlit, 0.8 units (25.6 pixels) square.
    const TPixel Red = ReadPixel(96, 96);
    EXPECT_EQ(Red.R, 255);
    EXPECT_EQ(Red.G, 0);
    EXPECT_EQ(Red.B, 0);
    for (int Edge : {84, 108}) {
        EXPECT_EQ(ReadPixel(Edge, 96).R, 255) << Edge;
        EXPECT_EQ(ReadPixel(96, Edge).R, 255) << Edge;
    }
    for (int Outside : {81, 111}) {
        EXPECT_TRUE(Black(ReadPixel(Outside, 96))) << Outside;
        EXPECT_TRUE(Black(ReadPixel(96, Outside))) << Outside;
    }

    // The text: white glyphs within its one-unit band, nothing around it.
    const TGlyphWidths& W = GlyphWidths("Arial", FontSize);
    const float FK = (W['K'] + 1) / 512.0f, FA = (W[228] + 1) / 512.0f;
    const int TextLeft = int((2 - 1.8f) * PixelsPerUnit); // 6
    // The a-umlaut's quad, leaving out the columns K's quad overlaps.
    const int SecondLeft = int((2 - 1.8f + 16 * FK) * PixelsPerUnit) + 1;
    const int TextRight = int((2 - 1.8f + 15 * FK + 16 * FA) * PixelsPerUnit) + 1; // its end
    EXPECT_GT(WhiteIn(TextLeft, SecondLeft, 16, 48), 40);                          // K
    EXPECT_GT(WhiteIn(SecondLeft, TextRight, 16, 48), 40);                         // a-umlaut
    EXPECT_EQ(WhiteIn(0, Side, 0, 14), 0);
    EXPECT_EQ(WhiteIn(0, Side, 50, 76), 0);
    EXPECT_EQ(WhiteIn(TextRight + 1, Side, 0, 64), 0);

    // The dots: "Kä" has ink above everything "Ka" draws in the second glyph's columns.
    const int UmlautTop = TopInk(SecondLeft, TextRight);
    DrawFrame("Ka", Font);
    const int PlainTop = TopInk(SecondLeft, TextRight);
    EXPECT_GT(UmlautTop, PlainTop + 2);
    EXPECT_LT(UmlautTop, 48);
}

} // namespace
