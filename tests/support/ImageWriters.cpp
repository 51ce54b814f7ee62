// ImageWriters.cpp -- PNG through libpng, JPEG through libjpeg, BMP written byte by byte
// (the reader under test is SDL's, so the writer must not be).
#include "support/ImageWriters.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

// libpng hands over the encoded file in pieces through this callback. The io pointer is the TBytes
// given to png_set_write_fn, so that vector must stay alive until png_write_end has returned.
void AppendToBytes(png_structp png, png_bytep data, size_t count) {
    auto* out = static_cast<TBytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// The output is already in memory. An empty function is passed rather than null because libpng
// would otherwise fall back to its own flush, which treats the io pointer as a FILE.
void NoFlush(png_structp) {}

// Samples, not bytes: a palette pixel is a single index, and the caller multiplies by the bit
// depth to get the row size.
int SamplesPerPixel(TPngColor color) {
    switch (color) {
    case TPngColor::Grey:
    case TPngColor::Palette:
        return 1;
    case TPngColor::GreyAlpha:
        return 2;
    case TPngColor::RGB:
        return 3;
    case TPngColor::RGBA:
        return 4;
    }
    // Reached only by a value outside the enumeration.
    return 1;
}

// Low byte first, as BMP fields are stored: 0x1234 becomes 34 12.
void Put16(TBytes& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(TBytes& out, uint32_t v) {
    Put16(out, uint16_t(v));
    Put16(out, uint16_t(v >> 16));
}

} // namespace

TBytes EncodePng(int width, int height, const TBytes& samples, const TPngOptions& options) {
    TBytes out;
    // Rounds up to whole bytes, since each row starts on one: 10 grey pixels of 1 bit give (10 +
    // 7) / 8 = 2 bytes, 3 RGB pixels of 8 bits give 9.
    const size_t rowBytes =
        (size_t(width) * SamplesPerPixel(options.Color) * options.BitDepth + 7) / 8;
    // The rows point into samples without copying, so samples must hold height * rowBytes bytes.
    // The const_cast only satisfies libpng's signature.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(samples.data() + y * rowBytes);
    std::vector<png_color> palette;
    for (size_t i = 0; i + 2 < options.Palette.size(); i += 3)
        palette.push_back({options.Palette[i], options.Palette[i + 1], options.Palette[i + 2]});
    std::vector<png_byte> paletteAlpha(options.Transparency.begin(), options.Transparency.end());

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a nonzero result. The vectors are built
    // before this point, so the throw still destroys them in the usual way.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("EncodePng: libpng refused the image");
    }
    png_set_write_fn(png, &out, AppendToBytes, NoFlush);
    png_set_IHDR(png, info, width, height, options.BitDepth, int(options.Color),
                 options.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!options.Transparency.empty()) {
        png_color_16 key{};
        if (options.Color == TPngColor::Palette) {
            png_set_tRNS(png, info, paletteAlpha.data(), int(paletteAlpha.size()), nullptr);
        } else {
            // libpng reads the field that fits the colour type, so the first value goes to both
            // gray and red: {255, 0, 0} makes pure red transparent in an RGB image, while a single
            // value sets grey alone.
            key.gray = options.Transparency[0];
            if (options.Transparency.size() >= 3) {
                key.red = options.Transparency[0];
                key.green = options.Transparency[1];
                key.blue = options.Transparency[2];
            }
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    // Writes the header with the palette and transparency set above, so those calls have to come
    // first.
    png_write_info(png, info);
    png_set_interlace_handling(png);
    // Takes whole rows even for an interlaced image; libpng makes the Adam7 passes over them
    // itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TBytes EncodePng(int width, int height, int channels, const TBytes& pixels) {
    TPngOptions options;
    options.Color = channels == 4 ? TPngColor::RGBA : TPngColor::RGB;
    return EncodePng(width, height, pixels, options);
}

void WritePng(const std::string& path, int width, int height, int channels, const TBytes& pixels) {
    WriteBytes(path, EncodePng(width, height, channels, pixels));
}

TBytes EncodeJpeg(int width, int height, int channels, const TBytes& samples, int quality,
                  bool progressive) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error); // test images are valid; errors end the test run
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and zero size, libjpeg allocates the memory and enlarges it as needed.
    // Both variables are final only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = channels;
    // Must be set before jpeg_set_defaults, which derives the file's colour space and component
    // settings from it.
    cinfo.in_color_space = channels == 1 ? JCS_GRAYSCALE : channels == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t rowBytes = size_t(width) * channels;
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the
        // next row.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the memory buffer, so it is copied here and then
    // freed by hand.
    TBytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

void WriteJpeg(const std::string& path, int width, int height, int channels, const TBytes& samples,
               int quality) {
    WriteBytes(path, EncodeJpeg(width, height, channels, samples, quality));
}

namespace {

// Palette index of each pixel, and the palette (B, G, R, 0 quads) of the colours used.
void BuildPalette(const TBytes& rgb, int bitCount, std::vector<uint8_t>& indices, TBytes& quads) {
    // Maps each packed colour to its index. Indices are given in order of first appearance, so
    // they match the order of the quads.
    std::map<uint32_t, uint8_t> index;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        const uint32_t key = rgb[i] | (rgb[i + 1] << 8) | (rgb[i + 2] << 16);
        auto found = index.find(key);
        if (found == index.end()) {
            // Checked only for a new colour: at 1 bit the third distinct colour throws, while
            // repeats of the first two still pass. At 8 bits the highest index is 255, which fits
            // uint8_t.
            if (index.size() >= (1u << bitCount))
                throw std::invalid_argument("EncodeBmp: too many colours for the bit count");
            found = index.emplace(key, uint8_t(index.size())).first;
            quads.insert(quads.end(), {rgb[i + 2], rgb[i + 1], rgb[i], 0});
        }
        indices.push_back(found->second);
    }
    // At least two entries, so a one-colour 1-bit image has a valid palette.
    while (quads.size() < 8)
        quads.insert(quads.end(), {0, 0, 0, 0});
}

// One row of an uncompressed BMP, padded to 4 bytes.
TBytes PackedRow(const TBytes& rgb, const std::vector<uint8_t>& indices, int width, int y,
                 int bitCount) {
    TBytes row;
    const auto px = [&](int x) { return rgb.data() + (size_t(y) * width + x) * 3; };
    if (bitCount <= 8) {
        int bits = 0;
        uint8_t acc = 0;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel ends up in the highest bits. At 1 bit, indices 1, 0, 1 give
            // binary 101; the shift after the loop moves them up by 5 to 0xA0.
            acc = uint8_t((acc << bitCount) | indices[size_t(y) * width + x]);
            bits += bitCount;
            if (bits == 8) {
                row.push_back(acc);
                acc = 0;
                bits = 0;
            }
        }
        if (bits > 0) row.push_back(uint8_t(acc << (8 - bits)));
    } else {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = px(x);
            if (bitCount == 16) {
                // Keeps the top 5 bits of each channel, with red highest and bit 15 clear: pure
                // red becomes 0x7C00, white 0x7FFF.
                Put16(row, uint16_t(((p[0] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[2] >> 3)));
            } else {
                row.insert(row.end(), {p[2], p[1], p[0]});
                if (bitCount == 32) row.push_back(255);
            }
        }
    }
    // Three 24-bit pixels take 9 bytes and are padded to 12.
    while (row.size() % 4 != 0)
        row.push_back(0);
    return row;
}

