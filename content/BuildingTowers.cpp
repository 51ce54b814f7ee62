// BuildingTowers.cpp -- the office tower, the radar tower with its dish, the sky bridge
// between them and the tanks of the base building. Units are world units; y is up.
#include "content/BuildingParts.h"

#include <cmath>

namespace {

constexpr double ConcreteScale = 4.0;
constexpr double PanelScale = 4.0;
constexpr double WindowScale = 4.0; // four window columns and two floors per 4 units

} // namespace

void AddOfficeTower(TMeshBuilder& B) {
    const double roof = 16.0;
    AddBoxTop(B, Vec(9, GroundTop, 8), Vec(15, roof, 14), MatWindows, MatConcrete, WindowScale);
    // A hazard-striped parapet around the roof, a machine room and two masts.
    const double top = roof + 0.4;
    AddBox(B, Vec(8.9, roof, 7.9), Vec(15.1, top, 8.2), MatHazard, 2.0);
    AddBox(B, Vec(8.9, roof, 13.8), Vec(15.1, top, 14.1), MatHazard, 2.0);
    AddBox(B, Vec(8.9, roof, 8.2), Vec(9.2, top, 13.8), MatHazard, 2.0);
    AddBox(B, Vec(14.8, roof, 8.2), Vec(15.1, top, 13.8), MatHazard, 2.0);
    AddBoxTop(B, Vec(10, roof, 9), Vec(12.5, roof + 1.9, 11.5), MatPanels, MatDarkMetal,
              PanelScale);
    AddMast(B, Vec(13.6, roof, 12.6), 6.4, 0.12);
    AddMast(B, Vec(13.6, roof, 9.4), 4.6, 0.1);
}

void AddRadarTower(TMeshBuilder& B) {
    const double roof = 12.0;
    AddBox(B, Vec(-16, GroundTop, 8), Vec(-10, 6, 14), MatConcrete, ConcreteScale,
           BoxAll & ~BoxPosY & ~BoxNegY);
    AddBoxTop(B, Vec(-16, 6, 8), Vec(-10, roof, 14), MatWindows, MatConcrete, WindowScale);
    // Dish pedestal.
    AddCylinder(B, At(Vec(-13, roof, 11)), 0.8, 1.4, 12, MatDarkMetal, MatDarkMetal, 2.0, true);
    // The dish: a paraboloid shell tilted 35 degrees up towards -x, light on its concave
    // side and dark metal behind, each side smooth.
    TFrame dish = TurnedZ(At(Vec(-13, roof + 2.2, 11)), Radians(35));
    const double radius = 2.8, depth = 0.9;
    const int rings = 5;
    std::vector<TProfilePoint> shell;
    for (int j = rings; j >= 0; --j) {
        double r = radius * j / rings;
        shell.push_back({r, depth * (r / radius) * (r / radius)});
    }
    TRevolveOptions o;
    o.Segments = 16;
    o.TexScale = PanelScale;
    o.SRepeats = 3;
    o.Material = MatPanels;
    o.Group = B.NewGroup();
    o.Inward = true;
    AddRevolved(B, dish, shell, o);
    o.Material = MatDarkMetal;
    o.Group = B.NewGroup();
    o.Inward = false;
    AddRevolved(B, dish, shell, o);
    // Support from the pedestal to the dish's back, and the feed on its axis.
    AddRod(B, Vec(-13, roof + 1.4, 11), dish.Point(Vec(0, 0.02, 0)), 0.25, 8, MatDarkMetal, true);
    AddRod(B, dish.Point(Vec(0, 0, 0)), dish.Point(Vec(0, 2.0, 0)), 0.07, 4, MatDarkMetal, false);
    AddSphere(B,
              Scaled(TurnedZ(At(dish.Point(Vec(0, 2.0, 0))), Radians(35)), Vec(0.25, 0.25, 0.25)),
              6, 4, MatBeacon);
    // The sky bridge to the office tower: a deck with lattice sides and pipes beneath.
    AddBoxTop(B, Vec(-10.2, 10.0, 10.2), Vec(9.2, 10.6, 11.8), MatPanels, MatConcrete,
              ConcreteScale);
    AddFence(B, MatLattice, -10, 10.25, 9, 10.25, 10.6, 12.0, 1.4);
    AddFence(B, MatLattice, -10, 11.75, 9, 11.75, 10.6, 12.0, 1.4);
    for (double z : {10.6, 11.4})
        AddRod(B, Vec(-10.1, 9.75, z), Vec(9.1, 9.75, z), 0.22, 8, MatDarkMetal, true);
}

void AddTanks(TMeshBuilder& B) {
    const double radius = 2.2, centreY = GroundTop + 2.6;
    for (double z : {-4.6, 4.6}) {
        TVec3 c = Vec(-15, centreY, z);
        AddSphere(B, Scaled(At(c), Vec(radius, radius, radius)), 14, 8, MatPanels, 3);
        // Four legs, splayed a little.
        for (int k = 0; k < 4; ++k) {
            double a = Pi / 4 + k * Pi / 2;
            TVec3 foot = c + Vec(1.9 * std::cos(a), GroundTop - centreY, 1.9 * std::sin(a));
            TVec3 top = c + Vec(1.4 * std::cos(a), -0.6, 1.4 * std::sin(a));
            AddRod(B, foot, top, 0.14, 6, MatDarkMetal, true);
        }
        // A pipe from the tank into the hangar wall.
        double wallZ = z < 0 ? -5.2 : 5.2;
        AddRod(B, c + Vec(radius - 0.2, -1.0, 0), Vec(-8.95, GroundTop + 1.6, wallZ), 0.25, 8,
               MatDarkMetal, true);
    }
}
