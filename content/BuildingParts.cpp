// BuildingParts.cpp -- ground, hangar, control tower and landing pad of the base building.
// Units are world units; y is up; faces are turned outwards by the builder.
#include "content/BuildingParts.h"

#include <cmath>

namespace {

constexpr double ConcreteScale = 4.0; // world units per image repeat
constexpr double PanelScale = 4.0;
constexpr double HazardScale = 2.0;

const double HalfTurn = Pi;

} // namespace

void AddFence(TMeshBuilder& B, int Material, double X0, double Z0, double X1, double Z1,
              double Bottom, double Top, double PanelWidth) {
    double length = std::hypot(X1 - X0, Z1 - Z0);
    double panels = std::max(1.0, std::round(length / PanelWidth));
    TVec3 facing = Vec(Z1 - Z0, 0, -(X1 - X0));
    B.AddTwoSided(Material, 0,
                  {Vec(X0, Top, Z0), Vec(X0, Bottom, Z0), Vec(X1, Bottom, Z1), Vec(X1, Top, Z1)},
                  {{0, 0}, {0, 1}, {panels, 1}, {panels, 0}}, facing);
}

void AddMast(TMeshBuilder& B, const TVec3& Foot, double Height, double Radius) {
    TVec3 top = Foot + Vec(0, Height, 0);
    AddRod(B, Foot, top, Radius, 6, MatDarkMetal, true);
    for (double h : {0.55, 0.8}) {
        double arm = 0.9 * (1.2 - h);
        TVec3 c = Foot + Vec(0, Height * h, 0);
        AddRod(B, c - Vec(arm, 0, 0), c + Vec(arm, 0, 0), Radius * 0.6, 4, MatDarkMetal, false);
        AddRod(B, c - Vec(0, 0, arm), c + Vec(0, 0, arm), Radius * 0.6, 4, MatDarkMetal, false);
    }
    AddSphere(B, Scaled(At(top), Vec(0.28, 0.28, 0.28)), 6, 4, MatBeacon);
}

void AddGround(TMeshBuilder& B) {
    AddBox(B, Vec(-18, 0, -18), Vec(18, GroundTop, 18), MatHazard, HazardScale,
           BoxAll & ~(BoxPosY | BoxNegY));
    AddBox(B, Vec(-18, 0, -18), Vec(18, GroundTop, 18), MatConcrete, ConcreteScale,
           BoxPosY | BoxNegY);
}

void AddHangar(TMeshBuilder& B) {
    const double roofBottom = 6.5, roofTop = 8.0, vaultRadius = 6.0;
    // Side walls: concrete outside, panels facing the passage.
    for (double side : {-1.0, 1.0}) {
        double inner = 4 * side, outer = 6 * side;
        TVec3 lo = Vec(-9, GroundTop, std::min(inner, outer));
        TVec3 hi = Vec(9, roofBottom, std::max(inner, outer));
        int innerSide = side < 0 ? BoxPosZ : BoxNegZ;
        AddBox(B, lo, hi, MatConcrete, ConcreteScale, BoxAll & ~innerSide & ~BoxNegY & ~BoxPosY);
        AddBox(B, lo, hi, MatPanels, PanelScale, innerSide);
    }
    // Roof slab: panels on the passage ceiling.
    AddBox(B, Vec(-9, roofBottom, -6), Vec(9, roofTop, 6), MatConcrete, ConcreteScale,
           BoxAll & ~BoxNegY & ~BoxPosY);
    AddBox(B, Vec(-9, roofBottom, -6), Vec(9, roofTop, 6), MatPanels, PanelScale, BoxNegY);
    // Vaulted roof: half a cylinder along x, smooth metal.
    TFrame axis;
    axis.Origin = Vec(-9, roofTop, 0);
    axis.X = Vec(0, 1, 0);
    axis.Y = Vec(1, 0, 0);
    axis.Z = Vec(0, 0, -1); // X x Y = Z keeps the frame right-handed
    TRevolveOptions vault;
    vault.Segments = 20;
    vault.Material = MatPanels;
    vault.Group = B.NewGroup();
    vault.StartAngle = -HalfTurn / 2;
    vault.SweepAngle = HalfTurn;
    vault.SRepeats = 5;
    vault.TexScale = PanelScale;
    AddRevolved(B, axis, {{vaultRadius, 18}, {vaultRadius, 0}}, vault);
    // Its two half-disc gable ends.
    for (double x : {-9.0, 9.0}) {
        std::vector<TVec3> arc;
        std::vector<TUV> uv;
        for (int i = 0; i <= vault.Segments; ++i) {
            double a = -HalfTurn / 2 + HalfTurn * i / vault.Segments;
            TVec3 p = Vec(x, roofTop + vaultRadius * std::cos(a), vaultRadius * std::sin(a));
            arc.push_back(p);
            uv.push_back(PlanarUV(p, Vec(x, 0, 0), ConcreteScale));
        }
        B.AddPolygon(MatConcrete, 0, arc, uv, Vec(x, 0, 0));
    }
    // Portal frames in hazard stripes around both openings.
    for (double x : {-9.0, 9.0}) {
        double x0 = x - 0.4, x1 = x + 0.4;
        AddBox(B, Vec(x0, GroundTop, -4.6), Vec(x1, 6.3, -3.7), MatHazard, HazardScale);
        AddBox(B, Vec(x0, GroundTop, 3.7), Vec(x1, 6.3, 4.6), MatHazard, HazardScale);
        AddBox(B, Vec(x0, 6.3, -4.6), Vec(x1, 7.1, 4.6), MatHazard, HazardScale);
    }
    // Ceiling lamps along the passage.
    for (double x : {-6.0, -2.0, 2.0, 6.0})
        AddBox(B, Vec(x - 0.9, roofBottom - 0.15, -0.35), Vec(x + 0.9, roofBottom, 0.35), MatLamp,
               1.0, BoxAll & ~BoxPosY);
    // A short mast on the vault's ridge.
    AddMast(B, Vec(-5, roofTop + vaultRadius - 0.05, 0), 3.2, 0.1);
}

