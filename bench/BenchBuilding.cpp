// BenchBuilding.cpp -- loading the building for the collision and game benchmarks.
#include "bench/BenchBuilding.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "bench/BenchSupport.h"

namespace {

// The game's loading: the building's mesh is scaled up by 20, marker positions likewise.
constexpr float BuildingScale = 20;
// Divides both marker positions and mesh vertices into world units. BuildingQueryPoints applies no
// scale of its own, so it expects a building that LoadBenchBuilding has already scaled.
constexpr float FileUnitsPerWorldUnit = 100;

} // namespace

TBenchBuilding LoadBenchBuilding() {
    const std::string FileName = ContentFolder() + "objects/kelvaro.w3d";
    TBenchBuilding B;
    B.World = std::make_unique<TWorld3D>();
    B.World->ReadFromFile(FileName);
    // Checked first, because the scaling below reads object 0 unconditionally.
    if (B.World->FObjectCount < 1) throw std::runtime_error(FileName + " holds no object");
    B.World->FObjects[0].Scale(BuildingScale, BuildingScale, BuildingScale);
    // Runs from the last object down to 1, so a deletion never shifts a marker still to be
    // visited, and object 0, the building, stays. Marker refers into the list, so its position is
    // copied out before the delete. A marker at FX 50 gives 50 / 100 * 20 = 10 world units.
    for (int I = B.World->FObjectCount - 1; I >= 1; --I) {
        const T3DObject& Marker = B.World->FObjects[size_t(I)];
        B.SpawnPoints.push_back(MakeVector(Marker.FX / FileUnitsPerWorldUnit * BuildingScale,
                                           Marker.FY / FileUnitsPerWorldUnit * BuildingScale,
                                           Marker.FZ / FileUnitsPerWorldUnit * BuildingScale));
        B.World->DeleteObject(uint16_t(I));
    }
    B.World->SortFaces();
    return B;
}

std::vector<TVector3> BuildingQueryPoints(const T3DObject& Building, int Count) {
    // The bounds start inside out, so the first vertex sets both ends on each axis.
    float Lo[3] = {1e30f, 1e30f, 1e30f}, Hi[3] = {-1e30f, -1e30f, -1e30f};
    for (const TVertex& V : Building.FVertices) {
        const float C[3] = {V.FX, V.FY, V.FZ};
        for (int I = 0; I < 3; ++I) {
            Lo[I] = std::min(Lo[I], C[I] / FileUnitsPerWorldUnit);
            Hi[I] = std::max(Hi[I], C[I] / FileUnitsPerWorldUnit);
        }
    }
    // Only faces with three corners or more are kept, as the sampling below reads vertex indexes 0
    // to 2.
    std::vector<int> Faces;
    for (int J = 0; J < int(Building.FFaces.size()); ++J)
        if (Building.FFaces[size_t(J)].FCount >= 3) Faces.push_back(J);
    // Every draw below comes from this one generator, so adding or removing a draw changes all the
    // points after it.
    std::mt19937 Random(2024);
    auto Uniform = [&](float A, float B) {
        return std::uniform_real_distribution<float>(A, B)(Random);
    };
    std::vector<TVector3> Points;
    for (int K = 0; K < Count; ++K) {
        // Even K gives a box point and odd K a face point; without a usable face, all points come
        // from the box.
        if (K % 2 == 0 || Faces.empty()) {
            TVector3 P;
            float* C[3] = {&P.x, &P.y, &P.z};
            for (int I = 0; I < 3; ++I) {
                // The tenth is added at each end: an extent of 10 reaches 1 further both ways.
                const float Pad = (Hi[I] - Lo[I]) * 0.1f;
                *C[I] = Uniform(Lo[I] - Pad, Hi[I] + Pad);
            }
            Points.push_back(P);
            continue;
        }
        // Each listed face is equally likely whatever its area, and only the triangle of its first
        // three corners is sampled.
        const TFace& Face = Building.FFaces[size_t(Faces[size_t(Random() % Faces.size())])];
        const TVertex& A = Building.FVertices[Face.FVertexIndex[0]];
        const TVertex& B = Building.FVertices[Face.FVertexIndex[1]];
        const TVertex& C = Building.FVertices[Face.FVertexIndex[2]];
        float U = Uniform(0, 1), V = Uniform(0, 1);
        // Folds the far half of the parallelogram back into the triangle: U 0.8 and V 0.7 become
        // 0.2 and 0.3.
        if (U + V > 1) U = 1 - U, V = 1 - V;
        Points.push_back(MakeVector(
            (A.FX + U * (B.FX - A.FX) + V * (C.FX - A.FX)) / FileUnitsPerWorldUnit + Uniform(-1, 1),
            (A.FY + U * (B.FY - A.FY) + V * (C.FY - A.FY)) / FileUnitsPerWorldUnit + Uniform(-1, 1),
            (A.FZ + U * (B.FZ - A.FZ) + V * (C.FZ - A.FZ)) / FileUnitsPerWorldUnit +
                Uniform(-1, 1)));
    }
    return Points;
}
