// FuzzW3d.cpp -- libFuzzer target: the w3d model reader and the world built from it.
#include "fuzz/W3dFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzW3dInput(Data, Size);
    return 0;
}
