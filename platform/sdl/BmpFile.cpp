// BmpFile.cpp -- BMP decoding through SDL's reader, converted to 24-bit RGB rows.
#include "platform/sdl/BmpFile.h"

#include <SDL.h>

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

int64_t ReadLE(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return bytes == 2 ? int64_t(int16_t(v)) : int64_t(int32_t(v));
}

// SDL allocates the whole surface as soon as it has read the header, so a few bytes
// claiming a huge image would cost gigabytes before the missing pixel data is noticed.
// Only the size fields are looked at here; SDL judges everything else.
void CheckDeclaredSize(const uint8_t* data, size_t size, const std::string& name,
                       uint64_t maxPixels) {
    constexpr size_t FileHeaderSize = 14;
    constexpr uint32_t CoreHeaderSize = 12; // OS/2 1.x: 16-bit width and height
    if (size < FileHeaderSize + 12) return; // too short for SDL as well; let it say so
    const uint32_t dibSize = uint32_t(ReadLE(data + FileHeaderSize, 4));
    int64_t width, height;
    if (dibSize == CoreHeaderSize) {
        // Unsigned in this header, as SDL reads them: 0xFFFF is 65535 rows, not -1.
        width = int64_t(uint16_t(ReadLE(data + 18, 2)));
        height = int64_t(uint16_t(ReadLE(data + 20, 2)));
    } else {
        width = ReadLE(data + 18, 4);
        height = ReadLE(data + 22, 4);
    }
    if (height < 0) height = -height; // top-down rows
    if (width > MaxBmpSide || height > MaxBmpSide)
        Refuse(name, "image larger than " + std::to_string(MaxBmpSide) + " pixels a side");
    if (maxPixels > 0 && width > 0 && uint64_t(width) * uint64_t(height) > maxPixels)
        Refuse(name, "image larger than " + std::to_string(maxPixels) + " pixels");
}

} // namespace

void DecodeBmp(const uint8_t* data, size_t size, const std::string& name, TBitmap& bitmap,
               uint64_t maxPixels) {
    bitmap.SetSize(0, 0);
    CheckDeclaredSize(data, size, name, maxPixels);
    if (size > size_t(INT32_MAX)) Refuse(name, "file too large");
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) Refuse(name, SDL_GetError());
    TSurfacePtr loaded(SDL_LoadBMP_RW(rw, 1)); // closes rw
    if (!loaded) Refuse(name, SDL_GetError());
    // Palettes, bit fields and RLE all become plain R, G, B bytes; alpha is dropped.
    TSurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) Refuse(name, SDL_GetError());
    if (rgb->w > MaxBmpSide || rgb->h > MaxBmpSide)
        Refuse(name, "image larger than " + std::to_string(MaxBmpSide) + " pixels a side");

    bitmap.SetSize(rgb->w, rgb->h);
    const auto* pixels = static_cast<const uint8_t*>(rgb->pixels);
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(bitmap.ScanLine(y), pixels + size_t(y) * rgb->pitch, size_t(rgb->w) * 3);
}

void ReadBmpFile(const std::string& path, TBitmap& bitmap) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    DecodeBmp(bytes.data(), bytes.size(), path, bitmap);
}
