// BmpFile.h -- reading Windows BMP images (every kind SDL reads: 1, 4, 8, 16, 24 and
// 32 bits, RLE, top-down) into the RGB bitmaps of Canvas.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/ImageLimits.h"
#include "platform/sdl/Canvas.h"

// Decodes the BMP in data[0, size) into bitmap (row 0 at the top). Name only goes into
// error messages. An image beyond limits, or an uncompressed one whose pixel data would
// not fit in size bytes, is refused before any pixel memory is taken. Throws EFileError
// naming the image when the data is not a BMP SDL can read; bitmap is then left empty.
void DecodeBmp(const uint8_t* data, size_t size, const std::string& name, TBitmap& bitmap,
               const TImageLimits& limits = TImageLimits());

// Reads and decodes the BMP file at path; EFileError naming the file on any failure.
void ReadBmpFile(const std::string& path, TBitmap& bitmap,
                 const TImageLimits& limits = TImageLimits());
