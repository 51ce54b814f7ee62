// PngWriter.cpp -- PNG encoding with libpng into memory, then one file write.
#include "platform/core/PngWriter.h"

#include <png.h>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

namespace {

// Checks the pixels against the stated sizes, lets libpng encode them into a byte vector through a
// write callback, and passes the finished vector to the atomic save. A libpng error leaves by a
// long jump, which becomes a false return and then an EFileError. The target file is therefore
// touched only once the whole image is encoded.
void AppendBytes(png_structp Png, png_bytep Data, png_size_t Length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(Png));
    out->insert(out->end(), Data, Data + Length);
}

// Given no flush function, libpng would use its own, which takes the io pointer for a FILE; here
// it is a vector.
void NoFlush(png_structp) {}

// libpng's error handler must not return; it jumps back to the setjmp in Encode (C
// frames are not unwound by exceptions).
void FailWrite(png_structp Png, png_const_charp) {
    png_longjmp(Png, 1);
}

// Returns false when libpng gave up. Only plain data lives across the setjmp.
bool Encode(int Width, int Height, int Channels, const std::vector<uint8_t>& Pixels,
            const TPngEncoding& Encoding, std::vector<uint8_t>& Out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailWrite, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A missing info struct and any later libpng error share this exit. Neither pointer changes
    // after setjmp, so both still hold their values after the jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &Out, AppendBytes, NoFlush);
    if (Encoding.CompressionLevel >= 0) png_set_compression_level(png, Encoding.CompressionLevel);
    if (Encoding.PaethFilterOnly) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_IHDR(png, info, png_uint_32(Width), png_uint_32(Height), 8,
                 Channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed without padding: at 10 RGB pixels the stride is 30, and row 2 starts at byte
    // 60.
    const size_t stride = size_t(Width) * size_t(Channels);
    for (int y = 0; y < Height; ++y)
        png_write_row(png, const_cast<png_bytep>(Pixels.data() + size_t(y) * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<uint8_t> PngFileBytes(const std::string& FileName, int Width, int Height, int Channels,
                                  const std::vector<uint8_t>& Pixels,
                                  const TPngEncoding& Encoding) {
    // Encode reads Height full rows unchecked, so the exact size is settled here: 2 x 2 RGB needs
    // 12 bytes.
    if (Width <= 0 || Height <= 0 || (Channels != 3 && Channels != 4) ||
        Pixels.size() != size_t(Width) * size_t(Height) * size_t(Channels))
        throw EFileError(FileName + ": image sizes do not match its pixels");
    std::vector<uint8_t> bytes;
    if (!Encode(Width, Height, Channels, Pixels, Encoding, bytes))
        throw EFileError(FileName + ": the PNG image could not be encoded");
    return bytes;
}

void WritePngFile(const std::string& FileName, int Width, int Height, int Channels,
                  const std::vector<uint8_t>& Pixels, const TPngEncoding& Encoding) {
    SaveFileAtomic(FileName, PngFileBytes(FileName, Width, Height, Channels, Pixels, Encoding));
}
