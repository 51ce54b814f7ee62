// ImageLimits.h -- the largest image the image readers (BMP, PNG, JPEG) accept. Every
// image becomes a square power-of-two texture, so a few header bytes declaring a huge
// picture would otherwise cost gigabytes before any pixel is read: the readers check
// the declared size against these limits before they take any pixel memory.
#pragma once
#include <cstdint>
#include <string>

struct TImageLimits {
    // Longest side in pixels: the texture side of a longer one would be 16384 or more.
    uint32_t MaxSide = 8192;
    // Width x height: 64 M pixels, a 256 MB RGBA texture at most.
    uint64_t MaxPixels = uint64_t(64) << 20;
};

// Limits with no side beyond largestTexture (a GL context's GL_MAX_TEXTURE_SIZE; 0 or
// less when unknown, which changes nothing).
TImageLimits NarrowedToTextureSide(TImageLimits limits, int32_t largestTexture);

// An image file longer than this is refused unread: even an uncompressed image within
// the limits above is far smaller.
constexpr uint64_t MaxImageFileBytes = uint64_t(1) << 30;

// Throws EFileError "<name>: not a readable <kind> image (...)" saying the declared size
// and the limit it breaks, when width x height is beyond limits.
void CheckImageSize(const std::string& name, const char* kind, uint64_t width, uint64_t height,
                    const TImageLimits& limits);
