// Random.h -- the one random-number generator of the program. Deterministic for a
// given seed on every machine, so recorded games replay exactly.
#pragma once
#include <cstdint>
#include <functional>

// Seeds from the clock (the game does this at view creation and at every new game).
void Randomize();
// Replaces the clock as the source of Randomize's seeds (reproducible runs: tests and
// demo playback); an empty function restores the clock.
void SetRandomizeSource(std::function<uint32_t()> source);

// Sets and reads the generator's whole state (tests and demo recording).
void SetRandSeed(uint32_t seed);
uint32_t RandSeed();

// An integer uniform in [0, n); 0 when n <= 0.
int32_t Random(int32_t n);
// A real uniform in [0, 1).
double Random();
