// PngWriter.h -- 8-bit RGB or RGBA images written as PNG files (frame captures and
// screenshots). The file is replaced atomically.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pixels: Height rows of Width pixels, top row first, tightly packed, Channels bytes a
// pixel (3: R, G, B; 4: R, G, B, A). EFileError naming the file when it cannot be
// encoded or written, or when the sizes do not fit the pixels.
void WritePngFile(const std::string& FileName, int Width, int Height, int Channels,
                  const std::vector<uint8_t>& Pixels);
