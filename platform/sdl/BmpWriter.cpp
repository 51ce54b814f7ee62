// BmpWriter.cpp -- 24-bit BMP writing through SDL's writer.
#include "platform/sdl/BmpWriter.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "platform/core/Errors.h"

// Copies a tightly packed RGB array row by row into a temporary SDL surface and has SDL save it;
// mismatched sizes and SDL failures both end in an EFileError that starts with the path.
void WriteBmpFile(const std::string& path, int Width, int Height, const std::vector<uint8_t>& Rgb) {
    if (Width <= 0 || Height <= 0 || Rgb.size() != size_t(Width) * size_t(Height) * 3)
        throw EFileError(path + ": image sizes do not match its pixels");
    // A 24-bit surface makes SDL write the plain BITMAPINFOHEADER layout.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface) throw EFileError(path + ": " + SDL_GetError());
    const size_t row = size_t(Width) * 3;
    // SDL may pad its rows, so the surface advances by pitch and Rgb by row: at Width 5, 15 bytes
    // against 16.
    for (int y = 0; y < Height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                    &Rgb[size_t(y) * row], row);
    if (SDL_SaveBMP(surface.get(), path.c_str()) != 0)
        throw EFileError(path + ": " + SDL_GetError());
}
