// FlyModel.cpp -- the fly "Fly1.w3d" to "Fly3.w3d": one fly in three wing positions of a
// beat. Head along -z, up along +y. The wings turn about hinges parallel to z, so the
// fly's length (its largest extent) is the same in every frame and the game's fitting to
// size scales all three alike. Levels of detail 1 and 2 ("Fly1.lod1.w3d", ...) are the
// same fly rounded more coarsely: the same places and sizes, materials and wings.
#include "content/Models.h"
#include "content/Shapes.h"
#include "content/Textures.h"

#include <algorithm>
#include <cmath>

namespace {

enum EFlyMaterial { MatBody, MatEye, MatLeg, MatWing, FlyMaterialCount };

constexpr double FileUnitsPerDesignUnit = 10.0;
// Wing lift per frame, degrees above level: frame 0 (also the resting pose), up, down.
constexpr double WingLift[3] = {12, 55, -28};
constexpr int WingOutlinePoints = 14;

TFrame Ellipsoid(const TVec3& Centre, const TVec3& Radii) {
    return Scaled(At(Centre), Radii);
}

void AddBody(TMeshBuilder& B) {
    AddSphere(B, Ellipsoid(Vec(0, 0.3, -3.9), Vec(1.1, 1.05, 0.95)), 12, 8, MatBody);
    for (double side : {-1.0, 1.0})
        AddSphere(B, Ellipsoid(Vec(0.82 * side, 0.45, -4.05), Vec(0.72, 0.92, 0.8)), 12, 8, MatEye);
    AddSphere(B, Ellipsoid(Vec(0, 0.5, -1.4), Vec(1.45, 1.35, 1.8)), 14, 9, MatBody);
    TFrame abdomen = TurnedX(Ellipsoid(Vec(0, 0.2, 2.2), Vec(1.0, 1.0, 1.0)), Radians(-6));
    AddSphere(B, Scaled(abdomen, Vec(1.6, 1.2, 2.6)), 14, 9, MatBody, 2);
    // Proboscis.
    AddRod(B, Vec(0, -0.4, -4.3), Vec(0, -1.25, -4.55), 0.12, 5, MatLeg, false);
}

struct TLegJoints {
    TVec3 Hip, Knee, Foot;
};

// Leg K (0 front, 1 middle, 2 hind) on Side (-1 or 1).
TLegJoints LegJoints(double Side, int K) {
    // Hip z, knee reach along z and foot reach along z for the front, middle and hind legs.
    const double hip[3] = {-2.2, -1.4, -0.6};
    const double knee[3] = {-0.9, 0.0, 0.9};
    const double foot[3] = {-1.6, 0.1, 1.8};
    return {Vec(0.7 * Side, -0.4, hip[K]), Vec(2.1 * Side, 0.25, hip[K] + knee[K]),
            Vec(2.7 * Side, -2.0, hip[K] + foot[K])};
}

void AddLegs(TMeshBuilder& B) {
    for (double side : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k) {
            const TLegJoints j = LegJoints(side, k);
            AddRod(B, j.Hip, j.Knee, 0.11, 4, MatLeg, false);
            AddRod(B, j.Knee, j.Foot, 0.08, 4, MatLeg, false);
        }
}

void AddWings(TMeshBuilder& B, double LiftDegrees) {
    const TVec3 root = Vec(0.7, 1.6, -1.2);
    double lift = Radians(LiftDegrees);
    for (double side : {-1.0, 1.0}) {
        std::vector<TVec3> outline;
        std::vector<TUV> uv;
        for (int i = 0; i < WingOutlinePoints; ++i) {
            // An ellipse sheared backwards: convex, root at x = 0, tip at x = 3.8.
            double phi = Pi + 2 * Pi * i / WingOutlinePoints;
            double x = 1.9 + 1.9 * std::cos(phi);
            double z = 1.3 + 1.8 * std::sin(phi) + 0.45 * (x - 1.9);
            uv.push_back({x / 3.8, Clamp01((z + 0.9) / 4.4)});
            // The hinge runs along z through the root; lift turns the span upwards.
            TVec3 p =
                Vec(side * (root.x + x * std::cos(lift)), root.y + x * std::sin(lift), root.z + z);
            outline.push_back(p);
        }
        TVec3 up = Vec(-side * std::sin(lift), std::cos(lift), 0);
        B.AddTwoSided(MatWing, 0, outline, uv, up);
    }
}

// How coarsely a lower level of detail rounds the body: segments around and rings
// from pole to pole of each ellipsoid, and sides of the legs (uncapped prisms).
struct TFlyRounding {
    int HeadSegments, HeadRings;
    int EyeSegments, EyeRings;
    int TrunkSegments, TrunkRings; // thorax and abdomen
    int LegSides;
    bool UpperLegs; // level 2 keeps only the long lower legs
};
// About 200 and about 60 faces.
constexpr TFlyRounding FlyRounding[FlyDetailLevelCount] = {
    {0, 0, 0, 0, 0, 0, 0, true}, // level 0 is the full model below
    {8, 5, 6, 4, 8, 5, 3, true},
    {4, 3, 3, 2, 5, 3, 3, false},
};

// An open prism along A -> C: the cheapest closed-looking rod, for legs seen small.
void AddThinRod(TMeshBuilder& B, const TVec3& A, const TVec3& C, double Radius, int Sides,
                int Material) {
    TFrame f = Along(A, C);
    const double len = Length(C - A);
    f.Y = Unit(f.Y);
    TRevolveOptions side;
    side.Segments = Sides;
    side.Material = Material;
    side.TexScale = std::max(len, 1e-6);
    AddRevolved(B, f, {{Radius, len}, {Radius, 0}}, side);
}

void AddCoarseBody(TMeshBuilder& B, const TFlyRounding& R) {
    AddSphere(B, Ellipsoid(Vec(0, 0.3, -3.9), Vec(1.1, 1.05, 0.95)), R.HeadSegments, R.HeadRings,
              MatBody);
    for (double side : {-1.0, 1.0})
        AddSphere(B, Ellipsoid(Vec(0.82 * side, 0.45, -4.05), Vec(0.72, 0.92, 0.8)), R.EyeSegments,
                  R.EyeRings, MatEye);
    AddSphere(B, Ellipsoid(Vec(0, 0.5, -1.4), Vec(1.45, 1.35, 1.8)), R.TrunkSegments, R.TrunkRings,
              MatBody);
    TFrame abdomen = TurnedX(Ellipsoid(Vec(0, 0.2, 2.2), Vec(1.0, 1.0, 1.0)), Radians(-6));
    AddSphere(B, Scaled(abdomen, Vec(1.6, 1.2, 2.6)), R.TrunkSegments, R.TrunkRings, MatBody, 2);
    AddThinRod(B, Vec(0, -0.4, -4.3), Vec(0, -1.25, -4.55), 0.12, R.LegSides, MatLeg);
}

void AddCoarseLegs(TMeshBuilder& B, const TFlyRounding& R) {
    for (double side : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k) {
            const TLegJoints j = LegJoints(side, k);
            if (R.UpperLegs) AddThinRod(B, j.Hip, j.Knee, 0.11, R.LegSides, MatLeg);
            AddThinRod(B, j.Knee, j.Foot, 0.08, R.LegSides, MatLeg);
        }
}

std::vector<TW3dMaterial> FlyMaterials() {
    std::vector<TW3dMaterial> m(FlyMaterialCount);
    m[MatBody].Name = "Fly body";
    m[MatBody].TextureFile = FlyBodyTexture;
    m[MatBody].Ambient = Rgb(1.6, 1.6, 1.6);
    m[MatBody].Color = Rgb(1, 1, 1);
    m[MatBody].Specular = Rgb(0.6, 0.6, 0.6);
    m[MatBody].Shininess = 40;
    m[MatEye].Name = "Compound eye";
    m[MatEye].TextureFile = FlyEyeTexture;
    m[MatEye].Ambient = Rgb(1.8, 1.8, 1.8);
    m[MatEye].Color = Rgb(1, 1, 1);
    m[MatEye].Specular = Rgb(0.8, 0.8, 0.8);
    m[MatEye].Shininess = 60;
    m[MatLeg].Name = "Legs";
    m[MatLeg].Color = Rgb(0.08, 0.07, 0.06);
    m[MatLeg].Ambient = m[MatLeg].Color * 1.75; // ambient in the legs' own dark colour
    m[MatLeg].Specular = Rgb(0.3, 0.3, 0.3);
    m[MatLeg].Shininess = 20;
    m[MatWing].Name = "Wings";
    m[MatWing].TextureFile = FlyWingTexture;
    m[MatWing].AlphaMode = 1; // the PNG's own alpha: veins opaque, membrane thin
    m[MatWing].Alpha = 0.75;  // and the whole wing translucent on top of that
    m[MatWing].Ambient = Rgb(2, 2, 2);
    m[MatWing].Color = Rgb(1, 1, 1);
    m[MatWing].Specular = Rgb(0.7, 0.7, 0.7);
    m[MatWing].Shininess = 50;
    return m;
}

} // namespace

TW3dModel MakeFlyModel(int Frame, int Level) {
    TMeshBuilder b(false);
    if (Level == 0) {
        AddBody(b);
        AddLegs(b);
    } else {
        AddCoarseBody(b, FlyRounding[Level]);
        AddCoarseLegs(b, FlyRounding[Level]);
    }
    AddWings(b, WingLift[Frame]);
    b.Scale(FileUnitsPerDesignUnit);
    TW3dModel model;
    model.Materials = FlyMaterials();
    TW3dObject fly;
    fly.Name = "Fly";
    fly.Mesh = b.Mesh();
    model.Objects.push_back(std::move(fly));
    return model;
}
