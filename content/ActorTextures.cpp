// ActorTextures.cpp -- the craft's hull and exhaust, and the fly's body, eyes and wings.
#include "content/Noise.h"
#include "content/Textures.h"

#include <cmath>

namespace {

constexpr int HullTextureSize = 256;
constexpr int EngineTextureSize = 128;
constexpr int FlyTextureSize = 256;
constexpr int FlyEyeTextureSize = 128;

double Cell(double V, double Cells) {
    return V * Cells - std::floor(V * Cells);
}

} // namespace

TImage PaintHull() {
    // Light grey-blue with darker camouflage, panel lines and rivets; tiles both ways.
    const int size = HullTextureSize;
    return Paint(size, 3, [&](double u, double v) {
        double camo = Fbm2(u * 4, v * 4, 101, 4, 4, 4);
        TColor c = camo > 0.55 ? Rgb(0.42, 0.48, 0.57) : Rgb(0.66, 0.7, 0.76);
        c = c * (0.93 + 0.1 * Fbm2(u * 32, v * 32, 102, 2, 32, 32));
        // Panel lines: rows of panels whose joints are staggered from row to row.
        int row = int(v * 8);
        double shift = HashUnit(row, 0, 0, 103);
        double pu = Cell(u * 4 + shift, 1), pv = Cell(v, 8);
        double du = std::min(pu, 1 - pu) * size / 4, dv = std::min(pv, 1 - pv) * size / 8;
        if (du < 0.8 || dv < 0.8) c = c * 0.72;
        if ((du > 2.5 && du < 4.0 && Cell(v * 64, 1) < 0.35)) c = c * 0.85; // rivet rows
        return TTexel{c};
    });
}

TImage PaintEngine() {
    // Polar: u turns around the nozzle, v runs from its centre (0) to its rim (1).
    return Paint(EngineTextureSize, 3, [](double u, double v) {
        double blades = 0.85 + 0.15 * std::cos(u * 2 * Pi * 12 + v * 6);
        TColor hot = Rgb(1.0, 0.98, 0.85);
        TColor mid = Rgb(1.0, 0.62, 0.18);
        TColor rim = Rgb(0.45, 0.08, 0.02);
        TColor c = v < 0.45 ? Mix(hot, mid, v / 0.45) : Mix(mid, rim, (v - 0.45) / 0.55);
        if (v > 0.9) c = Rgb(0.2, 0.2, 0.22); // the nozzle's lip
        return TTexel{c * (v > 0.3 && v < 0.9 ? blades : 1.0)};
    });
}

TImage PaintFlyBody() {
    // Metallic blue-green with short dark bristles scattered over it.
    const int size = FlyTextureSize;
    return Paint(size, 3, [&](double u, double v) {
        double sheen = Fbm2(u * 6, v * 6, 111, 4, 6, 6);
        TColor c = Mix(Rgb(0.05, 0.32, 0.22), Rgb(0.12, 0.45, 0.52), sheen);
        // Bristles: in each 8 x 8 cell one short stroke leaning backwards.
        int cx = int(u * size / 8), cy = int(v * size / 8);
        double ox = HashUnit(cx, cy, 0, 112) * 4 + 2, oy = HashUnit(cx, cy, 1, 112) * 4 + 2;
        double px = Cell(u, size / 8.0) * 8 - ox, py = Cell(v, size / 8.0) * 8 - oy;
        double along = px * 0.5 + py * 0.87;
        double across = px * 0.87 - py * 0.5;
        if (std::fabs(across) < 0.6 && along > -2.5 && along < 2.5) c = c * 0.25;
        // Darker bands across the abdomen.
        c = c * (0.85 + 0.15 * std::cos(v * 2 * Pi * 5));
        return TTexel{c};
    });
}

TImage PaintFlyEye() {
    // Hexagonal facets: dark red, each with a brighter centre.
    const int size = FlyEyeTextureSize;
    return Paint(size, 3, [&](double u, double v) {
        const double cells = 16;
        double x = u * cells, y = v * cells * 1.1547; // rows of a hexagon grid
        int row = int(std::floor(y));
        double best = 1e9; // distance to the nearest facet centre, odd rows shifted by half
        for (int dr = -1; dr <= 1; ++dr) {
            int r = row + dr;
            double off = (r & 1) ? 0.5 : 0.0;
            for (int dc = -1; dc <= 1; ++dc) {
                double cxp = std::floor(x - off) + dc + 0.5 + off;
                double cyp = r + 0.5;
                double d = std::hypot(x - cxp, (y - cyp) * 0.866);
                best = std::min(best, d);
            }
        }
        double centre = 1 - SmoothStep(0.0, 0.5, best);
        TColor c = Mix(Rgb(0.28, 0.04, 0.03), Rgb(0.85, 0.2, 0.1), centre);
        return TTexel{c};
    });
}

TImage PaintFlyWing() {
    // u along the wing from root (0) to tip (1), v across it from the front edge (0) to
    // the back (1). Thin membrane with veins that fan out from the root.
    const int size = FlyTextureSize;
    return Paint(size, 4, [&](double u, double v) {
        double tint = 0.5 + 0.5 * std::sin(u * 7 + v * 3);
        TColor membrane = Mix(Rgb(0.78, 0.82, 0.86), Rgb(0.86, 0.8, 0.9), tint);
        double alpha = 0.3 + 0.12 * Fbm2(u * 8, v * 8, 121, 3);
        // Veins fan out from the root (u = 0, a third of the way back) towards the rim.
        double vein = 1e9;
        const double fan[] = {0.02, 0.2, 0.42, 0.64, 0.86};
        for (double f : fan) {
            double target = 0.3 + (f - 0.3) * std::pow(u, 0.6);
            vein = std::min(vein, std::fabs(v - target) * size);
        }
        // One cross vein between the middle ones.
        if (v > 0.2 && v < 0.64) vein = std::min(vein, std::fabs(u - 0.5 - 0.15 * v) * size);
        double strength = 1 - SmoothStep(0.8, 2.2, vein);
        TColor c = Mix(membrane, Rgb(0.22, 0.16, 0.1), strength);
        return TTexel{c, Clamp01(alpha + 0.6 * strength)};
    });
}
