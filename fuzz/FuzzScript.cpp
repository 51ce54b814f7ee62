// FuzzScript.cpp -- libFuzzer target: the input-script reader of the test runs.
#include "fuzz/ScriptFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzScriptInput(Data, Size);
    return 0;
}
