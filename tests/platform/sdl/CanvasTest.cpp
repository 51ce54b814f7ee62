// CanvasTest.cpp -- bitmaps, fills and copies, and text drawn with the system's fonts.
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/FontCache.h"

namespace {

constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Blue = RGB(0, 0, 255);

// Pixels of the bitmap inside r that differ from background, and those outside r.
struct TLitCount {
    int Inside = 0, Outside = 0;
};

// The rectangle is half-open like the ones FillRect takes, so a rectangle passed to both should
// give Outside 0. A glyph pixel that happens to have exactly the background colour is not counted.
TLitCount CountLit(const TBitmap& b, const TRect& r, TColor background) {
    TLitCount count;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            if (b.Pixel(x, y) == background) continue;
            const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            // The conditional yields the field itself, not a copy, so the increment lands in the
            // chosen counter. The parentheses are needed for that.
            ++(inside ? count.Inside : count.Outside);
        }
    return count;
}

TEST(Bitmap, RowsAreRgbTopFirst) {
    TBitmap b(4, 3);
    EXPECT_EQ(b.Pixel(3, 2), clBlack);
    b.SetPixel(1, 2, RGB(10, 20, 30));
    const uint8_t* row = b.ScanLine(2);
    // Three bytes a pixel put x = 1 at byte 1 * 3 = 3, red first.
    EXPECT_EQ(row[3], 10);
    EXPECT_EQ(row[4], 20);
    EXPECT_EQ(row[5], 30);
    EXPECT_EQ(b.Pixel(1, 2), RGB(10, 20, 30));
    // Reads outside the bitmap give black; 4 is the first column past a width of 4.
    EXPECT_EQ(b.Pixel(-1, 0), clBlack);
    EXPECT_EQ(b.Pixel(4, 0), clBlack);
    b.SetPixel(9, 9, clWhite); // outside: ignored
    // (1, 1) is the last pixel of the new size and was never written, so this holds whether or not
    // SetSize keeps old pixels.
    b.SetSize(2, 2);
    EXPECT_EQ(b.Pixel(1, 1), clBlack);
}

TEST(Canvas, FillRectIsClippedAndExclusive) {
    TBitmap b(8, 8);
    TCanvas& c = b.Canvas();
    c.Brush.Color = Red;
    // Clipped to the 8 by 8 bitmap, columns 0 to 2 and rows 6 to 7 remain: 3 * 2 = 6 pixels.
    c.FillRect(TRect{-5, 6, 3, 100});
    EXPECT_EQ(CountLit(b, TRect{0, 6, 3, 8}, clBlack).Inside, 6);
    EXPECT_EQ(CountLit(b, TRect{0, 6, 3, 8}, clBlack).Outside, 0);
    EXPECT_EQ(c.Pixel(2, 7), Red);
    // Right is less than Left here. If the edges were swapped instead, column 4 would be painted
    // from row 5 down, and the pixel checked next lies in it.
    c.FillRect(TRect{5, 5, 4, 9}); // empty: nothing
    EXPECT_EQ(c.Pixel(4, 6), clBlack);
}

TEST(Canvas, CopyRectCopiesAndStretches) {
    TBitmap src(2, 2);
    src.SetPixel(0, 0, Red);
    src.SetPixel(1, 1, Blue);
    TBitmap dest(6, 6);
    // Both rectangles are 2 by 2, so this is a plain copy moved by (1, 1).
    dest.Canvas().CopyRect(TRect{1, 1, 3, 3}, src.Canvas(), TRect{0, 0, 2, 2});
    EXPECT_EQ(dest.Pixel(1, 1), Red);
    EXPECT_EQ(dest.Pixel(2, 2), Blue);
    EXPECT_EQ(dest.Pixel(0, 0), clBlack);

    // At twice the size each source pixel becomes a 2 by 2 block. The Blue that the first copy
    // left at (2, 2) must turn Red, and black source pixels are copied like the others.
    dest.Canvas().CopyRect(TRect{2, 2, 6, 6}, src.Canvas(), TRect{0, 0, 2, 2});
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) {
            // Exact colours are expected right up to the block edges at 4, so stretching must
            // repeat pixels and not blend them.
            const TColor expected = (x < 4 && y < 4) ? Red : (x >= 4 && y >= 4) ? Blue : clBlack;
            EXPECT_EQ(dest.Pixel(x, y), expected) << x << ", " << y;
        }
}

