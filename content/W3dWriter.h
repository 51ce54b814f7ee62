// W3dWriter.h -- writes generated models as w3d text files, in the older layout (no
// version line, normals recomputed by the reader) or in layout 1 (normals and smoothing
// groups stored). Numbers are printed with fixed precision and a '.' decimal mark.
#pragma once
#include "content/ContentMath.h"
#include "content/MeshBuilder.h"

#include <string>
#include <vector>

struct TW3dMaterial {
    std::string Name;
    std::string TextureFile; // relative to the game's texture folder; empty: untextured
    std::string AlphaFile;   // relative to the texture folder; empty: none
    int AlphaMode = 0;       // the texture loader's alpha mode
    double Alpha = 1.0;      // at most 0.99 makes the game draw the material translucent
    double Shininess = 5.0;
    // The game's light model has a global ambient of 0.2, so an ambient colour of 5 lights
    // a surface fully on its own (glowing windows, engine exhaust, the sky).
    TColor Ambient{0, 0, 0};
    TColor Color{0.8, 0.8, 0.8};
    TColor Specular{0.3, 0.3, 0.3};
};

struct TW3dObject {
    std::string Name;
    TVec3 Position;                      // file units
    double RotY = 0, RotX = 0, RotZ = 0; // degrees
    TMesh Mesh;                          // file units; empty for a marker
};

struct TW3dModel {
    std::vector<TW3dObject> Objects;
    std::vector<TW3dMaterial> Materials;
};

// Layout 0 writes no version line; every smooth surface must then have its own vertices,
// since the reader smooths all faces that share a vertex. Throws std::runtime_error naming
// the file when it cannot be written or a count is beyond the format's limits.
void WriteW3d(const std::string& Path, const TW3dModel& Model, int Version);

// The text WriteW3d would write (lines end in CR LF).
std::string FormatW3d(const TW3dModel& Model, int Version);

// A real printed with at most Decimals decimals, trailing zeros dropped, no "-0".
std::string FormatReal(double V, int Decimals);
