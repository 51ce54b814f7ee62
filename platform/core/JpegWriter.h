// JpegWriter.h -- 8-bit RGB images written as baseline JPEG files (the generated
// content). The file is replaced atomically.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Rgb: Height rows of Width pixels, top row first, 3 bytes a pixel. Quality 1 to 100.
// The encoder's choices are fixed (integer DCT, standard Huffman tables), so the bytes
// depend on the pixels and the quality alone. EFileError naming the file when it cannot
// be encoded or written, or when the sizes do not fit the pixels.
void WriteJpegFile(const std::string& FileName, int Width, int Height,
                   const std::vector<uint8_t>& Rgb, int Quality);
