// ProcessInfo.h -- what the operating system knows about this process that the game's
// measurements report (timedemo): its peak memory; and how its heap gives memory back.
#pragma once
#include <cstdint>

// The most memory this process has held resident at once so far, in KiB (0 where the
// system does not say).
uint64_t PeakResidentKiB();
// Gives the heap's free memory back to the system: after a burst of short-lived memory
// (start-up's decoded images, freed on another thread than the one that made them).
void ReturnFreeHeap();
// Blocks of LargeBlockBytes and more get pages of their own, given back as soon as they
// are freed, for the whole run. The C library otherwise raises that limit each time
// such a block is freed (start-up's decoded images, file buffers), and the large blocks
// the GL driver makes later (its textures, compiled shaders) then stay in the heap
// among small ones and keep it from shrinking. Call once, before the worker threads.
void KeepLargeBlocksApart();
constexpr int LargeBlockBytes = 128 * 1024;
