// Noise.cpp -- seeded random numbers and value noise for the generated content.
#include "content/Noise.h"

#include <cmath>

// Turns seeds into repeatable numbers in two ways. TRandom carries a 64-bit state that its draws
// advance, so results depend on the order of calls, while HashUnit keeps no state and answers from
// coordinates and seed alone. The value noise functions hash the corners of the lattice cell
// around a point and blend them, and the Fbm functions add up that noise over octaves.
uint64_t TRandom::Next() {
    uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double TRandom::Real() {
    // The shift keeps the top 53 bits, as many as a double holds exactly, and the divisor is 2^53,
    // so 1.0 is not reached.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

uint32_t TRandom::Below(uint32_t N) {
    // N = 0 returns before Next is called, so it neither divides by zero nor advances the state.
    return N == 0 ? 0 : static_cast<uint32_t>(Next() % N);
}

double HashUnit(int32_t X, int32_t Y, int32_t Z, uint32_t Seed) {
    uint32_t h = Seed * 0x27D4EB2Du;
    h ^= static_cast<uint32_t>(X) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(Y) * 0xC2B2AE35u;
    h = (h << 11) | (h >> 21);
    h ^= static_cast<uint32_t>(Z) * 0x165667B1u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<double>(h) * (1.0 / 4294967296.0);
}

namespace {

double Fade(double T) {
    return T * T * (3 - 2 * T);
}

int32_t Wrap(int32_t V, int Period) {
    if (Period <= 0) return V;
    // The remainder takes the sign of V: for V = -1 and Period = 4 it is -1, which becomes 3.
    int32_t m = V % Period;
    return m < 0 ? m + Period : m;
}

} // namespace

double ValueNoise2(double X, double Y, uint32_t Seed, int PeriodX, int PeriodY) {
    // Rounding down keeps the offset in the cell positive left of zero: X = -0.25 gives cell -1
    // and offset 0.75.
    double fx = std::floor(X), fy = std::floor(Y);
    int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    double tx = Fade(X - fx), ty = Fade(Y - fy);
    auto at = [&](int32_t i, int32_t j) {
        return HashUnit(Wrap(i, PeriodX), Wrap(j, PeriodY), 0, Seed);
    };
    double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

double ValueNoise3(double X, double Y, double Z, uint32_t Seed) {
    double fx = std::floor(X), fy = std::floor(Y), fz = std::floor(Z);
    int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy),
            iz = static_cast<int32_t>(fz);
    double tx = Fade(X - fx), ty = Fade(Y - fy), tz = Fade(Z - fz);
    double plane[2];
    for (int k = 0; k < 2; ++k) {
        auto at = [&](int32_t i, int32_t j) { return HashUnit(i, j, iz + k, Seed); };
        double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
        double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
        plane[k] = a + (b - a) * ty;
    }
    return plane[0] + (plane[1] - plane[0]) * tz;
}

double Fbm2(double X, double Y, uint32_t Seed, int Octaves, int PeriodX, int PeriodY, double Gain) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < Octaves; ++o) {
        sum += weight * ValueNoise2(X, Y, Seed + 101u * o, PeriodX, PeriodY);
        total += weight;
        weight *= Gain;
        X *= 2;
        Y *= 2;
        // The periods double with the coordinates, so finer octaves still repeat over the caller's
        // span. A period of 0 stays 0.
        PeriodX *= 2;
        PeriodY *= 2;
    }
    return sum / total;
}

double Fbm3(double X, double Y, double Z, uint32_t Seed, int Octaves, double Gain) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < Octaves; ++o) {
        sum += weight * ValueNoise3(X, Y, Z, Seed + 101u * o);
        total += weight;
        weight *= Gain;
        X *= 2;
        Y *= 2;
        Z *= 2;
    }
    return sum / total;
}
