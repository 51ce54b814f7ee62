// Random.cpp -- the program's one random-number generator: a 32-bit linear congruential
// generator whose whole state is RandSeed. The arithmetic is done here in fixed-width
// integers (no standard-library distributions, whose output differs between standard
// libraries), so a seed gives the same sequence on every machine.
#include "platform/core/Random.h"

#include <chrono>
#include <utility>

namespace {
// The multiplier and increment of the class library's generator: full period 2^32.
constexpr uint32_t RandMultiplier = 134775813u;
constexpr uint32_t RandIncrement = 1u;

uint32_t State = 0;
std::function<uint32_t()> RandomizeSource;

uint32_t NextState() {
    State = State * RandMultiplier + RandIncrement; // wraps modulo 2^32 by definition
    return State;
}
} // namespace

void Randomize() {
    if (RandomizeSource) {
        SetRandSeed(RandomizeSource());
        return;
    }
    // Wall-clock nanoseconds folded to 32 bits: differs between runs and between calls
    // made within the same millisecond.
    const uint64_t ns = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    SetRandSeed(uint32_t(ns) ^ uint32_t(ns >> 32));
}

void SetRandomizeSource(std::function<uint32_t()> source) {
    RandomizeSource = std::move(source);
}

void SetRandSeed(uint32_t seed) {
    State = seed;
}

uint32_t RandSeed() {
    return State;
}

int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    // The high bits of state * n: uniform over [0, n) up to a bias below n / 2^32, and
    // taken from the state's high bits, which are the random ones in an LCG.
    return int32_t((uint64_t(NextState()) * uint32_t(n)) >> 32);
}

double Random() {
    // state / 2^32 is exact in a double and always below 1.
    return double(NextState()) * (1.0 / 4294967296.0);
}
