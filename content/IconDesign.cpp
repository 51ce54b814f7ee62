// IconDesign.cpp -- the shapes and colours of the application icon.
#include "content/IconDesign.h"

namespace {

TIconLayer EllipseLayer(double Cx, double Cy, double Rx, double Ry, double Degrees,
                        const TColor& Color, double Opacity) {
    return {TIconLayer::TKind::Ellipse, Cx, Cy, 0, 0, Rx, Ry, Degrees, 0, Color, Opacity};
}

TIconLayer SegmentLayer(TIconLayer::TKind Kind, double X0, double Y0, double X1, double Y1,
                        double Width, const TColor& Color, double Opacity) {
    return {Kind, X0, Y0, X1, Y1, 0, 0, 0, Width, Color, Opacity};
}

TIconDesign MakeDesign() {
    const TColor beamCore = Rgb(1.0, 0.95, 0.8);
    const TColor beamGlow = Rgb(1.0, 0.35, 0.1);
    const TColor flyBody = Rgb(0.08, 0.08, 0.07);
    const TColor flyEye = Rgb(0.85, 0.1, 0.08);
    const TColor wing = Rgb(0.85, 0.92, 1.0);
    const TColor smoke = Rgb(0.55, 0.55, 0.58);

    TIconDesign d;
    d.BadgeRadius = 0.47;
    d.RimWidth = 0.03;
    d.Rim = Rgb(0.06, 0.08, 0.14);
    d.SkyTop = Rgb(0.1, 0.22, 0.52);
    d.SkyBottom = Rgb(0.55, 0.72, 0.9);

    // The beam comes in from the lower left and ends at the fly.
    const double flyX = 0.6, flyY = 0.42;
    using K = TIconLayer::TKind;
    d.Layers.push_back(SegmentLayer(K::Glow, 0.12, 0.86, flyX, flyY, 0.03, beamGlow, 0.55));
    d.Layers.push_back(SegmentLayer(K::Stroke, 0.12, 0.86, flyX, flyY, 0.012, beamCore, 1));
    // Smoke puffs where the beam burns.
    for (const auto& puff :
         {TVec3{0.7, 0.3, 0.06}, TVec3{0.77, 0.22, 0.045}, TVec3{0.82, 0.15, 0.03}})
        d.Layers.push_back(EllipseLayer(puff.x, puff.y, puff.z, puff.z, 0, smoke, 0.6));
    // The fly: two see-through wings, the body, the head and its red eyes.
    d.Layers.push_back(EllipseLayer(flyX - 0.09, flyY - 0.1, 0.13, 0.06, 35, wing, 0.55));
    d.Layers.push_back(EllipseLayer(flyX + 0.1, flyY - 0.1, 0.13, 0.06, -35, wing, 0.55));
    d.Layers.push_back(EllipseLayer(flyX, flyY + 0.05, 0.07, 0.12, 0, flyBody, 1));
    d.Layers.push_back(EllipseLayer(flyX, flyY - 0.09, 0.065, 0.055, 0, flyBody, 1));
    for (const double side : {-1.0, 1.0})
        d.Layers.push_back(
            EllipseLayer(flyX + side * 0.045, flyY - 0.1, 0.032, 0.038, 0, flyEye, 1));
    return d;
}

} // namespace

const TIconDesign& IconDesign() {
    static const TIconDesign design = MakeDesign();
    return design;
}
