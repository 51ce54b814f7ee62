// PngWriter.h -- 8-bit RGB or RGBA images encoded as PNG files (frame captures,
// screenshots, the generated content); the program's own files replaced atomically.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// How the pixels are compressed. The defaults are libpng's; fixing both makes the bytes
// of a file depend on its pixels alone (the content generator's files never change).
struct TPngEncoding {
    int CompressionLevel = -1;    // zlib level 0 to 9; -1 = libpng's default
    bool PaethFilterOnly = false; // every row with the Paeth filter, none chosen per row
};

// The bytes of the PNG file; FileName names it in errors. Pixels: Height rows of Width pixels, top
// row first, tightly packed, Channels bytes a pixel (3: R, G, B; 4: R, G, B, A). EFileError naming
// the file when it cannot be encoded, or when the sizes do not fit the pixels.
std::vector<uint8_t> PngFileBytes(const std::string& FileName, int Width, int Height, int Channels,
                                  const std::vector<uint8_t>& Pixels,
                                  const TPngEncoding& Encoding = {});
// The same written as one of the program's own files (SaveFileAtomic); EFileError naming
// the file when it cannot be encoded or written.
void WritePngFile(const std::string& FileName, int Width, int Height, int Channels,
                  const std::vector<uint8_t>& Pixels, const TPngEncoding& Encoding = {});
