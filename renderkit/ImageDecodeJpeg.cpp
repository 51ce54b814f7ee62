// ImageDecodeJpeg.cpp -- JPEG decoding through libjpeg, from memory, into RGB rows.
//
// libjpeg's own error handler ends the process. Ours longjmps back into the function
// that called setjmp; those functions and the handlers are plain C in spirit (nothing
// with a destructor lives in their frames), so the jump skips no cleanup. The
// decompressor and the pixel buffer live in DecodeJpeg's frame, which no jump crosses.
#include "renderkit/ImageDecode.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

namespace {

struct TJpegError {
    jpeg_error_mgr Manager; // first, so libjpeg's pointer to it is a pointer to us
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<TJpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, error->Message);
    std::longjmp(error->Jump, 1);
}

// libjpeg only warns when the data ends early (and then pads the image with grey) or
// when the compressed data is damaged; such a file is refused instead. Other warnings
// (unknown JFIF revisions, junk between markers) are harmless and stay silent.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return; // trace output
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
        JpegErrorExit(cinfo);
    default:
        cinfo->err->num_warnings++;
    }
}

void JpegSilence(j_common_ptr) {}

// Reads the header. False with the error text set when libjpeg refuses the data.
bool ReadJpegHeader(jpeg_decompress_struct* cinfo, TJpegError* error, const uint8_t* data,
                    size_t size) {
    if (setjmp(error->Jump)) return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    return true;
}

// Starts decompression to RGB (or to CMYK, converted afterwards); this is where libjpeg
// takes the image's memory. False with the error text set when it refuses the data.
bool StartJpeg(jpeg_decompress_struct* cinfo, TJpegError* error) {
    if (setjmp(error->Jump)) return false;
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);
    return true;
}

bool ReadJpegRows(jpeg_decompress_struct* cinfo, TJpegError* error, uint8_t* pixels) {
    if (setjmp(error->Jump)) return false;
    const size_t rowBytes = size_t(cinfo->output_width) * cinfo->output_components;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = pixels + size_t(cinfo->output_scanline) * rowBytes;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// Adobe's CMYK JPEGs (the only kind in practice) store inverted inks: 255 is no ink.
void CmykToRgb(const std::vector<uint8_t>& cmyk, bool inverted, std::vector<uint8_t>& rgb) {
    const size_t count = cmyk.size() / 4;
    rgb.resize(count * 3);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &cmyk[i * 4];
        const unsigned k = inverted ? p[3] : 255 - p[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? p[c] : 255 - p[c];
            rgb[i * 3 + c] = uint8_t((ink * k + 127) / 255);
        }
    }
}

struct TJpegDecompressor {
    jpeg_decompress_struct Info{}; // zeroed, so destroying a half-made one is safe
    ~TJpegDecompressor() { jpeg_destroy_decompress(&Info); }
};

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw EFileError(name + ": not a readable JPEG image (" + why + ")");
}

} // namespace

TDecodedImage DecodeJpeg(const uint8_t* data, size_t size, const std::string& name,
                         const TImageLimits& limits) {
    TJpegError error{};
    TJpegDecompressor decompressor;
    jpeg_decompress_struct* cinfo = &decompressor.Info;
    cinfo->err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = JpegErrorExit;
    error.Manager.emit_message = JpegEmitMessage;
    error.Manager.output_message = JpegSilence;

    if (!ReadJpegHeader(cinfo, &error, data, size)) Refuse(name, error.Message);
    CheckImageSize(name, "JPEG", cinfo->image_width, cinfo->image_height, limits);
    if (!StartJpeg(cinfo, &error)) Refuse(name, error.Message);
    const int components = cinfo->output_components;
    if (components != 3 && components != 4) Refuse(name, "unexpected pixel layout");

    std::vector<uint8_t> pixels(size_t(cinfo->output_width) * cinfo->output_height * components);
    if (!ReadJpegRows(cinfo, &error, pixels.data())) Refuse(name, error.Message);

    TDecodedImage image;
    image.Width = cinfo->output_width;
    image.Height = cinfo->output_height;
    image.Channels = 3;
    if (components == 4)
        CmykToRgb(pixels, cinfo->saw_Adobe_marker, image.Pixels);
    else
        image.Pixels = std::move(pixels);
    return image;
}

TDecodedImage ReadJpegFile(const std::string& path, const TImageLimits& limits) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path, MaxImageFileBytes);
    return DecodeJpeg(bytes.data(), bytes.size(), path, limits);
}
