// Building.cpp -- spawn points from the building's markers, and the base scan.
#include "game/Building.h"

#include "world/FaceQueries.h"
#include "world/T3DWorld.h"

namespace {

// The building is drawn and scanned at 20 times its file size; its markers with it.
constexpr double BuildingScale = 20;
constexpr float NoBuildingDistance = 100; // the scan's answer when nothing is nearer

} // namespace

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
    float nearest = NoBuildingDistance;
    if (!Game.BaseWorld || Game.BaseWorld->FObjects.empty()) return nearest;
    const T3DObject& building = Game.BaseWorld->FObjects[0];
    const TVector3 p = {P.x * ModelUnitsPerWorldUnit, P.y * ModelUnitsPerWorldUnit,
                        P.z * ModelUnitsPerWorldUnit};
    for (int j = 0; j < int(building.FFaceCount); ++j) {
        if (building.FFaces[size_t(j)].FCount < 3) continue;
        const TVector3 c = ClosestPointOnFace(building, j, p);
        const float d = VectorLength(float(c.x / double(ModelUnitsPerWorldUnit) - P.x),
                                     float(c.y / double(ModelUnitsPerWorldUnit) - P.y),
                                     float(c.z / double(ModelUnitsPerWorldUnit) - P.z));
        if (d < nearest) {
            nearest = d;
            Game.NearestPoint = c;
        }
    }
    return nearest;
}
