// TestBmp.h -- 24-bit BMP files made on the fly for tests (sprite sheets, texture
// sources), so fixtures say in code what each pixel is.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct TTestRGB {
    uint8_t R = 0, G = 0, B = 0;
};

// An uncompressed bottom-up 24-bit BMP of Width x Height whose pixel (x, y), row 0 at
// the top, is Pixel(x, y).
std::string MakeBmp24(int Width, int Height, const std::function<TTestRGB(int X, int Y)>& Pixel);
