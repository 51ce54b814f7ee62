// FlyModel.cpp -- the fly "Fly1.w3d" to "Fly3.w3d": one fly in three wing positions of a
// beat. Head along -z, up along +y. The wings turn about hinges parallel to z, so the
// fly's length (its largest extent) is the same in every frame and the game's fitting to
// size scales all three alike.
#include "content/Models.h"
#include "content/Shapes.h"
#include "content/Textures.h"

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

void AddLegs(TMeshBuilder& B) {
    // Hip z, knee reach along z and foot reach along z for the front, middle and hind legs.
    const double hip[3] = {-2.2, -1.4, -0.6};
    const double knee[3] = {-0.9, 0.0, 0.9};
    const double foot[3] = {-1.6, 0.1, 1.8};
    for (double side : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k) {
            TVec3 a = Vec(0.7 * side, -0.4, hip[k]);
            TVec3 b = Vec(2.1 * side, 0.25, hip[k] + knee[k]);
            TVec3 c = Vec(2.7 * side, -2.0, hip[k] + foot[k]);
            AddRod(B, a, b, 0.11, 4, MatLeg, false);
            AddRod(B, b, c, 0.08, 4, MatLeg, false);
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

TW3dModel MakeFlyModel(int Frame) {
    TMeshBuilder b(false);
    AddBody(b);
    AddLegs(b);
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
