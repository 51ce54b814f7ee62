// CanvasText.cpp -- text on the canvas: Windows-1252 bytes drawn with FreeType glyphs,
// anti-aliased by blending the font colour over the bitmap by each pixel's coverage.
#include "platform/sdl/Canvas.h"

#include "platform/sdl/FontCache.h"

namespace {

// Draws a string byte by byte along a moving pen, blending each glyph's coverage into the bitmap's
// rows. Drawing and measuring take their face from FaceFor, so their sizes agree. Blending rounds
// to nearest: 100 under 200 at coverage 128 gives 38427 / 255, so 150.
uint8_t Blend(uint8_t under, uint8_t over, unsigned coverage) {
    return uint8_t((under * (255 - coverage) + over * coverage + 127) / 255);
}

void DrawGlyph(TBitmap& bitmap, const TGlyphImage& glyph, int left, int top, TColor color) {
    const uint8_t rgb[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    for (int row = 0; row < glyph.Rows; ++row) {
        const int y = top + row;
        if (y < 0 || y >= bitmap.Height()) continue;
        const uint8_t* coverage = glyph.Coverage + size_t(row) * glyph.Pitch;
        uint8_t* line = bitmap.ScanLine(y);
        for (int col = 0; col < glyph.Width; ++col) {
            const int x = left + col;
            if (x < 0 || x >= bitmap.Width() || coverage[col] == 0) continue;
            uint8_t* p = line + x * 3;
            for (int k = 0; k < 3; ++k)
                p[k] = Blend(p[k], rgb[k], coverage[col]);
        }
    }
}

} // namespace

int TFont::PixelHeight() const {
    return FaceFor(*this).CellHeight();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    TFontFace& face = FaceFor(Font);
    // The whole background goes first, so that no cell's fill can erase a neighbouring glyph's
    // overhang.
    if (Brush.Style == TBrushStyle::bsSolid)
        FillRect(TRect{x, y, x + TextWidth(text), y + face.CellHeight()});
    // Glyph tops count upwards from the baseline: y 10, ascent 12 and Top 9 start the glyph at row
    // 13.
    const int baseline = y + face.Ascent();
    int pen = x;
    for (char ch : text) {
        const uint8_t code = uint8_t(ch);
        TGlyphImage glyph;
        // Coverage points into the face's own glyph buffer, so it is drawn before another glyph is
        // loaded.
        if (face.Render(code, glyph))
            DrawGlyph(FTarget, glyph, pen + glyph.Left, baseline - glyph.Top, Font.Color);
        // Advances even when rendering failed, matching TextWidth.
        pen += face.Advance(code);
    }
}

int TCanvas::TextWidth(const std::string& text) const {
    TFontFace& face = FaceFor(Font);
    int width = 0;
    for (char ch : text)
        width += face.Advance(uint8_t(ch));
    return width;
}

int TCanvas::TextHeight(const std::string&) const {
    return FaceFor(Font).CellHeight();
}
