// Building.cpp -- the building's loading, spawn points from its markers, and the base
// scan.
#include "game/rules/Building.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "world/FaceIndex.h"
#include "world/T3DWorld.h"

namespace {

// The building is drawn and scanned at 20 times its file size; its markers with it.
constexpr double BuildingScale = 20;
constexpr float NoBuildingDistance = 100; // the scan's answer when nothing is nearer

} // namespace

void CheckModel(const TWorld3D& World, const std::string& FileName) {
    if (World.FObjectCount > 0) return;
    throw EFileError(FileExists(FileName) ? FileName + ": no object in this model"
                                          : FileName + " not found!");
}

void LoadBaseWorld(TGameState& Game, const std::string& FileName) {
    // The index points into the building it was built over: drop it before that goes.
    Game.BaseIndex.reset();
    Game.BaseWorld = std::make_unique<TWorld3D>();
    Game.BaseWorld->ReadFromFile(FileName);
    CheckModel(*Game.BaseWorld, FileName);
    const float scale = float(BuildingScale);
    Game.BaseWorld->FObjects[0].Scale(scale, scale, scale);
    TakeSpawnPoints(Game);
    MeasureBase(Game);
    Game.BaseWorld->SortFaces();
    IndexBaseWorld(Game);
}

void TakeSpawnPoints(TGameState& Game) {
    Game.SpawnPointCount = 0;
    if (!Game.BaseWorld) return;
    TWorld3D& world = *Game.BaseWorld;
    const int n = world.FObjectCount; // read once: deleting shortens the list
    for (int i = n - 1; i >= 1; --i) {
        const T3DObject& marker = world.FObjects[size_t(i)];
        if (Game.SpawnPointCount < SpawnPointSlots) {
            Game.SpawnPointCount += 1;
            Game.SpawnPoints[Game.SpawnPointCount - 1] = {
                float(marker.FX / double(ModelUnitsPerWorldUnit) * BuildingScale),
                float(marker.FY / double(ModelUnitsPerWorldUnit) * BuildingScale),
                float(marker.FZ / double(ModelUnitsPerWorldUnit) * BuildingScale)};
        }
        world.DeleteObject(uint16_t(i));
    }
}

float BaseScan(TGameState& Game, const TVector3& P) {
    if (!Game.BaseWorld || Game.BaseWorld->FObjects.empty()) return NoBuildingDistance;
    const T3DObject& building = Game.BaseWorld->FObjects[0];
    // The index gives the very answer of the scan over every face, sooner. One built
    // over another object (the building was replaced since) is not asked.
    const TNearestFace nearest = Game.BaseIndex && &Game.BaseIndex->Object() == &building
                                     ? Game.BaseIndex->Nearest(P)
                                     : ScanNearestFace(building, P);
    if (nearest.Found()) Game.NearestPoint = nearest.Point;
    return nearest.Distance;
}

void IndexBaseWorld(TGameState& Game) {
    Game.BaseIndex.reset();
    if (Game.BaseWorld && !Game.BaseWorld->FObjects.empty())
        Game.BaseIndex = std::make_unique<TFaceIndex>(Game.BaseWorld->FObjects[0]);
}

void MeasureBase(TGameState& Game) {
    Game.BaseCentre = {};
    Game.BaseHalfSize = {};
    if (!Game.BaseWorld || Game.BaseWorld->FObjects.empty()) return;
    const T3DObject& mesh = Game.BaseWorld->FObjects[0];
    if (mesh.FVertices.empty()) return;
    const TVertex& first = mesh.FVertices.front();
    float lo[3] = {first.FX, first.FY, first.FZ}, hi[3] = {first.FX, first.FY, first.FZ};
    for (const TVertex& v : mesh.FVertices) {
        const float p[3] = {v.FX, v.FY, v.FZ};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    const float origin[3] = {mesh.FX, mesh.FY, mesh.FZ};
    float centre[3], half[3];
    for (int i = 0; i < 3; ++i) {
        centre[i] = (origin[i] + (lo[i] + hi[i]) / 2) / ModelUnitsPerWorldUnit;
        half[i] = (hi[i] - lo[i]) / 2 / ModelUnitsPerWorldUnit;
    }
    Game.BaseCentre = {centre[0], centre[1], centre[2]};
    Game.BaseHalfSize = {half[0], half[1], half[2]};
}
