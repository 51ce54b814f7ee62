// BuildingTextures.cpp -- the base building's surfaces: concrete, metal panels, lit
// windows, hazard stripes, a see-through grating, glass and a steel lattice. All of them
// tile: their noise repeats across the image edges.
#include "content/Noise.h"
#include "content/Textures.h"

#include <cmath>

namespace {

constexpr int BuildingTextureSize = 256;

// Position within a repeating cell: 0 at one edge, 1 at the next.
double Cell(double V, double Cells) {
    return V * Cells - std::floor(V * Cells);
}

// Distance in texels from the nearest grid line of a grid with Cells cells per image.
double GridDistance(double V, double Cells, int Size) {
    double c = Cell(V, Cells);
    return std::min(c, 1 - c) * Size / Cells;
}

} // namespace

TImage PaintConcrete() {
    const int size = BuildingTextureSize;
    return Paint(size, 3, [&](double u, double v) {
        double mottle = Fbm2(u * 8, v * 8, 11, 5, 8, 8);
        double streaks = Fbm2(u * 32, v * 2, 12, 3, 32, 2);
        double grain = HashUnit(int(u * size), int(v * size), 0, 13);
        double shade = 0.56 + 0.22 * (mottle - 0.5) - 0.10 * SmoothStep(0.55, 0.8, streaks) +
                       0.05 * (grain - 0.5);
        // Formwork: four slabs per image, with seams and tie holes.
        double seam = std::min(GridDistance(u, 2, size), GridDistance(v, 2, size));
        shade *= 0.75 + 0.25 * SmoothStep(0.5, 2.0, seam);
        double hu = Cell(u, 4) - 0.5, hv = Cell(v, 4) - 0.5;
        double hole = std::hypot(hu, hv) * size / 4;
        shade *= 0.55 + 0.45 * SmoothStep(2.0, 3.5, hole);
        return TTexel{Rgb(shade * 1.0, shade * 0.98, shade * 0.93)};
    });
}

TImage PaintPanels() {
    const int size = BuildingTextureSize;
    return Paint(size, 3, [&](double u, double v) {
        int panel = int(u * 2) + 2 * int(v * 2);
        double tint = 0.92 + 0.12 * HashUnit(panel, 0, 0, 21);
        double grime = Fbm2(u * 6, v * 6, 22, 4, 6, 6);
        TColor base = Rgb(0.46, 0.52, 0.58) * (tint * (0.85 + 0.3 * (grime - 0.5)));
        // Bevels: light along each panel's top and left edge, dark along bottom and right.
        double pu = Cell(u, 2) * size / 2, pv = Cell(v, 2) * size / 2;
        double edge = size / 2.0 - 1;
        if (pu < 2 || pv < 2) base = base * 1.35;
        if (pu > edge - 2 || pv > edge - 2) base = base * 0.45;
        // Rivets along the edges, lit from the top left.
        double ru = Cell(u, 16) - 0.5, rv = Cell(v, 16) - 0.5;
        bool nearEdge = pu < 10 || pv < 10 || pu > edge - 10 || pv > edge - 10;
        double r = std::hypot(ru, rv) * size / 16;
        if (nearEdge && r < 2.6) base = base * (1.0 + 0.5 * (-(ru + rv) * 8));
        // A stencilled band on the lower panels.
        if (v > 0.5 && Cell(v, 2) > 0.78 && Cell(v, 2) < 0.86)
            base = Mix(base, Rgb(0.8, 0.7, 0.2), 0.6);
        return TTexel{base};
    });
}

TImage PaintWindows() {
    // Four window columns and two floors per image; a third of the windows are dark.
    const int size = BuildingTextureSize;
    return Paint(size, 3, [&](double u, double v) {
        int col = int(u * 4), row = int(v * 2);
        double cu = Cell(u, 4), cv = Cell(v, 2);
        double wall = 0.26 + 0.06 * Fbm2(u * 16, v * 16, 31, 3, 16, 16);
        TColor color = Rgb(wall, wall * 1.04, wall * 1.12);
        if (cv > 0.86) color = color * 0.7; // floor slab shadow line
        const double left = 0.14, right = 0.86, top = 0.16, bottom = 0.78;
        if (cu > left && cu < right && cv > top && cv < bottom) {
            double fu = (cu - left) / (right - left), fv = (cv - top) / (bottom - top);
            bool frame =
                fu < 0.05 || fu > 0.95 || fv < 0.05 || fv > 0.95 || std::fabs(fu - 0.5) < 0.025;
            double lit = HashUnit(col, row, 0, 32);
            if (frame) {
                color = Rgb(0.55, 0.57, 0.6);
            } else if (lit < 0.66) {
                // A warm room light, brighter towards the ceiling.
                double warm = 0.8 + 0.2 * (1 - fv) + 0.08 * (HashUnit(col, row, 1, 33) - 0.5);
                color = Rgb(1.0, 0.86, 0.52) * warm;
                if (fv > 0.7) color = color * 0.8; // a desk edge
            } else {
                // Dark glass reflecting the sky.
                color = Mix(Rgb(0.22, 0.32, 0.45), Rgb(0.06, 0.09, 0.15), fv);
                if (std::fabs(fu - fv * 0.6 - 0.2) < 0.06) color = color * 1.6;
            }
        }
        return TTexel{color};
    });
}

