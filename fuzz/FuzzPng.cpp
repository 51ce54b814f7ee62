// FuzzPng.cpp -- libFuzzer target: the PNG reader of the texture loader.
#include "fuzz/ImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzPngInput(data, size);
    return 0;
}
