// Canvas.h -- in-memory RGB bitmaps with a canvas: solid fills, pixel access, rectangle
// copies, and text drawn with FreeType in fonts found through fontconfig. Text bytes
// are Windows-1252 codes 0-255.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Text1252.h"

// 0x00BBGGRR, as the class library packs colours.
using TColor = uint32_t;
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr uint8_t GetRValue(TColor c) {
    return uint8_t(c & 0xFF);
}
constexpr uint8_t GetGValue(TColor c) {
    return uint8_t((c >> 8) & 0xFF);
}
constexpr uint8_t GetBValue(TColor c) {
    return uint8_t((c >> 16) & 0xFF);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clBtnFace = RGB(240, 240, 240);

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom are exclusive
};

// A font request. Name is a family name ("Arial" resolves to Liberation Sans through
// fontconfig). Size is in points at 96 DPI; when Height is non-zero it wins and gives
// the pixel height of the character cell (as the class library's positive Height).
struct TFont {
    std::string Name = "Arial";
    int Size = 8;
    int Height = 0;
    TColor Color = clBlack;
    int PixelHeight() const; // the cell height actually used
};

enum class TBrushStyle { bsSolid, bsClear };
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

class TCanvas;

// A 24-bit bitmap, rows top first, 3 bytes per pixel in R, G, B order.
class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    void SetSize(int width, int height); // contents become black
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    uint8_t* ScanLine(int y) { return FPixels.data() + size_t(y) * FWidth * 3; }
    const uint8_t* ScanLine(int y) const { return FPixels.data() + size_t(y) * FWidth * 3; }
    TColor Pixel(int x, int y) const; // clBlack outside the bitmap
    void SetPixel(int x, int y, TColor c);
    TCanvas& Canvas();

private:
    int FWidth = 0, FHeight = 0;
    std::vector<uint8_t> FPixels;
    std::unique_ptr<TCanvas> FCanvas;
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& target);

    TFont Font;
    TBrush Brush;

    void FillRect(const TRect& r); // in Brush.Color, clipped to the bitmap
    TColor Pixel(int x, int y) const;
    // Copies src's rectangle srcRect into dest on this canvas, stretching if the sizes differ.
    void CopyRect(const TRect& dest, const TCanvas& src, const TRect& srcRect);
    // Draws text with its cell's top-left corner at (x, y), antialiased in Font.Color.
    // With Brush.Style bsSolid the cell background is filled with Brush.Color first.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;  // advance width in pixels
    int TextHeight(const std::string& text) const; // cell height in pixels

    TBitmap& Bitmap() { return FTarget; }
    const TBitmap& Bitmap() const { return FTarget; }

private:
    TBitmap& FTarget;
};