// Source columns 0 to 1 and destination columns 1 to 2 share column 1. A plain left-to-right copy
// would put Red there before reading it, and column 2 would end up Red instead of Blue.
TEST(Canvas, CopyRectWithinOneBitmap) {
    TBitmap b(4, 1);
    b.SetPixel(0, 0, Red);
    b.SetPixel(1, 0, Blue);
    b.Canvas().CopyRect(TRect{1, 0, 3, 1}, b.Canvas(), TRect{0, 0, 2, 1});
    EXPECT_EQ(b.Pixel(1, 0), Red);
    EXPECT_EQ(b.Pixel(2, 0), Blue);
}

TEST(Cp1252ToUnicode, MapsTheCodePage) {
    EXPECT_EQ(Cp1252ToUnicode('A'), 0x41u);
    EXPECT_EQ(Cp1252ToUnicode(0x80), 0x20ACu); // euro sign
    EXPECT_EQ(Cp1252ToUnicode(0x85), 0x2026u); // ellipsis
    EXPECT_EQ(Cp1252ToUnicode(0x8A), 0x0160u);
    EXPECT_EQ(Cp1252ToUnicode(0x96), 0x2013u);
    EXPECT_EQ(Cp1252ToUnicode(0x9F), 0x0178u);
    // The code page assigns no character to these five bytes; they map to the code point of the
    // same number.
    for (uint8_t undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Cp1252ToUnicode(undefined), undefined);
    EXPECT_EQ(Cp1252ToUnicode(0xE4), 0xE4u); // ä
    EXPECT_EQ(Cp1252ToUnicode(0xF6), 0xF6u); // ö
}

TEST(Fonts, ArialIsLiberationSans) {
    // Only the file name is compared, so the font may be installed in any directory.
    EXPECT_EQ(ExtractFileName(FontFileFor("Arial")), "LiberationSans-Regular.ttf");
}

// A non-zero Height is taken as the cell height in pixels and overrides Size. Size is in points
// and sets the em: 20 * 96 / 72 = 26.7, about 27 pixels, to which the font's own line spacing
// adds.
TEST(Fonts, HeightGivesTheCellAndSizeIsPoints) {
    TFont font;
    font.Height = 27;
    EXPECT_EQ(font.PixelHeight(), 27);
    font.Size = 72; // Height still wins
    EXPECT_EQ(font.PixelHeight(), 27);

    TFont points;
    points.Size = 20; // a 27-pixel em; the cell is taller than the em
    EXPECT_GT(points.PixelHeight(), 27);
    EXPECT_LT(points.PixelHeight(), 36);
    TBitmap b(1, 1);
    b.Canvas().Font = points;
    // The height of a text is that of the whole cell, not of the ink of a low letter such as x.
    EXPECT_EQ(b.Canvas().TextHeight("x"), points.PixelHeight());
}

// Each character advances by a whole number of pixels and pairs are not kerned, so the width of a
// string is the sum of its characters' widths. Measuring needs no room on the bitmap, hence 1 by
// 1.
TEST(Fonts, WidthsAreSumsOfWholeAdvances) {
    TBitmap b(1, 1);
    TCanvas& c = b.Canvas();
    c.Font.Height = 27;
    EXPECT_GT(c.TextWidth("W"), c.TextWidth("i"));
    EXPECT_EQ(c.TextWidth("Wi"), c.TextWidth("W") + c.TextWidth("i"));
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_GT(c.TextWidth(" "), 0);
}

// Gives each test a black bitmap and a white 27-pixel Arial. The tests choose the brush style
// themselves, since it decides whether TextOut paints the background too.
class TextOutTest : public testing::Test {
protected:
    TextOutTest() : Bitmap(120, 80) {
        TCanvas& c = Bitmap.Canvas();
        c.Brush.Color = clBlack;
        c.FillRect(TRect{0, 0, 120, 80});
        c.Font.Name = "Arial";
        c.Font.Height = 27;
        c.Font.Color = clWhite;
    }
    // Measures with the canvas's current font, so it matches drawn text only while the font stays
    // as it was for TextOut.
    TRect Cell(int x, int y, const std::string& text) {
        TCanvas& c = Bitmap.Canvas();
        return TRect{x, y, x + c.TextWidth(text), y + c.TextHeight(text)};
    }
    TBitmap Bitmap;
};

