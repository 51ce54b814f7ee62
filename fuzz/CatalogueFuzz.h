// CatalogueFuzz.h -- what the catalogue fuzz target does with one input: check it as a
// "kelvaro.mo" and, when the check passes, walk it the way the C library's lookup does,
// reading every string through its terminating NUL and probing the hash table from
// several slots with several steps. A string the check let run past the input shows up
// as a bad read, and a probe that finds no free slot in as many steps as the table has
// slots (a lookup that would never end) aborts. The corpus replay test in
// tests/platform/core runs the very same function.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/core/CatalogueCheck.h"
#include "platform/core/Errors.h"

namespace CatalogueFuzz {

inline uint32_t Word(const uint8_t* Data, size_t At, bool BigEndian) {
    const uint8_t* p = Data + At;
    return BigEndian ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                     : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Every string of the table at Table, read up to its NUL as strcmp would.
inline size_t ReadStrings(const uint8_t* Data, uint32_t Count, uint32_t Table, bool BigEndian) {
    size_t sum = 0;
    for (uint32_t i = 0; i < Count; ++i)
        sum += std::strlen(reinterpret_cast<const char*>(Data) +
                           Word(Data, Table + size_t(i) * 8 + 4, BigEndian));
    return sum;
}

} // namespace CatalogueFuzz

// Returns whether the input passed the check.
inline bool FuzzCatalogueInput(const uint8_t* Data, size_t Size) {
    try {
        CheckCatalogueBytes(Data, Size, "fuzz.mo");
    } catch (const EFileError&) {
        return false;
    }
    using namespace CatalogueFuzz;
    const bool big = Word(Data, 0, false) != 0x950412de;
    const uint32_t count = Word(Data, 8, big);
    volatile size_t sink = ReadStrings(Data, count, Word(Data, 12, big), big) +
                           ReadStrings(Data, count, Word(Data, 16, big), big);
    (void)sink;
    const uint32_t slots = Word(Data, 20, big), table = Word(Data, 24, big);
    if (slots <= 2) return true; // the library searches the sorted table instead
    // The library starts at hash % slots and steps by 1 + hash % (slots - 2).
    for (uint32_t start : {0u, slots / 2, slots - 1})
        for (uint32_t step : {1u, std::min(slots / 3 + 1, slots - 2), slots - 2}) {
            uint32_t slot = start, probes = 0;
            while (Word(Data, table + size_t(slot) * 4, big) != 0) {
                if (++probes > slots) std::abort();
                slot = slot >= slots - step ? slot - (slots - step) : slot + step;
            }
        }
    return true;
}
