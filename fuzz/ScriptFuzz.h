// ScriptFuzz.h -- what the input-script fuzz target does with one input: read it as a
// script, which either fails with an EFileError or gives events in frame order, each
// within what the reader promises. The seed corpus replay test in tests/game/shell runs
// the very same function.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/shell/ScriptedInput.h"
#include "platform/core/Errors.h"

inline void FuzzScriptInput(const uint8_t* Data, size_t Size) {
    std::vector<TScriptEvent> events;
    try {
        events = ParseScript(std::string(reinterpret_cast<const char*>(Data), Size), "fuzz.txt");
    } catch (const EFileError&) {
        return;
    }
    uint32_t frame = 1;
    for (const TScriptEvent& e : events) {
        if (e.Frame < frame || e.Key > 255 || std::abs(e.X) > (1 << 20) ||
            std::abs(e.Y) > (1 << 20))
            std::abort();
        frame = e.Frame;
    }
}
