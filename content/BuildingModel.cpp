// BuildingModel.cpp -- the base building "kelvaro.w3d": one mesh of triangles and the
// markers where flies rest and wander. Built in world units, written in file units.
#include "content/BuildingParts.h"
#include "content/Models.h"
#include "content/Textures.h"

namespace {

// Design units are world units; the file holds 1 / BuildingWorldPerFileUnit times that.
constexpr double FileUnitsPerWorldUnit = 1.0 / BuildingWorldPerFileUnit;

struct TMarker {
    const char* Name;
    TVec3 Position; // world units
};

// Where flies rest and wander, clear of every surface by more than a fly's bounce distance.
const TMarker Markers[] = {
    {"Marker vault ridge", {0, 14.6, 1.5}},
    {"Marker office roof", {11.5, 16.8, 12.5}},
    {"Marker control gallery", {-8.6, 14.6, -12}},
    {"Marker landing pad", {11, 7.7, -12}},
    {"Marker sky bridge", {-3, 11.3, 11}},
    {"Marker radar roof", {-10.8, 12.6, 13.2}},
    {"Marker office mast", {12.6, 21.4, 12.6}},
    {"Marker control mast", {-11.9, 22.8, -12}},
    {"Marker passage", {0, 4, 0}},
    {"Marker east air", {22, 9, 2}},
    {"Marker west air", {-23, 12, -2}},
    {"Marker north air", {-2, 18, -22}},
    {"Marker south air", {3, 6, 22}},
    {"Marker tank top", {-15, 7.0, 4.6}},
};

TW3dMaterial Material(const char* Name, const std::string& Texture, TColor Ambient, TColor Color,
                      TColor Specular, double Shininess) {
    TW3dMaterial m;
    m.Name = Name;
    m.TextureFile = Texture;
    m.Ambient = Ambient;
    m.Color = Color;
    m.Specular = Specular;
    m.Shininess = Shininess;
    return m;
}

std::vector<TW3dMaterial> BuildingMaterials() {
    // An ambient of 1.75 times the colour keeps the sides turned from the game's light at
    // about a third of their full brightness (the light model's ambient is 0.2). Textured
    // materials have a near-white colour, so their ambient is grey.
    const TColor shade = Rgb(1.75, 1.75, 1.75);
    std::vector<TW3dMaterial> m(BuildingMaterialCount);
    m[MatConcrete] =
        Material("Concrete", ConcreteTexture, shade, Rgb(0.9, 0.9, 0.9), Rgb(0.08, 0.08, 0.08), 8);
    m[MatPanels] = Material("Metal panels", PanelTexture, shade, Rgb(0.9, 0.9, 0.9),
                            Rgb(0.45, 0.45, 0.45), 24);
    m[MatWindows] = Material("Lit windows", WindowTexture, Rgb(3, 3, 3), Rgb(0.9, 0.9, 0.9),
                             Rgb(0.5, 0.5, 0.5), 40);
    m[MatHazard] = Material("Hazard stripes", HazardTexture, shade, Rgb(0.95, 0.95, 0.95),
                            Rgb(0.2, 0.2, 0.2), 16);
    m[MatDarkMetal] =
        Material("Dark metal", "", shade, Rgb(0.32, 0.34, 0.37), Rgb(0.6, 0.6, 0.6), 40);
    m[MatLamp] = Material("Lamp", "", Rgb(5, 5, 4.6), Rgb(1, 1, 0.95), Rgb(0, 0, 0), 1);
    m[MatBeacon] = Material("Beacon", "", Rgb(5, 0.6, 0.4), Rgb(1, 0.2, 0.1), Rgb(1, 1, 1), 60);
    m[MatGrating] =
        Material("Railing", GratingTexture, shade, Rgb(0.95, 0.95, 0.95), Rgb(0.3, 0.3, 0.3), 20);
    m[MatGrating].AlphaMode = 1; // black in the bitmap is see-through
    m[MatLattice] = Material("Steel lattice", LatticeTexture, shade, Rgb(0.95, 0.95, 0.95),
                             Rgb(0.4, 0.4, 0.4), 30);
    m[MatLattice].AlphaMode = 2;
    m[MatLattice].AlphaFile = LatticeAlphaTexture;
    m[MatGlass] = Material("Control room glass", GlassTexture, Rgb(2.5, 2.5, 2.5), Rgb(1, 1, 1),
                           Rgb(1, 1, 1), 80);
    m[MatGlass].AlphaMode = 1; // the PNG's own alpha
    return m;
}

} // namespace

TW3dModel MakeBuildingModel() {
    TMeshBuilder b(true);
    AddGround(b);
    AddHangar(b);
    AddControlTower(b);
    AddLandingPad(b);
    AddOfficeTower(b);
    AddRadarTower(b);
    AddTanks(b);
    b.Scale(FileUnitsPerWorldUnit);

    TW3dModel model;
    model.Materials = BuildingMaterials();
    TW3dObject mesh;
    mesh.Name = "Kelvaro base";
    mesh.Mesh = b.Mesh();
    model.Objects.push_back(std::move(mesh));
    for (const TMarker& m : Markers) {
        TW3dObject marker;
        marker.Name = m.Name;
        marker.Position = m.Position * FileUnitsPerWorldUnit;
        model.Objects.push_back(std::move(marker));
    }
    return model;
}
