// DemoFuzz.h -- what the demo fuzz target does with one input: read it as a demo, which
// either fails with an EFileError or gives a demo that writes back to the very same
// bytes, and work out the paced replay's wait before each of its frames. The seed
// corpus replay test in tests/game runs the very same function.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/demo/DemoFile.h"
#include "game/demo/DemoTiming.h"
#include "platform/core/Errors.h"

inline void FuzzDemoInput(const uint8_t* Data, size_t Size) {
    const std::vector<uint8_t> bytes(Data, Data + Size);
    try {
        const TDemo demo = DemoFromBytes(bytes, "fuzz.kdm");
        if (DemoToBytes(demo) != bytes) std::abort();
        for (const TDemoRecord& record : demo.Records)
            if (record.Kind == TDemoRecordKind::Frame &&
                ReplayWait(record.Frame.Lag) > MaxReplayWait)
                std::abort();
    } catch (const EFileError&) {
    }
}
