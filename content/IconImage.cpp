// IconImage.cpp -- the application icon painted from distance fields, so every edge is
// smooth at whatever size it is painted.
#include "content/Icon.h"
#include "content/IconDesign.h"

#include <cmath>

namespace {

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

// How much of the layer covers pixel centre (X, Y) of an icon S pixels a side.
double LayerCover(const TIconLayer& L, double X, double Y, double S) {
    switch (L.Kind) {
    case TIconLayer::TKind::Ellipse:
        return Cover(Ellipse(X, Y, L.X0 * S, L.Y0 * S, L.Rx * S, L.Ry * S, Radians(L.Degrees)));
    case TIconLayer::TKind::Stroke:
        return Cover(Segment(X, Y, L.X0 * S, L.Y0 * S, L.X1 * S, L.Y1 * S) - L.Width * S);
    case TIconLayer::TKind::Glow: {
        const double d = Segment(X, Y, L.X0 * S, L.Y0 * S, L.X1 * S, L.Y1 * S) / (L.Width * S);
        return std::exp(-d * d);
    }
    }
    return 0;
}

TPaint PaintPixel(const TIconDesign& D, double X, double Y, double S) {
    TPaint p;
    const double disc = std::hypot(X - S / 2, Y - S / 2) - S * D.BadgeRadius;
    p.Over(D.Rim, Cover(disc));
    const double inside = Cover(disc + S * D.RimWidth); // what is drawn on the sky stays on it
    p.Over(Mix(D.SkyTop, D.SkyBottom, Y / S), inside);
    for (const TIconLayer& layer : D.Layers)
        p.Over(layer.Color, inside * layer.Opacity * LayerCover(layer, X, Y, S));
    return p;
}

} // namespace

std::string IconPngFileName(int Size) {
    return "kelvaro-icon-" + std::to_string(Size) + ".png";
}

TImage PaintIcon(int Size) {
    const TIconDesign& design = IconDesign();
    TImage image(Size, Size, 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const TPaint p = PaintPixel(design, x + 0.5, y + 0.5, Size);
            image.Set(x, y, p.Color, p.Alpha);
        }
    return image;
}
