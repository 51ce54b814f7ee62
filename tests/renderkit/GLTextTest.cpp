// GLTextTest.cpp -- the glyph quads of the text drawing (no GL context) and the measured
// glyph widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "renderkit/GLText.h"

namespace {

std::vector<TGLTextVertex> Quads(const std::string& Text, const TGlyphWidths& Widths,
                                 int TextureSize) {
    std::vector<TGLTextVertex> V;
    EmitGLTextQuads(Text, Widths, TextureSize, [&](const TGLTextVertex& P) { V.push_back(P); });
    return V;
}

TGlyphWidths Widths(int Uniform) {
    TGlyphWidths W;
    W.fill(Uniform);
    return W;
}

void ExpectVertex(const TGLTextVertex& V, float S, float T, float X, float Y) {
    EXPECT_FLOAT_EQ(V.S, S);
    EXPECT_FLOAT_EQ(V.T, T);
    EXPECT_FLOAT_EQ(V.X, X);
    EXPECT_FLOAT_EQ(V.Y, Y);
}

// One glyph: code, measured width, texture size -> the cell's corner and the fraction f.
struct TGlyphCase {
    unsigned char Code;
    int Width;
    int TextureSize;
    float S, T; // top-left of the cell in texture coordinates
};

class GLTextGlyphTest : public testing::TestWithParam<TGlyphCase> {};

TEST_P(GLTextGlyphTest, OneQuadFromTheCellCorner) {
    const TGlyphCase& C = GetParam();
    const std::vector<TGLTextVertex> V =
        Quads(std::string(1, char(C.Code)), Widths(C.Width), C.TextureSize);
    ASSERT_EQ(V.size(), 4u);
    const float F = float(C.Width + 1) / C.TextureSize;
    const float Strip = 2.0f / 35;
    ExpectVertex(V[0], C.S, C.T, 0, 0.5f);
    ExpectVertex(V[1], C.S, C.T + Strip, 0, -0.5f);
    ExpectVertex(V[2], C.S + F, C.T + Strip, 16 * F, -0.5f);
    ExpectVertex(V[3], C.S + F, C.T, 16 * F, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GLTextGlyphTest,
    testing::Values(TGlyphCase{'A', 13, 512, 1 / 16.f, 4 / 16.f},
                    TGlyphCase{0, 9, 512, 0, 0},          // code 0 is a cell like any other
                    TGlyphCase{' ', 5, 512, 0, 2 / 16.f}, // space: its own width, empty cell
                    TGlyphCase{228, 11, 512, 4 / 16.f, 14 / 16.f},  // a-umlaut, row 14
                    TGlyphCase{246, 11, 512, 6 / 16.f, 15 / 16.f},  // o-umlaut, row 15
                    TGlyphCase{255, 0, 64, 15 / 16.f, 15 / 16.f})); // width 0: still 1 texel

TEST(GLTextTest, ZeroWidthGlyphIsOneTexelWide) {
    const std::vector<TGLTextVertex> V = Quads("x", Widths(0), 512);
    // One texel is 1/32 of a 32-pixel cell, and a cell is one unit.
    EXPECT_FLOAT_EQ(V[2].X - V[1].X, 1.0f / 32);
}

TEST(GLTextTest, PenMovesFifteenSixteenthsOfTheQuad) {
    TGlyphWidths W = Widths(0);
    W['a'] = 15; // f = 16/512 = 1/32: quads 0.5 units wide, pen steps 15/32
    W['b'] = 31; // f = 1/16: a 1-unit quad
    const std::vector<TGLTextVertex> V = Quads("aba", W, 512);
    ASSERT_EQ(V.size(), 12u);
    const float XB = 15.0f / 32, XA2 = XB + 15.0f / 16;
    EXPECT_FLOAT_EQ(V[3].X, 0.5f);
    EXPECT_FLOAT_EQ(V[4].X, XB);
    EXPECT_FLOAT_EQ(V[7].X, XB + 1);
    EXPECT_FLOAT_EQ(V[8].X, XA2);
    EXPECT_FLOAT_EQ(V[11].X, XA2 + 0.5f);
}

TEST(GLTextTest, EmptyTextHasNoQuads) {
    EXPECT_TRUE(Quads("", Widths(10), 512).empty());
}

TEST(GLTextTest, MeasuresTheFontOncePerNameAndSize) {
    const TGlyphWidths& Arial20 = GlyphWidths("Arial", 20);
    EXPECT_EQ(&GlyphWidths("Arial", 20), &Arial20);
    EXPECT_NE(&GlyphWidths("Arial", 40), &Arial20);
    EXPECT_GT(Arial20['W'], Arial20['i']);
    EXPECT_GT(Arial20[' '], 0);
    // The umlauts are measured as the letters they are, not as missing glyphs.
    EXPECT_EQ(Arial20[228], Arial20['a']);
    EXPECT_EQ(Arial20[246], Arial20['o']);
    EXPECT_GT(GlyphWidths("Arial", 40)['W'], Arial20['W']);
}

} // namespace
