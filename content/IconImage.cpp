// IconImage.cpp -- the application icon, painted from distance fields so every edge is
// smooth at the icon's size.
#include "content/Icon.h"

#include <cmath>

namespace {

// Colours of the badge.
const TColor SkyTop = Rgb(0.1, 0.22, 0.52);
const TColor SkyBottom = Rgb(0.55, 0.72, 0.9);
const TColor Rim = Rgb(0.06, 0.08, 0.14);
const TColor BeamCore = Rgb(1.0, 0.95, 0.8);
const TColor BeamGlow = Rgb(1.0, 0.35, 0.1);
const TColor FlyBody = Rgb(0.08, 0.08, 0.07);
const TColor FlyEye = Rgb(0.85, 0.1, 0.08);
const TColor Wing = Rgb(0.85, 0.92, 1.0);
const TColor Smoke = Rgb(0.55, 0.55, 0.58);

// Coverage of a shape whose signed distance (in pixels, negative inside) is D: a one
// pixel wide ramp across the edge.
double Cover(double D) {
    return Clamp01(0.5 - D);
}

// Signed distance to an ellipse centred at (Cx, Cy) with radii Rx, Ry, turned by Angle
// radians; an approximation that is exact on the axes, which is all an icon needs.
double Ellipse(double X, double Y, double Cx, double Cy, double Rx, double Ry, double Angle) {
    const double c = std::cos(Angle), s = std::sin(Angle);
    const double u = (X - Cx) * c + (Y - Cy) * s;
    const double v = -(X - Cx) * s + (Y - Cy) * c;
    const double k = std::hypot(u / Rx, v / Ry);
    return (k - 1) * std::min(Rx, Ry);
}

// Distance from (X, Y) to the segment from (Ax, Ay) to (Bx, By).
double Segment(double X, double Y, double Ax, double Ay, double Bx, double By) {
    const double dx = Bx - Ax, dy = By - Ay;
    const double t = Clamp01(((X - Ax) * dx + (Y - Ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(X - (Ax + t * dx), Y - (Ay + t * dy));
}

struct TPaint {
    TColor Color;
    double Alpha = 0;
    // Lays Colour over what is there with opacity A.
    void Over(const TColor& C, double A) {
        const double alpha = A + Alpha * (1 - A);
        if (alpha <= 0) return;
        Color = (C * A + Color * (Alpha * (1 - A))) * (1 / alpha);
        Alpha = alpha;
    }
};

TPaint PaintPixel(double X, double Y, double S) {
    TPaint p;
    // The badge: a disc of sky with a dark rim.
    const double centre = S / 2;
    const double radius = S * 0.47;
    const double disc = std::hypot(X - centre, Y - centre) - radius;
    p.Over(Rim, Cover(disc));
    p.Over(Mix(SkyTop, SkyBottom, Y / S), Cover(disc + S * 0.03));
    const double inside = Cover(disc + S * 0.03); // what is drawn on the sky stays on it

    // The beam comes in from the lower left and ends at the fly.
    const double flyX = S * 0.6, flyY = S * 0.42;
    const double beam = Segment(X, Y, S * 0.12, S * 0.86, flyX, flyY);
    p.Over(BeamGlow, inside * 0.55 * std::exp(-beam * beam / (S * S * 0.0009)));
    p.Over(BeamCore, inside * Cover(beam - S * 0.012));

    // Smoke puffs where the beam burns.
    const double puffs[3][3] = {{0.7, 0.3, 0.06}, {0.77, 0.22, 0.045}, {0.82, 0.15, 0.03}};
    for (const auto& puff : puffs) {
        const double d = std::hypot(X - S * puff[0], Y - S * puff[1]) - S * puff[2];
        p.Over(Smoke, inside * 0.6 * Cover(d));
    }

    // The fly: two see-through wings, the body, the head and its red eyes.
    p.Over(Wing, inside * 0.55 *
                     Cover(Ellipse(X, Y, flyX - S * 0.09, flyY - S * 0.1, S * 0.13, S * 0.06,
                                   Radians(35))));
    p.Over(Wing, inside * 0.55 *
                     Cover(Ellipse(X, Y, flyX + S * 0.1, flyY - S * 0.1, S * 0.13, S * 0.06,
                                   Radians(-35))));
    p.Over(FlyBody, inside * Cover(Ellipse(X, Y, flyX, flyY + S * 0.05, S * 0.07, S * 0.12, 0)));
    p.Over(FlyBody, inside * Cover(Ellipse(X, Y, flyX, flyY - S * 0.09, S * 0.065, S * 0.055, 0)));
    for (const double side : {-1.0, 1.0})
        p.Over(FlyEye, inside * Cover(Ellipse(X, Y, flyX + side * S * 0.045, flyY - S * 0.1,
                                              S * 0.032, S * 0.038, 0)));
    return p;
}

} // namespace

TImage PaintIcon() {
    TImage image(IconSize, IconSize, 4);
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x) {
            const TPaint p = PaintPixel(x + 0.5, y + 0.5, IconSize);
            image.Set(x, y, p.Color, p.Alpha);
        }
    return image;
}
