// Clock.cpp -- GetTickCount on the steady clock, counted from the first reading, with a
// replaceable source.
#include "platform/core/Clock.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {
std::function<uint32_t()>& TickSource() {
    static std::function<uint32_t()> source;
    return source;
}

// Counting from the program's first reading keeps the first wrap ~49.7 days away, as a
// counter that starts at the library's initialisation does.
std::chrono::steady_clock::time_point TickOrigin() {
    static const std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    return origin;
}
} // namespace

uint32_t GetTickCount() {
    if (const auto& source = TickSource()) return source();
    const auto elapsed = std::chrono::steady_clock::now() - TickOrigin();
    // Truncation to 32 bits is the wrap every caller expects (modulo 2^32 arithmetic).
    return uint32_t(
        uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

void SetTickCountSource(std::function<uint32_t()> source) {
    TickSource() = std::move(source);
}

void SleepMilliseconds(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
