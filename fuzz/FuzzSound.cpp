// FuzzSound.cpp -- libFuzzer target: the sound decoder's header checks and its chunked
// decoding, over libsndfile reading from memory.
#include "fuzz/SoundFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSoundInput(Data, Size);
    return 0;
}