TEST(TextOut, FinnishLettersLightOnlyTheirFontTextureCell) {
    // The font texture's layout: 32-pixel cells, 20-point glyphs drawn one pixel right of
    // and one pixel above the cell's corner. Nothing may spill into a neighbouring cell.
    constexpr int CellSize = 32;
    for (const char* text : {"\xE4", "\xF6"}) { // ä and ö
        // The target is the middle of 3 by 3 cells, so a spill in any direction lands on the
        // bitmap and is counted.
        TBitmap b(3 * CellSize, 3 * CellSize);
        TCanvas& c = b.Canvas();
        c.Font.Name = "Arial";
        c.Font.Size = 20;
        c.Font.Color = clWhite;
        c.Brush.Style = TBrushStyle::bsClear;
        // The text starts at (33, 31). Row 31 belongs to the cell above, so the glyph's topmost
        // row must hold no ink.
        c.TextOut(CellSize + 1, CellSize - 1, text);
        const TLitCount lit =
            CountLit(b, TRect{CellSize, CellSize, 2 * CellSize, 2 * CellSize}, clBlack);
        // Without this a blank glyph would pass, as it spills nothing either.
        EXPECT_GT(lit.Inside, 20) << text;
        EXPECT_EQ(lit.Outside, 0) << text;
    }
}

TEST_F(TextOutTest, DotsOfUmlautsSitAboveTheLetter) {
    // ä differs from a only above the x-height: the two dots.
    TBitmap plain(40, 40), dotted(40, 40);
    for (TBitmap* b : {&plain, &dotted}) {
        b->Canvas().Font = Bitmap.Canvas().Font;
        b->Canvas().Brush.Style = TBrushStyle::bsClear;
    }
    plain.Canvas().TextOut(5, 5, "a");
    dotted.Canvas().TextOut(5, 5, "\xE4");
    int differing = 0, lowestDifferingRow = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (plain.Pixel(x, y) != dotted.Pixel(x, y)) {
                ++differing;
                // Rows are scanned downwards, so the last assignment leaves the lowest one.
                lowestDifferingRow = y;
            }
    EXPECT_GT(differing, 4);
    // The text starts at row 5, so differences may reach down to row 18 at most.
    EXPECT_LT(lowestDifferingRow, 5 + 14);
}

TEST_F(TextOutTest, AntiAliasedInTheFontColour) {
    TCanvas& c = Bitmap.Canvas();
    c.Brush.Style = TBrushStyle::bsClear;
    c.Font.Color = RGB(0, 255, 0);
    c.TextOut(10, 10, "O");
    bool full = false, partial = false;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            const TColor p = Bitmap.Pixel(x, y);
            // The OR is zero only if both are: blending green text onto black must leave red and
            // blue untouched.
            EXPECT_EQ(GetRValue(p) | GetBValue(p), 0);
            // Full green comes from pixels the stroke covers wholly, values between from its
            // edges.
            full = full || GetGValue(p) == 255;
            partial = partial || (GetGValue(p) > 0 && GetGValue(p) < 255);
        }
    EXPECT_TRUE(full);
    EXPECT_TRUE(partial);
}

TEST_F(TextOutTest, SolidBrushFillsTheCellFirst) {
    TCanvas& c = Bitmap.Canvas();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Blue;
    c.TextOut(10, 10, "Hi");
    const TRect cell = Cell(10, 10, "Hi");
    // The cell's first and last pixels are filled, and the ones just past its right and bottom
    // edges are not.
    EXPECT_EQ(c.Pixel(cell.Left, cell.Top), Blue);
    EXPECT_EQ(c.Pixel(cell.Right - 1, cell.Bottom - 1), Blue);
    EXPECT_EQ(c.Pixel(cell.Right, cell.Top), clBlack);
    EXPECT_EQ(c.Pixel(cell.Left, cell.Bottom), clBlack);
    EXPECT_EQ(CountLit(Bitmap, cell, clBlack).Outside, 0);
}

// Passes if both calls return. The first text starts left of and above the bitmap; the second, at
// (110, 70) with a 27-pixel cell, crosses the bottom edge at 80.
TEST_F(TextOutTest, TextOffTheBitmapIsClipped) {
    TCanvas& c = Bitmap.Canvas();
    c.Brush.Style = TBrushStyle::bsClear;
    c.TextOut(-10, -15, "Wide text well past the edge");
    c.TextOut(110, 70, "W");
    SUCCEED();
}

} // namespace
