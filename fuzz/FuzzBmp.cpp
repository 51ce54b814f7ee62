// FuzzBmp.cpp -- libFuzzer target: the BMP reader (SDL) of the texture loader.
#include "fuzz/ImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBmpInput(data, size);
    return 0;
}
