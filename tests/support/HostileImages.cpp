// HostileImages.cpp -- small valid images with their size fields rewritten.
#include "support/HostileImages.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace {

const char* const TooLongASide = "more than 8192 pixels on a side";

void PutLE32(TBytes& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = uint8_t(v >> (8 * i));
}

void PutBE(TBytes& bytes, size_t at, uint32_t v, int count) {
    for (int i = 0; i < count; ++i)
        bytes[at + i] = uint8_t(v >> (8 * (count - 1 - i)));
}

// A 1 x 1 BMP whose info header declares Width x Height: only the header's 54 bytes
// and one pixel are there.
TBytes BmpDeclaring(uint32_t Width, uint32_t Height) {
    TBytes bytes = EncodeBmp(1, 1, {10, 20, 30});
    PutLE32(bytes, 18, Width);
    PutLE32(bytes, 22, Height);
    return bytes;
}

TBytes Prefix(TBytes Bytes, size_t Count) {
    Bytes.resize(Count);
    return Bytes;
}

// A 1 x 1 1-bit greyscale PNG whose IHDR (checksum mended) declares Width x Height.
TBytes PngDeclaring(uint32_t Width, uint32_t Height) {
    TPngOptions options;
    options.Color = TPngColor::Grey;
    options.BitDepth = 1;
    TBytes bytes = EncodePng(1, 1, {0x80}, options);
    constexpr size_t ChunkType = 12, WidthAt = 16, HeightAt = 20, CrcAt = 29;
    PutBE(bytes, WidthAt, Width, 4);
    PutBE(bytes, HeightAt, Height, 4);
    PutBE(bytes, CrcAt, uint32_t(crc32(0, bytes.data() + ChunkType, CrcAt - ChunkType)), 4);
    return bytes;
}

// An 8 x 8 baseline JPEG whose frame header declares Width x Height.
TBytes JpegDeclaring(uint16_t Width, uint16_t Height) {
    TBytes bytes = EncodeJpeg(8, 8, 3, TBytes(8 * 8 * 3, 128));
    const uint8_t frame[2] = {0xFF, 0xC0};
    const auto at = std::search(bytes.begin(), bytes.end(), frame, frame + 2);
    if (at == bytes.end()) throw std::logic_error("no baseline frame header");
    const size_t marker = size_t(at - bytes.begin());
    PutBE(bytes, marker + 5, Height, 2);
    PutBE(bytes, marker + 7, Width, 2);
    return bytes;
}

} // namespace

void PrintTo(const THostileImage& Image, std::ostream* os) {
    *os << Image.FileName;
}

std::vector<THostileImage> HostileImages() {
    return {
        {"huge.bmp", BmpDeclaring(60000, 60000), TooLongASide},
        {"long.bmp", BmpDeclaring(40000, 1), TooLongASide},
        {"topdown.bmp", BmpDeclaring(1, uint32_t(-60000)), TooLongASide},
        {"empty.bmp", BmpDeclaring(8192, 8192),
         "bytes of pixel data do not fit in the 58-byte file"},
        // Cut inside the info header: SDL reads on with zeros, and so do the checks.
        {"cut.bmp", Prefix(BmpDeclaring(60000, 60000), 25), TooLongASide},
        {"huge.png", PngDeclaring(60000, 60000), TooLongASide},
        {"long.png", PngDeclaring(40000, 1), TooLongASide},
        {"huge.jpg", JpegDeclaring(60000, 60000), TooLongASide},
        {"long.jpg", JpegDeclaring(1, 40000), TooLongASide},
    };
}
