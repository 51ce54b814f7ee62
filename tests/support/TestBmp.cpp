// TestBmp.cpp -- writing small BMP files for tests.
#include "support/TestBmp.h"

namespace {

// Builds a whole BMP file in memory: header fields first, then the pixel rows. Both number writers
// emit the low byte first, as the format demands whatever the host's byte order.
void Put16(std::string& Out, uint32_t V) {
    Out += char(V & 0xFF);
    Out += char((V >> 8) & 0xFF);
}
void Put32(std::string& Out, uint32_t V) {
    Put16(Out, V & 0xFFFF);
    Put16(Out, V >> 16);
}

}  // namespace

std::string MakeBmp24(int Width, int Height, const std::function<TTestRGB(int X, int Y)>& Pixel) {
    // Width 5 needs 15 bytes and gets 16; width 4 needs 12 and stays at 12.
    const uint32_t RowBytes = (uint32_t(Width) * 3 + 3) & ~3u;  // rows padded to 4 bytes
    const uint32_t HeaderBytes = 14 + 40;
    std::string Out;
    Out += "BM";
    Put32(Out, HeaderBytes + RowBytes * Height);
    Put32(Out, 0);
    Put32(Out, HeaderBytes);
    Put32(Out, 40);  // BITMAPINFOHEADER
    Put32(Out, uint32_t(Width));
    Put32(Out, uint32_t(Height));  // positive: bottom row first
    Put16(Out, 1);
    Put16(Out, 24);
    Put32(Out, 0);  // no compression
    Put32(Out, RowBytes * Height);
    Put32(Out, 2835);
    Put32(Out, 2835);
    Put32(Out, 0);
    Put32(Out, 0);
    // Pixel is therefore called from the last row upwards, which matters to a callback that keeps
    // state.
    for (int Y = Height - 1; Y >= 0; --Y) {
        std::string Row;
        for (int X = 0; X < Width; ++X) {
            const TTestRGB C = Pixel(X, Y);
            Row += char(C.B);
            Row += char(C.G);
            Row += char(C.R);
        }
        Row.resize(RowBytes, '\0');
        Out += Row;
    }
    return Out;
}
