// ImageEncode.h -- PNG encoding (libpng) of 8-bit RGB or RGBA rows, for screenshots.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Rows top first, tightly packed, Channels (3 or 4) bytes a pixel. std::invalid_argument
// for a size that does not match the pixels; EFileError when libpng refuses.
std::vector<uint8_t> EncodePng(uint32_t Width, uint32_t Height, int Channels,
                               const std::vector<uint8_t>& Pixels);
// Encodes and saves atomically (the file is whole or not there). EFileError naming
// the file.
void WritePngFile(const std::string& Path, uint32_t Width, uint32_t Height, int Channels,
                  const std::vector<uint8_t>& Pixels);
