// ImageReference.cpp -- the plainest decoding each library offers: libpng's read of a
// whole RGB image from a stdio file, libjpeg's scanline loop from a stdio file.
#include "bench/ImageReference.h"

#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <memory>
#include <stdexcept>

namespace {

// unique_ptr skips the deleter for a null pointer, so a failed fopen never reaches fclose.
struct TFileCloser {
    void operator()(FILE* F) const { std::fclose(F); }
};
using TFile = std::unique_ptr<FILE, TFileCloser>;

TFile Open(const std::string& Path) {
    TFile F(std::fopen(Path.c_str(), "rb"));
    if (!F) throw std::runtime_error(Path + ": cannot open");
    return F;
}

// Manager must stay the first member: libjpeg keeps only a pointer to it, and JpegFail casts that
// back to the whole struct.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

// libjpeg requires error_exit not to return, and its default ends the process. The jump lands in
// the setjmp branch of ReferenceDecodeJpeg, which turns the failure into an exception.
void JpegFail(j_common_ptr Info) {
    std::longjmp(reinterpret_cast<TJpegError*>(Info->err)->Jump, 1);
}

} // namespace

std::vector<uint8_t> ReferenceDecodePng(const std::string& Path, int& Width, int& Height) {
    TFile F = Open(Path);
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    // Both vectors are declared ahead of setjmp, so a jump back skips no destructor and the throw
    // releases them along with the file.
    std::vector<uint8_t> Pixels;
    std::vector<png_bytep> Rows;
    // libpng's errors, and the png_error call below, return here; the structs are freed before
    // throwing.
    if (setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        throw std::runtime_error(Path + ": libpng failed");
    }
    png_init_io(Png, F.get());
    png_read_info(Png, Info);
    Width = int(png_get_image_width(Png, Info));
    Height = int(png_get_image_height(Png, Info));
    // No conversions are set up, so other formats are refused: the buffer below has room for
    // exactly three bytes a pixel.
    if (png_get_color_type(Png, Info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(Png, Info) != 8)
        png_error(Png, "not 8-bit RGB");
    Pixels.resize(size_t(Width) * size_t(Height) * 3);
    Rows.resize(size_t(Height));
    // The rows point into one packed block: at width 422, row 2 starts at byte 2 * 422 * 3 = 2532.
    for (int Y = 0; Y < Height; ++Y)
        Rows[size_t(Y)] = Pixels.data() + size_t(Y) * size_t(Width) * 3;
    png_read_image(Png, Rows.data());
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
    return Pixels;
}

std::vector<uint8_t> ReferenceDecodeJpeg(const std::string& Path, int& Width, int& Height) {
    TFile F = Open(Path);
    jpeg_decompress_struct Info;
    TJpegError Error;
    // jpeg_std_error fills in every handler, so error_exit must be replaced after it.
    Info.err = jpeg_std_error(&Error.Manager);
    Error.Manager.error_exit = JpegFail;
    std::vector<uint8_t> Pixels;
    if (setjmp(Error.Jump)) {
        jpeg_destroy_decompress(&Info);
        throw std::runtime_error(Path + ": libjpeg failed");
    }
    jpeg_create_decompress(&Info);
    jpeg_stdio_src(&Info, F.get());
    jpeg_read_header(&Info, TRUE);
    // Set between the two calls because reading the header chooses a default colour space and
    // starting the decompression fixes it.
    Info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&Info);
    // The output size is settled by jpeg_start_decompress, so it is read only now.
    Width = int(Info.output_width);
    Height = int(Info.output_height);
    Pixels.resize(size_t(Width) * size_t(Height) * 3);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row.
    while (Info.output_scanline < Info.output_height) {
        JSAMPROW Row = Pixels.data() + size_t(Info.output_scanline) * size_t(Width) * 3;
        jpeg_read_scanlines(&Info, &Row, 1);
    }
    jpeg_finish_decompress(&Info);
    jpeg_destroy_decompress(&Info);
    return Pixels;
}
