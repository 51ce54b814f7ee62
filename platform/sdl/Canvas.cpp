// Canvas.cpp -- RGB bitmaps and the canvas operations that need no font: solid fills,
// pixel access and rectangle copies (stretched by nearest pixel, as StretchBlt's default
// mode does).
#include "platform/sdl/Canvas.h"

#include <algorithm>

namespace {

// The part of r inside a width x height bitmap.
TRect Clipped(const TRect& r, int width, int height) {
    TRect c;
    c.Left = std::max(r.Left, 0);
    c.Top = std::max(r.Top, 0);
    // Without overlap the result has Right <= Left or Bottom <= Top (10 to 20 in a width of 5
    // gives 10 to 5), so FillRect's loops do nothing.
    c.Right = std::min(r.Right, width);
    c.Bottom = std::min(r.Bottom, height);
    return c;
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) {
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    // Blackens every pixel even when the size is unchanged, and may move the storage: fetch
    // ScanLine pointers again afterwards.
    FPixels.assign(size_t(FWidth) * FHeight * 3, 0);
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clBlack;
    const uint8_t* p = ScanLine(y) + x * 3;
    return RGB(p[0], p[1], p[2]);
}

// Dropping writes outside the bitmap is what clips CopyRect's destination.
void TBitmap::SetPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    uint8_t* p = ScanLine(y) + x * 3;
    p[0] = GetRValue(c);
    p[1] = GetGValue(c);
    p[2] = GetBValue(c);
}

TCanvas& TBitmap::Canvas() {
    // Created on first use and then kept, so Font and Brush settings last between calls. It refers
    // to the bitmap, not to its pixels, and therefore stays valid across SetSize.
    if (!FCanvas) FCanvas = std::make_unique<TCanvas>(*this);
    return *FCanvas;
}

TCanvas::TCanvas(TBitmap& target) : FTarget(target) {}

// Brush.Style is not consulted here; TextOut checks it before calling.
void TCanvas::FillRect(const TRect& r) {
    const TRect c = Clipped(r, FTarget.Width(), FTarget.Height());
    for (int y = c.Top; y < c.Bottom; ++y)
        for (int x = c.Left; x < c.Right; ++x)
            FTarget.SetPixel(x, y, Brush.Color);
}

TColor TCanvas::Pixel(int x, int y) const {
    return FTarget.Pixel(x, y);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& src, const TRect& srcRect) {
    const int destWidth = dest.Right - dest.Left, destHeight = dest.Bottom - dest.Top;
    const int srcWidth = srcRect.Right - srcRect.Left, srcHeight = srcRect.Bottom - srcRect.Top;
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return;
    // Read everything first: source and destination may be the same bitmap.
    std::vector<TColor> pixels(size_t(destWidth) * destHeight);
    for (int dy = 0; dy < destHeight; ++dy) {
        // Scales the offset and rounds down: 2 source rows over 4 give 0, 0, 1, 1, while 4 over 2
        // give 0, 2. The 64-bit product cannot overflow before the division.
        const int sy = srcRect.Top + int(int64_t(dy) * srcHeight / destHeight);
        for (int dx = 0; dx < destWidth; ++dx) {
            const int sx = srcRect.Left + int(int64_t(dx) * srcWidth / destWidth);
            // Source positions outside the bitmap read as black, so they paint black rather than
            // leave the destination alone.
            pixels[size_t(dy) * destWidth + dx] = src.Pixel(sx, sy);
        }
    }
    for (int dy = 0; dy < destHeight; ++dy)
        for (int dx = 0; dx < destWidth; ++dx)
            FTarget.SetPixel(dest.Left + dx, dest.Top + dy, pixels[size_t(dy) * destWidth + dx]);
}
