// GLTextGLTest.cpp -- the font texture and the text quads on a real GL context: glyph
// cells read back from the texture, and the quads DrawGLText sends, seen through
// feedback mode.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Canvas.h"
#include "renderkit/GLText.h"
#include "support/GLFeedback.h"
#include "support/GLTestContext.h"

namespace {

using GLTextGL = GLTest;

constexpr int FontSize = 20; // the game's font: "Arial", 512, 20

struct TTexels {
    int Side = 0;
    std::vector<uint8_t> RGBA;
    const uint8_t* At(int X, int Y) const { return &RGBA[(size_t(Y) * Side + X) * 4]; }
};

TTexels ReadTexture(uint32_t Texture) {
    TTexels T;
    glBindTexture(GL_TEXTURE_2D, Texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &T.Side);
    T.RGBA.resize(size_t(T.Side) * T.Side * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, T.RGBA.data());
    return T;
}

// The glyph of Code drawn on its own, as the cell must hold it: a Cell x Cell bitmap
// with the character's top-left corner one pixel right of and one pixel above the
// bitmap's corner.
std::unique_ptr<TBitmap> ReferenceCell(unsigned char Code, int Cell) {
    auto B = std::make_unique<TBitmap>(Cell, Cell);
    TCanvas& C = B->Canvas();
    C.Font.Name = "Arial";
    C.Font.Size = FontSize;
    C.Font.Color = clWhite;
    C.Brush.Style = TBrushStyle::bsClear;
    C.TextOut(1, -1, std::string(1, char(Code)));
    return B;
}

int InkCount(const std::unique_ptr<TBitmap>& Bitmap) {
    const TBitmap& B = *Bitmap;
    int Count = 0;
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            Count += B.Pixel(X, Y) != clBlack;
    return Count;
}

int InkTop(const std::unique_ptr<TBitmap>& Bitmap) {
    const TBitmap& B = *Bitmap;
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if (B.Pixel(X, Y) != clBlack) return Y;
    return B.Height();
}

TEST_F(GLTextGL, GlyphCellsHoldTheirCodesAtTheOffsets) {
    uint32_t Texture = 0;
    BuildFontTexture(Texture, "Arial", 512, FontSize, true);
    ASSERT_NE(Texture, 0u);
    const TTexels T = ReadTexture(Texture);
    ASSERT_EQ(T.Side, 512);
    constexpr int Cell = 32;

    // Each checked cell equals its glyph drawn alone at (1, -1), texel for texel;
    // code 0 is drawn like any other code.
    const unsigned char Codes[] = {'A', 'g', 'W', 0, 228, 246, 255};
    for (unsigned char Code : Codes) {
        const auto Reference = ReferenceCell(Code, Cell);
        const int Left = (Code % 16) * Cell, Top = (Code / 16) * Cell;
        int Mismatches = 0;
        for (int Y = 0; Y < Cell; ++Y)
            for (int X = 0; X < Cell; ++X)
                Mismatches += T.At(Left + X, Top + Y)[0] != GetRValue(Reference->Pixel(X, Y));
        EXPECT_EQ(Mismatches, 0) << "code " << int(Code);
    }

    // The umlauts are the letters with their dots: more ink than the bare vowel, and ink
    // higher up in the cell.
    const struct { unsigned char Umlaut, Vowel; } Pairs[] = {{228, 'a'}, {246, 'o'}};
    for (const auto& P : Pairs) {
        const auto Umlaut = ReferenceCell(P.Umlaut, Cell), Vowel = ReferenceCell(P.Vowel, Cell);
        EXPECT_GT(InkCount(Umlaut), InkCount(Vowel) + 4) << int(P.Umlaut);
        EXPECT_LT(InkTop(Umlaut), InkTop(Vowel) - 2) << int(P.Umlaut);
    }
    // 'A' sits inside its cell near the offsets: from the second column, below the top.
    const auto A = ReferenceCell('A', Cell);
    EXPECT_GT(InkCount(A), 40);
    EXPECT_LE(InkTop(A), 8);

    // The space cell is empty, and with alpha exactly the black texels are transparent.
    for (int Y = 2 * Cell; Y < 3 * Cell; ++Y)
        for (int X = 0; X < Cell; ++X)
            ASSERT_EQ(T.At(X, Y)[3], 0) << X << "," << Y;
    int Opaque = 0;
    for (int Y = 0; Y < T.Side; ++Y)
        for (int X = 0; X < T.Side; ++X) {
            const uint8_t* C = T.At(X, Y);
            const bool Black = C[0] == 0 && C[1] == 0 && C[2] == 0;
            ASSERT_EQ(C[3], Black ? 0 : 255) << X << "," << Y;
            Opaque += !Black;
        }
    EXPECT_GT(Opaque, 1000);
}

TEST_F(GLTextGL, EveryBuildMakesANewNameAndSmallSizesGive64) {
    uint32_t First = 0;
    BuildFontTexture(First, "Arial", 512, FontSize, false);
    uint32_t Second = First;
    BuildFontTexture(Second, "Arial", 32, 4, false);
    EXPECT_NE(Second, First);
    EXPECT_TRUE(glIsTexture(First)); // the first one is not deleted
    EXPECT_EQ(ReadTexture(Second).Side, 64);
    GLint AlphaBits = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &AlphaBits);
    EXPECT_EQ(AlphaBits, 0); // built without alpha: RGB
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// With the projection 0..8 by -1..1 on the 64 x 64 view, one unit of x is 8 pixels and
// y = -0.5..0.5 is window rows 16..48.
void TextView() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 8, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

TEST_F(GLTextGL, DrawGLTextSendsTheGlyphQuads) {
    TextView();
    const std::string Text = "K\xE4"; // K, a-umlaut
    const TFeedback F = RecordFeedback([&] { DrawGLText(Text, "Arial", 512, FontSize); });
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    std::vector<TGLTextVertex> Expected;
    EmitGLTextQuads(Text, GlyphWidths("Arial", FontSize), 512,
                    [&](const TGLTextVertex& V) { Expected.push_back(V); });
    ASSERT_EQ(Expected.size(), 8u);
    // GL may split each quad into triangles; every vertex it reports must be one of
    // the quad corners, and every corner must appear.
    std::vector<bool> Seen(Expected.size(), false);
    for (const auto& Polygon : F.Polygons)
        for (const TFeedbackVertex& V : Polygon) {
            bool Matched = false;
            for (size_t i = 0; i < Expected.size(); ++i) {
                const TGLTextVertex& E = Expected[i];
                if (std::abs(V.X - E.X * 8) < 1e-3f && std::abs(V.Y - (E.Y + 1) * 32) < 1e-3f &&
                    std::abs(V.S - E.S) < 1e-6f && std::abs(V.T - E.T) < 1e-6f) {
                    Seen[i] = true;
                    Matched = true;
                }
            }
            EXPECT_TRUE(Matched) << "stray vertex " << V.X << "," << V.Y << " st " << V.S << ","
                                 << V.T;
        }
    EXPECT_EQ(std::count(Seen.begin(), Seen.end(), true), 8);
    // The a-umlaut's quad reads its cell: column 4, row 14.
    EXPECT_FLOAT_EQ(Expected[4].S, 4 / 16.0f);
    EXPECT_FLOAT_EQ(Expected[4].T, 14 / 16.0f);
}

TEST_F(GLTextGL, EmptyTextDrawsNothing) {
    TextView();
    const TFeedback F = RecordFeedback([] { DrawGLText("", "Arial", 512, FontSize); });
    EXPECT_TRUE(F.Polygons.empty());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
