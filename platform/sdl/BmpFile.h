// BmpFile.h -- reading Windows BMP images (every kind SDL reads: 1, 4, 8, 16, 24 and
// 32 bits, RLE, top-down) into the RGB bitmaps of Canvas.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdl/Canvas.h"

// Texture sides are 16-bit, so no image may be wider or taller than this.
constexpr int MaxBmpSide = 65535;

// Decodes the BMP in data[0, size) into bitmap (row 0 at the top). Name only goes into
// error messages. maxPixels > 0 refuses larger images before any pixel memory is taken
// (the fuzz targets use it). Throws EFileError naming the image when the data is not a
// BMP SDL can read; bitmap is then left empty.
void DecodeBmp(const uint8_t* data, size_t size, const std::string& name, TBitmap& bitmap,
               uint64_t maxPixels = 0);

// Reads and decodes the BMP file at path; EFileError naming the file on any failure.
void ReadBmpFile(const std::string& path, TBitmap& bitmap);
