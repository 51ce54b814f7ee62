// ImageLimits.cpp -- the declared-size check the image readers share.
#include "platform/core/ImageLimits.h"

#include "platform/core/Errors.h"

// Lowers the side limit to what a texture can hold, and turns a declared size beyond the limits
// into an exception, so a normal return means the size fits.
TImageLimits NarrowedToTextureSide(TImageLimits limits, int32_t largestTexture) {
    if (largestTexture > 0 && uint32_t(largestTexture) < limits.MaxSide)
        limits.MaxSide = uint32_t(largestTexture);
    return limits;
}

void CheckImageSize(const std::string& name, const char* kind, uint64_t width, uint64_t height,
                    const TImageLimits& limits) {
    std::string why;
    // The sides are tested first: both then fit 32 bits, so the product below cannot wrap. 8192 x
    // 8192 is exactly 64 M and passes.
    if (width > limits.MaxSide || height > limits.MaxSide)
        why = "more than " + std::to_string(limits.MaxSide) + " pixels on a side";
    else if (width * height > limits.MaxPixels)
        why = "more than " + std::to_string(limits.MaxPixels) + " pixels";
    else
        return;
    throw EFileError(name + ": not a readable " + kind + " image (it declares " +
                     std::to_string(width) + " x " + std::to_string(height) + " pixels, " + why +
                     ")");
}
