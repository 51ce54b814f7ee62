// FuzzDemo.cpp -- libFuzzer target: the demo file reader and the replay's frame pacing.
#include "fuzz/DemoFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzDemoInput(Data, Size);
    return 0;
}