TImage PaintHazard() {
    const int size = BuildingTextureSize;
    return Paint(size, 3, [&](double u, double v) {
        // Diagonal stripes, four pairs across the image so they meet across its edges.
        bool yellow = Cell(u + v, 4) < 0.5;
        double wear = Fbm2(u * 16, v * 16, 41, 4, 16, 16);
        double scratch = HashUnit(int(u * size / 2), int(v * size * 2), 0, 42);
        TColor paint = yellow ? Rgb(0.95, 0.74, 0.08) : Rgb(0.09, 0.09, 0.08);
        TColor metal = Rgb(0.42, 0.42, 0.4);
        double worn = SmoothStep(0.68, 0.8, wear) + (scratch > 0.985 ? 0.6 : 0.0);
        return TTexel{Mix(paint, metal, Clamp01(worn)) * (0.9 + 0.2 * wear)};
    });
}

TImage PaintGrating() {
    // A railing panel: a thick hand rail at the top (t = 0), three rails below it, two
    // posts and a striped kick plate at the foot. The colour key makes pure black
    // see-through, so the metal never goes fully black.
    const int size = BuildingTextureSize;
    const double handRail = 14, railHalf = 3.5, postHalf = 6, kickPlate = 18; // texels
    return Paint(size, 3, [&](double u, double v) {
        double px = u * size, py = v * size;
        double railDist = std::fabs(Cell(v, 4) - 0.5) * size / 4; // rails at 1/8, 3/8, ...
        double postDist = std::min(Cell(u, 2), 1 - Cell(u, 2)) * size / 2;
        // Each bar is lit along its middle, as a round bar would be; 0 centre, 1 edge.
        double edge = -1;
        if (py < handRail)
            edge = std::fabs(py / handRail - 0.5) * 2;
        else if (py > size - kickPlate)
            edge = 0.3;
        else if (postDist < postHalf)
            edge = postDist / postHalf;
        else if (railDist < railHalf)
            edge = railDist / railHalf;
        if (edge < 0) return TTexel{Rgb(0, 0, 0)};
        TColor paint = Rgb(0.9, 0.45, 0.1);
        if (py > size - kickPlate)
            paint = Cell(u * 4 + v, 1) < 0.5 ? Rgb(0.85, 0.7, 0.1) : Rgb(0.1, 0.1, 0.1);
        double dirt = Fbm2(px / 32, py / 32, 51, 3, size / 32, size / 32);
        TColor c = paint * ((1.05 - 0.45 * edge) * (0.8 + 0.3 * dirt));
        return TTexel{Rgb(std::max(c.r, 0.03), std::max(c.g, 0.03), std::max(c.b, 0.03))};
    });
}

TImage PaintGlass() {
    const int size = BuildingTextureSize;
    return Paint(size, 4, [&](double u, double v) {
        double mullion = std::min(Cell(u, 4), 1 - Cell(u, 4)) * size / 4;
        if (mullion < 3 || v < 0.04 || v > 0.96) return TTexel{Rgb(0.22, 0.24, 0.27), 1.0};
        // Blue-green glass with two bands of reflected sky across it.
        double band = Cell(u * 0.7 + v * 0.5, 1);
        double shine = SmoothStep(0.0, 0.06, band) * (1 - SmoothStep(0.1, 0.2, band)) +
                       0.5 * SmoothStep(0.45, 0.5, band) * (1 - SmoothStep(0.53, 0.6, band));
        TColor glass = Mix(Rgb(0.45, 0.7, 0.8), Rgb(0.95, 0.98, 1.0), shine);
        return TTexel{glass, 0.38 + 0.45 * shine};
    });
}

namespace {

// How much of a lattice bar covers the texel: 1 inside, 0 outside, soft over a texel.
double Lattice(double u, double v) {
    const int size = BuildingTextureSize;
    auto cover = [&](double distTexels, double half) { return Clamp01(half + 0.5 - distTexels); };
    double chord = std::max(cover(v * size, 14), cover((1 - v) * size, 14));
    double post = std::max(cover(u * size, 8), cover((1 - u) * size, 8));
    double diag1 = cover(std::fabs(u - v) * size / std::sqrt(2.0), 5);
    double diag2 = cover(std::fabs(u + v - 1) * size / std::sqrt(2.0), 5);
    return std::max(std::max(chord, post), std::max(diag1, diag2));
}

} // namespace

TImage PaintLattice() {
    // Colour everywhere, so the see-through texels do not bleed a dark edge into the bars.
    return Paint(BuildingTextureSize, 3, [](double u, double v) {
        double rust = Fbm2(u * 12, v * 12, 61, 4, 12, 12);
        TColor steel = Mix(Rgb(0.62, 0.66, 0.7), Rgb(0.5, 0.3, 0.2), SmoothStep(0.62, 0.85, rust));
        return TTexel{steel * (0.75 + 0.25 * Lattice(u, v))};
    });
}

TImage PaintLatticeAlpha() {
    return Paint(BuildingTextureSize, 3, [](double u, double v) {
        double a = Lattice(u, v);
        return TTexel{Rgb(a, a, a)};
    });
}
