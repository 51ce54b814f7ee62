// EffectTextures.cpp -- the sky, the laser beam and the smoke puff.
#include "content/Noise.h"
#include "content/Textures.h"

#include <cmath>

namespace {

constexpr int LaserTextureSize = 128;
constexpr int SmokeTextureSize = 128;
// The sun sits towards +x, where the game's light is, 24 degrees above the horizon.
constexpr double SunElevation = 24.0;

TVec3 SunDirection() {
    double e = Radians(SunElevation);
    return Vec(std::cos(e), std::sin(e), 0);
}

// Cloud cover at a point of a flat cloud layer, 0 (clear) to 1 (thick).
double Clouds(double X, double Z, uint32_t Seed, double Cover) {
    double n = Fbm2(X, Z, Seed, 6);
    return SmoothStep(1 - Cover, 1 - Cover + 0.25, n);
}

TColor SkyAbove(const TVec3& D, const TVec3& Sun) {
    double e = std::max(0.0, D.y);
    TColor horizon = Rgb(0.78, 0.86, 0.95);
    TColor zenith = Rgb(0.13, 0.3, 0.7);
    TColor sky = Mix(horizon, zenith, std::pow(e, 0.55));
    // Scattered cumulus on a layer above: perspective through 1 / height.
    double k = 1.0 / (D.y + 0.12);
    double cover = Clouds(D.x * k * 1.6 + 40, D.z * k * 1.6 + 40, 71, 0.42);
    double toSun = Dot(D, Sun);
    TColor cloudLit = Mix(Rgb(0.82, 0.84, 0.9), Rgb(1.0, 0.97, 0.9), Clamp01(toSun));
    double fade = SmoothStep(0.0, 0.12, D.y); // clouds melt into the haze at the horizon
    return Mix(sky, cloudLit, cover * fade * 0.9);
}

TColor SeaOfClouds(const TVec3& D, const TVec3& Sun) {
    double down = std::max(0.0, -D.y);
    double k = 1.0 / (down + 0.06);
    double x = D.x * k, z = D.z * k;
    double thick = Fbm2(x * 0.9 + 7, z * 0.9 + 7, 81, 6);
    double cover = SmoothStep(0.36, 0.5, thick);
    // Billows: lit on the side facing the sun, shaded in their folds.
    double billow = Fbm2(x * 3.5 + 1, z * 3.5 + 1, 83, 5);
    double side = 0.5 + 0.5 * (D.x * Sun.x + D.z * Sun.z) / std::max(1e-6, std::hypot(D.x, D.z));
    double light = Clamp01(0.25 + 0.55 * billow + 0.25 * side) * (0.75 + 0.25 * cover);
    TColor tops = Mix(Rgb(0.5, 0.55, 0.64), Rgb(1.0, 0.98, 0.94), light);
    // Gaps show the land far below.
    TColor ground = Mix(Rgb(0.1, 0.16, 0.15), Rgb(0.2, 0.24, 0.22), Fbm2(x * 6, z * 6, 82, 3));
    TColor sea = Mix(ground, tops, cover);
    // Haze: the far cloud sea fades into the horizon colour.
    return Mix(Rgb(0.8, 0.86, 0.93), sea, SmoothStep(0.0, 0.35, down));
}

} // namespace

TVec3 SkyDirection(double S, double T) {
    double azimuth = 2 * Pi * S + Pi; // s = 0.5 looks along +x
    double polar = Pi * T;
    return Vec(std::sin(polar) * std::cos(azimuth), std::cos(polar),
               -std::sin(polar) * std::sin(azimuth));
}

TImage PaintSky() {
    const TVec3 sun = SunDirection();
    return Paint(SkyTextureSize, 3, [&](double u, double v) {
        TVec3 d = SkyDirection(u, v);
        TColor c = d.y >= 0 ? SkyAbove(d, sun) : SeaOfClouds(d, sun);
        // The sun: a white disc, a warm glow and a wide soft halo.
        double angle = std::acos(std::min(1.0, std::max(-1.0, Dot(d, sun))));
        double disc = 1 - SmoothStep(0.03, 0.04, angle);
        double glow = std::exp(-angle / 0.07) * 0.8 + std::exp(-angle / 0.45) * 0.3;
        c = c + Rgb(1.0, 0.88, 0.62) * glow;
        return TTexel{Mix(c, Rgb(1, 1, 0.96), disc)};
    });
}

TImage PaintLaser() {
    // s runs across the beam: a white-hot core, a red glow, black at both sides so the
    // additive strip has no visible edge.
    return Paint(LaserTextureSize, 3, [](double u, double v) {
        double d = std::fabs(u - 0.5) * 2;
        double core = std::exp(-(d / 0.09) * (d / 0.09));
        double glow = std::exp(-(d / 0.38) * (d / 0.38)) * (1 - SmoothStep(0.75, 1.0, d));
        double ripple = 0.9 + 0.1 * std::sin(v * 2 * Pi * 6);
        TColor c = Rgb(1.0, 0.1, 0.04) * (glow * ripple) + Rgb(1.0, 0.85, 0.75) * core;
        return TTexel{c};
    });
}

TImage PaintSmoke() {
    // A soft grey puff; its own alpha fades to nothing well inside the image border.
    return Paint(SmokeTextureSize, 4, [](double u, double v) {
        double x = u - 0.5, y = v - 0.5;
        double wobble = Fbm2(u * 5, v * 5, 91, 4);
        double r = std::hypot(x, y) * 2 / (0.8 + 0.35 * wobble);
        double body = 1 - SmoothStep(0.2, 1.0, r);
        double billow = Fbm2(u * 10 + 3, v * 10 + 3, 92, 4);
        double alpha = body * (0.45 + 0.55 * billow);
        if (std::hypot(x, y) > 0.48) alpha = 0;
        double light = 0.78 + 0.22 * (0.5 - y) + 0.1 * (billow - 0.5);
        return TTexel{Rgb(light, light, light * 1.02), alpha};
    });
}
