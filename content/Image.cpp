// Image.cpp -- the pixel buffer of the texture painters.
#include "content/Image.h"

#include <cmath>

// Converts colour components between doubles in 0..1 and the bytes of an interleaved, row-by-row
// pixel buffer; X and Y must lie inside the image, since no method checks them.
uint8_t ToByte(double V) {
    // Adding 0.5 before the floor rounds to nearest: 0.5 becomes 127.5, then 128.
    double s = std::floor(Clamp01(V) * 255.0 + 0.5);
    return static_cast<uint8_t>(s);
}

void TImage::Set(int X, int Y, const TColor& C, double Alpha) {
    uint8_t* p = &Pixels[(size_t(Y) * Width + X) * Channels];
    p[0] = ToByte(C.r);
    p[1] = ToByte(C.g);
    p[2] = ToByte(C.b);
    if (Channels == 4) p[3] = ToByte(Alpha);
}

TColor TImage::Get(int X, int Y) const {
    const uint8_t* p = &Pixels[(size_t(Y) * Width + X) * Channels];
    return Rgb(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
}

double TImage::GetAlpha(int X, int Y) const {
    if (Channels != 4) return 1.0;
    return Pixels[(size_t(Y) * Width + X) * Channels + 3] / 255.0;
}
