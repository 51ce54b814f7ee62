// FrameImage.cpp -- captured frames and their pixel counts.
#include "FrameImage.h"

#include <algorithm>
#include <cmath>

namespace {
// The angle is vertical: Project takes the view's height from it and the width from Aspect.
constexpr double FieldOfViewDegrees = 50;
constexpr double Aspect = 1.33;
constexpr double Pi = 3.14159265358979323846;
} // namespace

TFrameImage::TFrameImage(const std::string& FileName) : FImage(ReadPngFile(FileName)) {}

TRgb TFrameImage::At(int X, int Y) const {
    // A negative coordinate would turn into a huge unsigned one, so the counting methods clip
    // their box before they call this.
    const uint8_t* p = FImage.Pixel(uint32_t(X), uint32_t(Y));
    return {p[0], p[1], p[2]};
}

void TFrameImage::Project(double X, double Y, double Z, int& PixelX, int& PixelY) const {
    // At Z = -10 this is 10 * tan(25 degrees), about 4.66, and halfWidth about 6.20; Z = 0 would
    // make both divisors below zero.
    const double halfHeight = -Z * std::tan(FieldOfViewDegrees / 2 * Pi / 180);
    const double halfWidth = halfHeight * Aspect;
    PixelX = int(std::lround((X / halfWidth + 1) / 2 * Width()));
    // Y grows upwards but rows grow downwards, hence 1 - Y. A point outside the view gives a pixel
    // outside the image.
    PixelY = int(std::lround((1 - Y / halfHeight) / 2 * Height()));
}

TPixelBox TFrameImage::Box(double X0, double Y0, double X1, double Y1, double Z) const {
    TPixelBox box;
    Project(X0, Y0, Z, box.X0, box.Y0);
    Project(X1, Y1, Z, box.X1, box.Y1);
    if (box.X0 > box.X1) std::swap(box.X0, box.X1);
    // With Y0 below Y1 the flip in Project puts the first row last; unswapped, the counting loops
    // would visit nothing.
    if (box.Y0 > box.Y1) std::swap(box.Y0, box.Y1);
    return box;
}

int TFrameImage::Count(const TPixelBox& Box, const std::function<bool(const TRgb&)>& Test) const {
    int n = 0;
    for (int y = std::max(Box.Y0, 0); y <= std::min(Box.Y1, Height() - 1); ++y)
        for (int x = std::max(Box.X0, 0); x <= std::min(Box.X1, Width() - 1); ++x)
            if (Test(At(x, y))) ++n;
    return n;
}

int TFrameImage::CountChanged(const TFrameImage& Before, const TPixelBox& Box,
                              const std::function<bool(const TRgb&, const TRgb&)>& Test) const {
    int n = 0;
    for (int y = std::max(Box.Y0, 0); y <= std::min({Box.Y1, Height() - 1, Before.Height() - 1});
         ++y)
        for (int x = std::max(Box.X0, 0); x <= std::min({Box.X1, Width() - 1, Before.Width() - 1});
             ++x)
            if (Test(Before.At(x, y), At(x, y))) ++n;
    return n;
}

int TFrameImage::CountNear(const TPixelBox& Box, const TRgb& Colour, int Tolerance) const {
    return Count(Box, [&](const TRgb& p) {
        return std::abs(p.R - Colour.R) <= Tolerance && std::abs(p.G - Colour.G) <= Tolerance &&
               std::abs(p.B - Colour.B) <= Tolerance;
    });
}

int TFrameImage::GreenestExcess(const TPixelBox& Box) const {
    // The lowest excess possible (G 0, another channel 255), also returned when the clipped box is
    // empty.
    int best = -255;
    // Count serves only to walk the clipped box; its result is dropped.
    Count(Box, [&](const TRgb& p) {
        best = std::max(best, p.G - std::max(p.R, p.B));
        return false;
    });
    return best;
}