void AddControlTower(TMeshBuilder& B) {
    const TVec3 centre = Vec(-13, 0, -12);
    const int segments = 20;
    TFrame base = At(centre);
    TRevolveOptions o;
    o.Segments = segments;
    // Concrete shaft.
    o.Material = MatConcrete;
    o.Group = B.NewGroup();
    o.SRepeats = 5;
    o.TexScale = ConcreteScale;
    AddRevolved(B, base, {{3.0, 13.4}, {3.0, GroundTop}}, o);
    // The lit room behind the glass, and the glass itself.
    o.Material = MatWindows;
    o.Group = B.NewGroup();
    o.SRepeats = 4;
    AddRevolved(B, base, {{2.6, 17.0}, {2.6, 14.0}}, o);
    o.Material = MatGlass;
    o.Group = B.NewGroup();
    o.SRepeats = 6;
    o.TexScale = 2.8;
    AddRevolved(B, base, {{3.6, 16.8}, {3.6, 14.0}}, o);
    // The gallery: concrete floor, a hazard-striped rim, its underside and a railing.
    o.Group = 0;
    o.TexScale = ConcreteScale;
    o.Material = MatConcrete;
    AddRevolved(B, base, {{2.6, 14.0}, {5.2, 14.0}}, o);
    AddRevolved(B, base, {{5.2, 13.4}, {3.0, 13.4}}, o);
    o.Material = MatHazard;
    o.SRepeats = 16;
    o.TexScale = HazardScale;
    AddRevolved(B, base, {{5.2, 14.0}, {5.2, 13.4}}, o);
    o.Material = MatGrating;
    o.SRepeats = segments;
    o.TexScale = 1.0; // one railing panel from the hand rail (t = 0) to the floor (t = 1)
    AddRevolved(B, base, {{5.1, 15.0}, {5.1, 14.0}}, o);
    o.Inward = true;
    AddRevolved(B, base, {{5.1, 15.0}, {5.1, 14.0}}, o);
    o.Inward = false;
    // Roof disc, a smooth dome and the mast.
    o.Material = MatDarkMetal;
    o.SRepeats = 1;
    AddRevolved(B, base, {{0, 17.4}, {4.0, 17.4}, {4.0, 16.8}, {2.6, 16.8}}, o);
    std::vector<TProfilePoint> dome;
    const int rings = 4;
    for (int j = 0; j <= rings; ++j) {
        double a = (Pi / 2) * j / rings;
        dome.push_back({2.4 * std::sin(a), 17.4 + 2.4 * std::cos(a)});
    }
    o.Material = MatPanels;
    o.Group = B.NewGroup();
    o.SRepeats = 4;
    o.TexScale = PanelScale;
    AddRevolved(B, base, dome, o);
    AddMast(B, centre + Vec(0, 19.75, 0), 4.5, 0.12);
}

void AddLandingPad(TMeshBuilder& B) {
    const double deckBottom = 6.4, deckTop = 7.0;
    AddBox(B, Vec(6, deckBottom, -16), Vec(16, deckTop, -8), MatHazard, HazardScale,
           BoxAll & ~(BoxPosY | BoxNegY));
    AddBox(B, Vec(6, deckBottom, -16), Vec(16, deckTop, -8), MatConcrete, ConcreteScale, BoxPosY);
    AddBox(B, Vec(6, deckBottom, -16), Vec(16, deckTop, -8), MatPanels, PanelScale, BoxNegY);
    // A hazard-striped landing square painted on the deck (raised a little).
    AddBox(B, Vec(8.5, deckTop, -14), Vec(13.5, deckTop + 0.05, -10), MatHazard, HazardScale,
           BoxAll & ~BoxNegY);
    AddBox(B, Vec(9.5, deckTop + 0.05, -13), Vec(12.5, deckTop + 0.08, -11), MatConcrete,
           ConcreteScale, BoxAll & ~BoxNegY);
    for (double x : {7.0, 15.0})
        for (double z : {-15.0, -9.0})
            AddCylinder(B, At(Vec(x, GroundTop, z)), 0.5, deckBottom - GroundTop, 10, MatConcrete,
                        MatConcrete, ConcreteScale, true);
    // Railings along the two outer edges.
    AddFence(B, MatGrating, 16, -16, 16, -8, deckTop, deckTop + 1.0, 1.4);
    AddFence(B, MatGrating, 6, -16, 16, -16, deckTop, deckTop + 1.0, 1.4);
    // The bridge to the control tower, with lattice sides.
    AddBoxTop(B, Vec(-10.3, deckBottom, -12.8), Vec(6, deckTop, -11.2), MatPanels, MatConcrete,
              ConcreteScale);
    AddFence(B, MatLattice, -10.1, -12.75, 6, -12.75, deckTop, deckTop + 1.4, 1.4);
    AddFence(B, MatLattice, -10.1, -11.25, 6, -11.25, deckTop, deckTop + 1.4, 1.4);
}
