// FuzzJpeg.cpp -- libFuzzer target: the JPEG reader of the texture loader.
#include "fuzz/ImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzJpegInput(data, size);
    return 0;
}
