// BmpWriter.h -- 8-bit RGB images written as 24-bit Windows BMP files through SDL's
// writer (the generated content), the reader's counterpart (BmpFile.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes Rgb (Height rows of Width pixels, top row first, 3 bytes a pixel) as a 24-bit
// BMP with the plain BITMAPINFOHEADER layout. EFileError naming the file on failure.
void WriteBmpFile(const std::string& path, int Width, int Height, const std::vector<uint8_t>& Rgb);
