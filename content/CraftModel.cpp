// CraftModel.cpp -- the player's craft "Defender.w3d": a small swept-wing fighter with a
// bubble canopy, twin canted fins and a glowing exhaust at the back, where the chase view
// sees it. Nose along +z, up along +y. Written in the older w3d layout, whose reader
// recomputes the normals: flat parts therefore keep vertices of their own.
#include "content/Models.h"
#include "content/Shapes.h"
#include "content/Textures.h"

#include <cmath>

namespace {

enum ECraftMaterial { MatHull, MatDark, MatTrim, MatCanopy, MatExhaust, CraftMaterialCount };

// The craft is designed 10 units long; the game fits it to 0.1 world units whatever the
// file's size, so the file just holds ten times the design units.
constexpr double FileUnitsPerDesignUnit = 10.0;
constexpr double WingY = -0.2;

void AddFuselage(TMeshBuilder& B) {
    const std::vector<TLoftSection> sections = {
        {Vec(0, -0.05, 5.0), 0, 0},     {Vec(0, 0, 4.3), 0.32, 0.28},
        {Vec(0, 0.02, 3.2), 0.6, 0.5},  {Vec(0, 0.04, 1.6), 0.82, 0.72},
        {Vec(0, 0.04, 0.0), 0.95, 0.8}, {Vec(0, 0.02, -2.0), 0.95, 0.74},
        {Vec(0, 0.0, -3.6), 0.8, 0.65}, {Vec(0, 0.0, -4.4), 0.68, 0.58},
    };
    AddLoft(B, sections, 14, MatHull, 2, 2.5);
    // Close the tail with a flat plate; the nozzle sits on it.
    const TLoftSection& last = sections.back();
    std::vector<TVec3> plate;
    std::vector<TUV> uv;
    for (int i = 0; i < 14; ++i) {
        double a = 2 * Pi * i / 14;
        plate.push_back(last.Centre + Vec(last.RX * std::cos(a), last.RY * std::sin(a), 0));
        uv.push_back({0.5 + 0.5 * std::cos(a), 0.5 - 0.5 * std::sin(a)});
    }
    B.AddPolygon(MatDark, 0, plate, uv, Vec(0, 0, -1));
}

void AddCanopy(TMeshBuilder& B) {
    TFrame dome = Scaled(At(Vec(0, 0.45, 1.7)), Vec(0.48, 0.6, 1.5));
    std::vector<TProfilePoint> profile;
    const int rings = 5;
    for (int j = 0; j <= rings; ++j) {
        double a = (Pi / 2) * j / rings;
        profile.push_back({std::sin(a), std::cos(a)});
    }
    TRevolveOptions o;
    o.Segments = 14;
    o.Material = MatCanopy;
    o.Group = B.NewGroup();
    AddRevolved(B, dome, profile, o);
}

void AddEngine(TMeshBuilder& B) {
    // A frame looking backwards from the tail: local y runs along -z.
    TFrame tail;
    tail.Origin = Vec(0, 0, -4.4);
    tail.Y = Vec(0, 0, -1);
    tail.Z = Vec(0, 1, 0);
    TRevolveOptions o;
    o.Segments = 14;
    o.Material = MatDark;
    o.Group = B.NewGroup();
    o.TexScale = 1;
    AddRevolved(B, tail, {{0.5, 0.6}, {0.57, 0.0}}, o); // the nozzle's outside
    o.Group = 0;
    AddRevolved(B, tail, {{0.46, 0.6}, {0.5, 0.6}}, o); // its lip
    o.Inward = true;
    AddRevolved(B, tail, {{0.46, 0.6}, {0.46, 0.42}}, o); // its inside wall
    o.Inward = false;
    // The glowing exhaust disc, painted in polar form: t from its centre to its rim.
    o.Material = MatExhaust;
    o.TexScale = 0.46;
    AddRevolved(B, tail, {{0, 0.42}, {0.46, 0.42}}, o);
}

void AddWings(TMeshBuilder& B) {
    for (double side : {-1.0, 1.0}) {
        TFrame f = At(Vec(0, WingY, 0));
        auto mirror = [&](std::vector<TVec3> outline) {
            for (TVec3& p : outline)
                p.x *= side;
            return outline;
        };
        // Main wing: swept leading edge, straight trailing edge.
        AddSlab(B, f,
                mirror({Vec(0.6, 0, 1.4), Vec(4.5, 0, -2.5), Vec(4.5, 0, -3.3), Vec(0.6, 0, -3.3)}),
                0.16, MatHull, MatHull, 2.5);
        // Wing-tip rails in red.
        AddRod(B, Vec(4.55 * side, WingY, -1.7), Vec(4.55 * side, WingY, -3.6), 0.1, 6, MatTrim,
               true);
        // Tailplanes.
        AddSlab(
            B, At(Vec(0, 0.0, 0)),
            mirror({Vec(0.6, 0, -3.0), Vec(2.2, 0, -4.0), Vec(2.2, 0, -4.5), Vec(0.6, 0, -4.5)}),
            0.1, MatHull, MatHull, 2.5);
        // Fins canted outwards by 15 degrees: local x runs up the fin, local y across it.
        TFrame fin;
        fin.Origin = Vec(0.5 * side, 0.45, 0);
        fin.X = Vec(0, 1, 0);
        fin.Y = Vec(-1, 0, 0);
        fin = TurnedZ(fin, Radians(-15 * side));
        AddSlab(B, fin, {Vec(0, 0, -1.7), Vec(0, 0, -4.2), Vec(1.6, 0, -4.45), Vec(1.6, 0, -3.7)},
                0.1, MatHull, MatTrim, 2.5);
        // Air intakes beside the cockpit.
        double x0 = side < 0 ? -1.2 : 0.7, x1 = side < 0 ? -0.7 : 1.2;
        AddBox(B, Vec(x0, -0.45, -1.6), Vec(x1, 0.1, 0.9), MatDark, 1.0);
    }
}

std::vector<TW3dMaterial> CraftMaterials() {
    std::vector<TW3dMaterial> m(CraftMaterialCount);
    m[MatHull].Name = "Hull";
    m[MatHull].TextureFile = HullTexture;
    // The chase view mostly sees the craft's back with the light elsewhere: a strong
    // ambient keeps it readable. Untextured parts take ambient in their own colour.
    m[MatHull].Ambient = Rgb(2.2, 2.2, 2.2);
    m[MatHull].Color = Rgb(0.95, 0.95, 0.95);
    m[MatHull].Specular = Rgb(0.3, 0.3, 0.3);
    m[MatHull].Shininess = 30;
    m[MatDark].Name = "Dark metal";
    m[MatDark].Color = Rgb(0.16, 0.16, 0.18);
    m[MatDark].Ambient = m[MatDark].Color * 2.2;
    m[MatDark].Specular = Rgb(0.5, 0.5, 0.5);
    m[MatDark].Shininess = 25;
    m[MatTrim].Name = "Red trim";
    m[MatTrim].Color = Rgb(0.85, 0.12, 0.08);
    m[MatTrim].Ambient = m[MatTrim].Color * 2.2;
    m[MatTrim].Specular = Rgb(0.4, 0.4, 0.4);
    m[MatTrim].Shininess = 20;
    m[MatCanopy].Name = "Canopy";
    m[MatCanopy].Color = Rgb(0.1, 0.16, 0.28);
    m[MatCanopy].Ambient = m[MatCanopy].Color * 2.2;
    m[MatCanopy].Specular = Rgb(1, 1, 1);
    m[MatCanopy].Shininess = 90;
    m[MatExhaust].Name = "Exhaust glow";
    m[MatExhaust].TextureFile = EngineTexture;
    m[MatExhaust].Ambient = Rgb(5, 5, 5); // glows whatever the light
    m[MatExhaust].Color = Rgb(1, 1, 1);
    m[MatExhaust].Specular = Rgb(0, 0, 0);
    m[MatExhaust].Shininess = 1;
    return m;
}

} // namespace

TW3dModel MakeCraftModel() {
    TMeshBuilder b(false);
    AddFuselage(b);
    AddCanopy(b);
    AddEngine(b);
    AddWings(b);
    b.Scale(FileUnitsPerDesignUnit);
    TW3dModel model;
    model.Materials = CraftMaterials();
    TW3dObject craft;
    craft.Name = "Defender";
    craft.Mesh = b.Mesh();
    model.Objects.push_back(std::move(craft));
    return model;
}
