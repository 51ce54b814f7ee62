// Noise.h -- seeded randomness for the generated content. Everything here is a pure
// function of its seed, so the generator writes the same bytes on every run and machine
// (the standard library's distributions are implementation-defined, so none are used).
#pragma once
#include <cstdint>

// SplitMix64: small, fast and good enough for scattering details.
class TRandom {
public:
    explicit TRandom(uint64_t Seed) : FState(Seed) {}
    uint64_t Next();
    // Uniform in [0, 1).
    double Real();
    // Uniform in [Lo, Hi).
    double Range(double Lo, double Hi) { return Lo + (Hi - Lo) * Real(); }
    // Uniform integer in [0, N); 0 for N = 0.
    uint32_t Below(uint32_t N);

private:
    uint64_t FState;
};

// Lattice value noise in [0, 1], smoothly interpolated. The 2D form repeats every PeriodX
// cells in x and PeriodY in y (0: no repeat), so textures built from it tile seamlessly.
double ValueNoise2(double X, double Y, uint32_t Seed, int PeriodX = 0, int PeriodY = 0);
double ValueNoise3(double X, double Y, double Z, uint32_t Seed);

// Sums of Octaves layers of noise, each at twice the frequency and Gain times the weight of
// the one before; normalised back into [0, 1].
double Fbm2(double X, double Y, uint32_t Seed, int Octaves, int PeriodX = 0, int PeriodY = 0,
            double Gain = 0.5);
double Fbm3(double X, double Y, double Z, uint32_t Seed, int Octaves, double Gain = 0.5);

// A hash of integer lattice coordinates, in [0, 1).
double HashUnit(int32_t X, int32_t Y, int32_t Z, uint32_t Seed);
