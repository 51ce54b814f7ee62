// Image.h -- the pixel buffer the texture painters fill and the image writers save. Row 0
// is the top of the picture, which is where a texture's t = 0 lands in the game.
#pragma once
#include "content/ContentMath.h"

#include <cstdint>
#include <string>
#include <vector>

struct TImage {
    int Width = 0;
    int Height = 0;
    int Channels = 3; // 3: RGB, 4: RGBA
    std::vector<uint8_t> Pixels;

    TImage(int W, int H, int C) : Width(W), Height(H), Channels(C), Pixels(size_t(W) * H * C) {}

    // Colour components 0..1 (clamped, rounded to the nearest step); Alpha is ignored for
    // RGB images.
    void Set(int X, int Y, const TColor& C, double Alpha = 1.0);
    TColor Get(int X, int Y) const;
    double GetAlpha(int X, int Y) const;
};

uint8_t ToByte(double V);

// The painters in the texture files work through this: Paint calls F(u, v) with u, v the
// texel centre in [0, 1) (v = 0 at the top) and stores the colour and alpha it returns.
struct TTexel {
    TColor Color;
    double Alpha = 1.0;
};
template <typename F> TImage Paint(int Size, int Channels, F Shader) {
    TImage img(Size, Size, Channels);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            TTexel t = Shader((x + 0.5) / Size, (y + 0.5) / Size);
            img.Set(x, y, t.Color, t.Alpha);
        }
    return img;
}

// Writers; each throws std::runtime_error naming the file when it cannot write it. They
// use fixed settings and write no time stamps, so the same image gives the same bytes.
void WritePng(const std::string& Path, const TImage& Image);
void WriteJpeg(const std::string& Path, const TImage& Image, int Quality);
// An uncompressed 24-bit BMP (an RGBA image's alpha is dropped).
void WriteBmp(const std::string& Path, const TImage& Image);
