// ImageFiles.cpp -- saves generated images as PNG (libpng), JPEG (libjpeg) and BMP (SDL),
// the same libraries the game reads them with.
#include "content/Image.h"

#include <SDL.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <stdexcept>

namespace {

// Fixed so the bytes never change: no time chunk, one filter, one compression level.
constexpr int PngCompressionLevel = 9;

struct TFileCloser {
    void operator()(FILE* F) const { std::fclose(F); }
};
using TFilePtr = std::unique_ptr<FILE, TFileCloser>;

TFilePtr OpenForWriting(const std::string& Path) {
    TFilePtr f(std::fopen(Path.c_str(), "wb"));
    if (!f) throw std::runtime_error(Path + ": cannot open for writing");
    return f;
}

// Both libraries report errors by a call that must not return; they get a longjmp back
// into these two functions, which own nothing that needs a destructor.
struct TPngErrorState {
    std::jmp_buf Jump;
    char Message[256];
};

void PngError(png_structp Png, png_const_charp Message) {
    auto* state = static_cast<TPngErrorState*>(png_get_error_ptr(Png));
    std::snprintf(state->Message, sizeof state->Message, "%s", Message);
    std::longjmp(state->Jump, 1);
}

void PngWarning(png_structp, png_const_charp) {}

bool EncodePng(FILE* File, const TImage& Image, TPngErrorState& State) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &State, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(State.Jump)) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, File);
    png_set_compression_level(png, PngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    int colorType = Image.Channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, Image.Width, Image.Height, 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    size_t stride = size_t(Image.Width) * Image.Channels;
    for (int y = 0; y < Image.Height; ++y)
        png_write_row(png, const_cast<png_bytep>(&Image.Pixels[stride * y]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct TJpegErrorState {
    jpeg_error_mgr Manager; // first, so the library's pointer is also ours
    std::jmp_buf Jump;
    // Lives here rather than on the stack: it changes after setjmp and is used after a jump.
    jpeg_compress_struct Info;
    char Message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr Info) {
    auto* state = reinterpret_cast<TJpegErrorState*>(Info->err);
    Info->err->format_message(Info, state->Message);
    std::longjmp(state->Jump, 1);
}

// Rows holds the image as tightly packed RGB.
bool EncodeJpeg(FILE* File, const TImage& Image, const uint8_t* Rows, int Quality,
                TJpegErrorState& State) {
    jpeg_compress_struct& info = State.Info;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&State.Manager);
    State.Manager.error_exit = JpegErrorExit;
    if (setjmp(State.Jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, File);
    info.image_width = Image.Width;
    info.image_height = Image.Height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(Rows + size_t(info.next_scanline) * Image.Width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

std::vector<uint8_t> PackedRgb(const TImage& Image) {
    std::vector<uint8_t> rgb(size_t(Image.Width) * Image.Height * 3);
    for (size_t i = 0, n = size_t(Image.Width) * Image.Height; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = Image.Pixels[i * Image.Channels + c];
    return rgb;
}

} // namespace

void WritePng(const std::string& Path, const TImage& Image) {
    TFilePtr file = OpenForWriting(Path);
    auto state = std::make_unique<TPngErrorState>();
    std::snprintf(state->Message, sizeof state->Message, "libpng could not start");
    if (!EncodePng(file.get(), Image, *state))
        throw std::runtime_error(Path + ": " + state->Message);
    if (std::fflush(file.get()) != 0) throw std::runtime_error(Path + ": write failed");
}

void WriteJpeg(const std::string& Path, const TImage& Image, int Quality) {
    TFilePtr file = OpenForWriting(Path);
    std::vector<uint8_t> rgb = PackedRgb(Image);
    auto state = std::make_unique<TJpegErrorState>();
    if (!EncodeJpeg(file.get(), Image, rgb.data(), Quality, *state))
        throw std::runtime_error(Path + ": " + state->Message);
    if (std::fflush(file.get()) != 0) throw std::runtime_error(Path + ": write failed");
}

void WriteBmp(const std::string& Path, const TImage& Image) {
    // A 24-bit surface makes SDL write the plain BITMAPINFOHEADER layout.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, Image.Width, Image.Height, 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(Path + ": " + SDL_GetError());
    std::vector<uint8_t> rgb = PackedRgb(Image);
    for (int y = 0; y < Image.Height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                    &rgb[size_t(y) * Image.Width * 3], size_t(Image.Width) * 3);
    if (SDL_SaveBMP(surface.get(), Path.c_str()) != 0)
        throw std::runtime_error(Path + ": " + SDL_GetError());
}
