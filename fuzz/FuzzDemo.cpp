// FuzzDemo.cpp -- libFuzzer target: the demo file reader. Whatever the bytes, reading
// either gives a demo that writes back to the very same bytes or an EFileError.
#include <cstdlib>

#include "game/demo/DemoFile.h"
#include "platform/core/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::vector<uint8_t> bytes(Data, Data + Size);
    try {
        const TDemo demo = DemoFromBytes(bytes, "fuzz.kdm");
        if (DemoToBytes(demo) != bytes) std::abort();
    } catch (const EFileError&) {
    }
    return 0;
}
