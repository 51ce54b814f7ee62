// BmpFile.cpp -- BMP decoding through SDL's reader, converted to 24-bit RGB rows.
#include "platform/sdl/BmpFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

namespace {

struct TSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using TSurfacePtr = std::unique_ptr<SDL_Surface, TSurfaceDeleter>;

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw EFileError(name + ": not a readable BMP image (" + why + ")");
}

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadU16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// What the headers declare, as SDL reads them.
struct TBmpLayout {
    uint32_t PixelOffset = 0; // from the file's start; 0: right after the headers
    uint32_t InfoSize = 0;
    int64_t Width = 0, Height = 0; // Height below 0: rows stored top first
    uint16_t Bits = 0;
    uint32_t Compression = 0;
};

constexpr size_t FileHeaderSize = 14;
constexpr uint32_t CoreHeaderSize = 12;    // OS/2 1.x: 16-bit sizes, no compression field
constexpr size_t CompressionFieldEnd = 34; // the compression field's end in the file
constexpr uint32_t RgbCompression = 0, BitFieldsCompression = 3, AlphaBitFieldsCompression = 6;

// The headers as SDL reads them, which is also from a file that ends inside them: the
// missing bytes read as 0 (a 29-byte file may declare a huge width). False when the
// data is no BMP at all, which SDL refuses before it takes any memory.
bool ReadLayout(const uint8_t* data, size_t size, TBmpLayout& layout) {
    uint8_t header[CompressionFieldEnd] = {};
    if (size > 0) std::memcpy(header, data, std::min(size, sizeof header));
    if (header[0] != 'B' || header[1] != 'M') return false;
    layout.PixelOffset = ReadU32(header + 10);
    layout.InfoSize = ReadU32(header + FileHeaderSize);
    if (layout.InfoSize == CoreHeaderSize) {
        // Unsigned in this header, as SDL reads them: 0xFFFF is 65535 rows, not -1.
        layout.Width = ReadU16(header + 18);
        layout.Height = ReadU16(header + 20);
        layout.Bits = ReadU16(header + 24);
        return true;
    }
    layout.Width = int32_t(ReadU32(header + 18));
    layout.Height = int32_t(ReadU32(header + 22));
    layout.Bits = ReadU16(header + 28);
    if (layout.InfoSize >= 20) layout.Compression = ReadU32(header + 30);
    return true;
}

// Bytes of uncompressed pixel data the headers promise: rows padded to four bytes,
// except that SDL does without the last row's padding.
uint64_t UncompressedBytes(const TBmpLayout& layout, uint64_t height) {
    const uint64_t width = uint64_t(layout.Width);
    const uint64_t rowBytes = (width * layout.Bits + 31) / 32 * 4;
    return rowBytes * (height - 1) + (width * layout.Bits + 7) / 8;
}

bool Uncompressed(const TBmpLayout& layout) {
    const bool knownDepth = layout.Bits == 1 || layout.Bits == 4 || layout.Bits == 8 ||
                            layout.Bits == 16 || layout.Bits == 24 || layout.Bits == 32;
    return knownDepth &&
           (layout.Compression == RgbCompression || layout.Compression == BitFieldsCompression ||
            layout.Compression == AlphaBitFieldsCompression);
}

// SDL allocates the whole surface as soon as it has read the header, so a few bytes
// claiming a huge image would cost gigabytes before the missing pixel data is noticed.
// Only the size fields are judged here; SDL judges everything else.
void CheckDeclaredSize(const uint8_t* data, size_t size, const std::string& name,
                       const TImageLimits& limits) {
    TBmpLayout layout;
    if (!ReadLayout(data, size, layout) || layout.Width <= 0 || layout.Height == 0) return;
    const uint64_t height = uint64_t(layout.Height < 0 ? -layout.Height : layout.Height);
    CheckImageSize(name, "BMP", uint64_t(layout.Width), height, limits);
    if (!Uncompressed(layout)) return; // run-length data has no size to check beforehand
    const uint64_t start =
        layout.PixelOffset ? layout.PixelOffset : FileHeaderSize + layout.InfoSize;
    const uint64_t needed = UncompressedBytes(layout, height);
    if (start + needed > size)
        Refuse(name, "its " + std::to_string(needed) + " bytes of pixel data do not fit in the " +
                         std::to_string(size) + "-byte file");
}

} // namespace

void DecodeBmp(const uint8_t* data, size_t size, const std::string& name, TBitmap& bitmap,
               const TImageLimits& limits) {
    bitmap.SetSize(0, 0);
    CheckDeclaredSize(data, size, name, limits);
    if (size > size_t(INT32_MAX)) Refuse(name, "file too large");
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) Refuse(name, SDL_GetError());
    TSurfacePtr loaded(SDL_LoadBMP_RW(rw, 1)); // closes rw
    if (!loaded) Refuse(name, SDL_GetError());
    // Palettes, bit fields and RLE all become plain R, G, B bytes; alpha is dropped.
    TSurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) Refuse(name, SDL_GetError());
    CheckImageSize(name, "BMP", uint64_t(rgb->w), uint64_t(rgb->h), limits);

    bitmap.SetSize(rgb->w, rgb->h);
    const auto* pixels = static_cast<const uint8_t*>(rgb->pixels);
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(bitmap.ScanLine(y), pixels + size_t(y) * rgb->pitch, size_t(rgb->w) * 3);
}

void ReadBmpFile(const std::string& path, TBitmap& bitmap, const TImageLimits& limits) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path, MaxImageFileBytes);
    DecodeBmp(bytes.data(), bytes.size(), path, bitmap, limits);
}
