// BenchBuilding.h -- the shipped base building as the game loads it, without GL: object 0
// scaled by 20, the marker objects after it turned into spawn points (last first) and
// deleted, the faces sorted as compiling the display list sorts them.
#pragma once
#include <memory>
#include <vector>

#include "util/Vectors.h"
#include "world/T3DWorld.h"

struct TBenchBuilding {
    std::unique_ptr<TWorld3D> World;
    std::vector<TVector3> SpawnPoints; // world units
};

// Reads ContentFolder() + "objects/kelvaro.w3d"; throws when it is missing or unreadable.
TBenchBuilding LoadBenchBuilding();

// Query points in world units around the building, from a fixed seed: half anywhere in
// its box grown by a tenth, half within one world unit of a point on a face, where the
// craft and the flies spend their time.
std::vector<TVector3> BuildingQueryPoints(const T3DObject& Building, int Count);
