// ProcessInfo.h -- what the operating system knows about this process that the game's
// measurements report (timedemo): its peak memory.
#pragma once
#include <cstdint>

// The most memory this process has held resident at once so far, in KiB (0 where the
// system does not say).
uint64_t PeakResidentKiB();
// Gives the heap's free memory back to the system: after a burst of short-lived memory
// (start-up's decoded images, freed on another thread than the one that made them).
void ReturnFreeHeap();