// One row as RLE runs of one pixel each, then end of line.
TBytes RleRow(const std::vector<uint8_t>& indices, int width, int y, int bitCount) {
    TBytes row;
    for (int x = 0; x < width; ++x) {
        const uint8_t i = indices[size_t(y) * width + x];
        row.push_back(1);
        // Each run is a count and a value. RLE4 takes its first pixel from the high nibble, so
        // index 5 is written as 01 50, and as 01 05 in RLE8.
        row.push_back(bitCount == 4 ? uint8_t(i << 4) : i);
    }
    row.insert(row.end(), {0, 0});
    return row;
}

} // namespace

TBytes EncodeBmp(int width, int height, const TBytes& rgb, const TBmpOptions& options) {
    constexpr uint32_t FileHeaderSize = 14, InfoHeaderSize = 40;
    constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2;
    const int bits = options.BitCount;
    std::vector<uint8_t> indices;
    TBytes quads;
    // Above 8 bits both vectors stay empty, and the pixel data then starts right after the
    // headers, at byte 54.
    if (bits <= 8) BuildPalette(rgb, bits, indices, quads);

    TBytes data;
    for (int i = 0; i < height; ++i) {
        const int y = options.TopDown ? i : height - 1 - i; // file order
        const TBytes row =
            options.Rle ? RleRow(indices, width, y, bits) : PackedRow(rgb, indices, width, y, bits);
        data.insert(data.end(), row.begin(), row.end());
    }
    if (options.Rle) data.insert(data.end(), {0, 1}); // end of bitmap

    // A 1-bit image has two palette entries of 4 bytes, so its data starts at 14 + 40 + 8 = 62.
    // The appends at the end must keep this order: headers, palette, data.
    const uint32_t offset = FileHeaderSize + InfoHeaderSize + uint32_t(quads.size());
    TBytes out = {'B', 'M'};
    Put32(out, offset + uint32_t(data.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, InfoHeaderSize);
    Put32(out, uint32_t(width));
    // A negative height marks rows stored top first; -2 is written as 0xFFFFFFFE.
    Put32(out, uint32_t(options.TopDown ? -height : height));
    Put16(out, 1);
    Put16(out, uint16_t(bits));
    Put32(out, options.Rle ? (bits == 4 ? BiRle4 : BiRle8) : BiRgb);
    Put32(out, uint32_t(data.size()));
    Put32(out, 2835); // 72 DPI
    Put32(out, 2835);
    Put32(out, uint32_t(quads.size() / 4));
    Put32(out, 0);
    out.insert(out.end(), quads.begin(), quads.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void WriteBmp(const std::string& path, int width, int height, const TBytes& rgb,
              const TBmpOptions& options) {
    WriteBytes(path, EncodeBmp(width, height, rgb, options));
}

// Replaces an existing file. A failed open also makes the write fail, so the one check after it
// covers both.
void WriteBytes(const std::string& path, const TBytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) throw std::runtime_error("WriteBytes: cannot write " + path);
}
