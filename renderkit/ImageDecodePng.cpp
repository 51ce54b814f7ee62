// ImageDecodePng.cpp -- PNG decoding through libpng, from memory, into RGB or RGBA rows.
//
// libpng reports errors by longjmp. The two functions that call setjmp are plain C in
// spirit: nothing with a destructor lives in their frames or in the callbacks libpng
// jumps out of, so the jump skips no cleanup. Everything owned (the libpng structures,
// the pixel buffer) lives in DecodePng's frame, which no jump crosses.
#include "renderkit/ImageDecode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

namespace {

// What libpng's callbacks share with us: the input cursor and the last error text.
struct TPngSource {
    const uint8_t* Data;
    size_t Size;
    size_t Pos;
    char Error[256];
};

struct TPngLayout {
    uint32_t Width;
    uint32_t Height;
    int Channels;
    size_t RowBytes;
};

void PngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<TPngSource*>(png_get_error_ptr(png));
    std::snprintf(source->Error, sizeof source->Error, "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {} // damaged ancillary chunks are skipped

void PngRead(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<TPngSource*>(png_get_io_ptr(png));
    if (source->Size - source->Pos < count) png_error(png, "file ends early");
    std::memcpy(out, source->Data + source->Pos, count);
    source->Pos += count;
}

// Reads the header up to the image data. False with the source's Error set (by
// PngError) when libpng refuses the data.
bool ReadPngHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    // The caller judges the size against its own limits and says why in its own words.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(png, info);
    png_get_IHDR(png, info, width, height, nullptr, nullptr, nullptr, nullptr, nullptr);
    return true;
}

// Sets up the conversions to 8-bit RGB(A). False with the source's Error set when libpng
// refuses the data.
bool SetUpPngConversions(png_structp png, png_infop info, TPngLayout* layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        if (depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    // A transparency chunk becomes a real alpha channel, so every image that carries
    // transparency reads as RGBA.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    layout->Width = width;
    layout->Height = height;
    layout->Channels = png_get_channels(png, info);
    layout->RowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

struct TPngReadStruct {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ~TPngReadStruct() { png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr); }
};

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw EFileError(name + ": not a readable PNG image (" + why + ")");
}

} // namespace

TDecodedImage DecodePng(const uint8_t* data, size_t size, const std::string& name,
                        const TImageLimits& limits) {
    TPngSource source{data, size, 0, {}};
    TPngReadStruct read;
    read.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngError, PngWarning);
    if (!read.Png) Refuse(name, "out of memory");
    read.Info = png_create_info_struct(read.Png);
    if (!read.Info) Refuse(name, "out of memory");
    png_set_read_fn(read.Png, &source, PngRead);

    png_uint_32 width = 0, height = 0;
    if (!ReadPngHeader(read.Png, read.Info, &width, &height)) Refuse(name, source.Error);
    CheckImageSize(name, "PNG", width, height, limits);
    TPngLayout layout{};
    if (!SetUpPngConversions(read.Png, read.Info, &layout)) Refuse(name, source.Error);
    if ((layout.Channels != 3 && layout.Channels != 4) ||
        layout.RowBytes != size_t(layout.Width) * layout.Channels)
        Refuse(name, "unexpected pixel layout");

    TDecodedImage image;
    image.Width = layout.Width;
    image.Height = layout.Height;
    image.Channels = layout.Channels;
    image.HasTransparency = layout.Channels == 4;
    image.Pixels.resize(layout.RowBytes * layout.Height);
    std::vector<png_bytep> rows(layout.Height);
    for (uint32_t y = 0; y < layout.Height; ++y)
        rows[y] = image.Pixels.data() + y * layout.RowBytes;
    if (!ReadPngRows(read.Png, rows.data())) Refuse(name, source.Error);
    return image;
}

TDecodedImage ReadPngFile(const std::string& path, const TImageLimits& limits) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path, MaxImageFileBytes);
    return DecodePng(bytes.data(), bytes.size(), path, limits);
}
