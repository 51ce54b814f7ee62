// FrameImage.h -- frames the program captured (--capture-at), read back for checks by
// region and colour: where a point of the view lands in the image under the game's
// fixed projection, and counts of pixels that pass a colour test.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "renderkit/ImageDecode.h"

struct TRgb {
    int R = 0, G = 0, B = 0;
};

// Pixel bounds, inclusive, clipped to the image when used.
struct TPixelBox {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

class TFrameImage {
public:
    explicit TFrameImage(const std::string& FileName);

    int Width() const { return int(FImage.Width); }
    int Height() const { return int(FImage.Height); }
    TRgb At(int X, int Y) const;

    // The pixel where the eye-space point (X, Y, Z), Z < 0, is drawn: the view keeps a
    // field of view of 50 degrees at aspect 1.33 whatever the window's shape.
    void Project(double X, double Y, double Z, int& PixelX, int& PixelY) const;
    // The pixels of the eye-space rectangle from (X0, Y0) to (X1, Y1) at depth Z.
    TPixelBox Box(double X0, double Y0, double X1, double Y1, double Z) const;

    int Count(const TPixelBox& Box, const std::function<bool(const TRgb&)>& Test) const;
    // Count of pixels within Tolerance of Colour in every channel.
    int CountNear(const TPixelBox& Box, const TRgb& Colour, int Tolerance) const;
    // Pixels of Box that pass Test(pixel in Before, pixel here); the frames are the same size.
    int CountChanged(const TFrameImage& Before, const TPixelBox& Box,
                     const std::function<bool(const TRgb&, const TRgb&)>& Test) const;
    // The largest G - max(R, B) in Box: how green its greenest pixel is.
    int GreenestExcess(const TPixelBox& Box) const;

private:
    TDecodedImage FImage;
};
