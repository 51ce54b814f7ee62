// Clock.cpp -- GetTickCount on SDL's millisecond counter, with a replaceable source.
#include "platform/Clock.h"

#include <SDL.h>

#include <utility>

namespace {
std::function<uint32_t()>& TickSource() {
    static std::function<uint32_t()> source;
    return source;
}
} // namespace

uint32_t GetTickCount() {
    if (const auto& source = TickSource()) return source();
    // Truncation to 32 bits is the wrap every caller expects (modulo 2^32 arithmetic).
    return uint32_t(SDL_GetTicks64());
}

void SetTickCountSource(std::function<uint32_t()> source) {
    TickSource() = std::move(source);
}

void SleepMilliseconds(uint32_t ms) {
    SDL_Delay(ms);
}
