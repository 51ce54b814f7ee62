// ImageEncodePng.cpp -- PNG encoding through libpng into memory.
//
// libpng reports errors by longjmp. WritePngRows calls setjmp and keeps nothing with a
// destructor in its frame; the output buffer lives in the caller's frame, which no jump
// crosses.
#include "renderkit/ImageEncode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

// Turns a caller's packed pixels into a PNG held in memory. EncodePng checks the sizes, creates
// the libpng structures and hands them to WritePngRows, which sets the jump target and feeds the
// rows in. One TPngSink serves as both libpng's error pointer and its I/O pointer, so PngWrite
// appends to the caller's vector through it and PngError leaves its text there. WritePngFile
// passes the finished bytes on to WriteFileAtomic.
struct TPngSink {
    std::vector<uint8_t>* Bytes;
    char Error[256];
};

// libpng requires that an error handler does not return. The text is copied into the sink first,
// cut to 255 characters, so it outlives the jump back to WritePngRows.
void PngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<TPngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->Error, sizeof sink->Error, "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngWrite(png_structp png, png_bytep data, size_t count) {
    auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
    sink->Bytes->insert(sink->Bytes->end(), data, data + count);
}

// Nothing to flush, as the bytes are already in the vector. Passing null instead would select
// libpng's stdio flush, which takes the I/O pointer for a FILE.
void PngFlush(png_structp) {}

// False with sink->Error set when libpng refuses.
bool WritePngRows(png_structp png, png_infop info, uint32_t width, uint32_t height, int channels,
                  const uint8_t* pixels, TPngSink* sink) {
    // Must come before the libpng calls below: an error in one of them returns here a second time,
    // with a non-zero value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, sink, PngWrite, PngFlush);
    png_set_IHDR(png, info, width, height, 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t rowBytes = size_t(width) * size_t(channels);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels + rowBytes * y));
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(uint32_t Width, uint32_t Height, int Channels,
                               const std::vector<uint8_t>& Pixels) {
    if ((Channels != 3 && Channels != 4) || Width == 0 || Height == 0 ||
        Pixels.size() != size_t(Width) * Height * size_t(Channels))
        throw std::invalid_argument("EncodePng: the pixels do not match the image size");
    std::vector<uint8_t> bytes;
    // Error starts empty, so text in it later means that PngError ran.
    TPngSink sink{&bytes, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written =
        info && WritePngRows(png, info, Width, Height, Channels, Pixels.data(), &sink);
    // Both outcomes pass through here before the throw, so the structures are freed on failure
    // too. Either may be null if its creation failed.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written)
        throw EFileError(std::string("Cannot encode a PNG image: ") +
                         (sink.Error[0] ? sink.Error : "out of memory"));
    return bytes;
}

void WritePngFile(const std::string& Path, uint32_t Width, uint32_t Height, int Channels,
                  const std::vector<uint8_t>& Pixels) {
    WriteFileAtomic(Path, EncodePng(Width, Height, Channels, Pixels));
}
