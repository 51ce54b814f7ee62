// Clock.h -- the millisecond tick counter (GetTickCount) and sleeping, with a seam
// that lets tests drive time by hand.
#pragma once
#include <cstdint>
#include <functional>

// Milliseconds since an arbitrary start, unsigned 32-bit, wrapping after ~49.7 days.
// Every caller does wrap-safe (modulo 2^32) arithmetic on it.
uint32_t GetTickCount();

// Replaces the time source (tests, demo playback); an empty function restores the
// real clock.
void SetTickCountSource(std::function<uint32_t()> source);

// Sleeps the calling thread; a fake clock does not make this return early.
void SleepMilliseconds(uint32_t ms);
