// SkyModel.cpp -- the sky "taivas.w3d": a sphere seen from inside, 600 world units in radius
// (3000 file units at the game's 0.2 world units per file unit), well inside the far plane
// of 1000 from anywhere in the play area. Its image wraps once around it.
#include "content/Models.h"
#include "content/Textures.h"

namespace {

constexpr double SkyRadius = 3000.0; // file units
constexpr int SkySegments = 32;      // around
constexpr int SkyRings = 16;         // zenith to nadir

} // namespace

TW3dModel MakeSkyModel() {
    TMeshBuilder b(false);
    const int group = b.NewGroup();
    auto at = [](double S, double T) { return SkyDirection(S, T) * SkyRadius; };
    for (int j = 0; j < SkyRings; ++j) {
        double t0 = double(j) / SkyRings, t1 = double(j + 1) / SkyRings;
        for (int i = 0; i < SkySegments; ++i) {
            double s0 = double(i) / SkySegments, s1 = double(i + 1) / SkySegments;
            double sm = (s0 + s1) / 2;
            std::vector<TVec3> corners;
            std::vector<TUV> uv;
            if (j == 0) { // a triangle at the zenith
                corners = {at(sm, 0), at(s0, t1), at(s1, t1)};
                uv = {{sm, 0}, {s0, t1}, {s1, t1}};
            } else if (j == SkyRings - 1) { // and at the nadir
                corners = {at(s0, t0), at(sm, 1), at(s1, t0)};
                uv = {{s0, t0}, {sm, 1}, {s1, t0}};
            } else {
                corners = {at(s0, t0), at(s0, t1), at(s1, t1), at(s1, t0)};
                uv = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
            }
            // Seen from the centre: the faces point inwards.
            TVec3 centre = (corners[0] + corners[1] + corners[2]) * (1.0 / 3);
            b.AddPolygon(0, group, corners, uv, -centre);
        }
    }
    TW3dMaterial sky;
    sky.Name = "Sky";
    sky.TextureFile = SkyTexture;
    sky.Ambient = Rgb(5, 5, 5); // fully lit from any side: the image is the colour
    sky.Color = Rgb(1, 1, 1);
    sky.Specular = Rgb(0, 0, 0);
    sky.Shininess = 1;
    TW3dModel model;
    model.Materials.push_back(sky);
    TW3dObject dome;
    dome.Name = "Sky";
    dome.Mesh = b.Mesh();
    model.Objects.push_back(std::move(dome));
    return model;
}
