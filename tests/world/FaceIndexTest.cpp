// FaceIndexTest.cpp -- the face index against the exhaustive scan, bit for bit, over
// random meshes (thin, degenerate and duplicated faces, points on faces, far points) and
// over the shipped building as the game loads it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "world/FaceIndex.h"

namespace {

using TRandom = std::mt19937;

float Uniform(TRandom& Random, float Lo, float Hi) {
    return std::uniform_real_distribution<float>(Lo, Hi)(Random);
}

int Pick(TRandom& Random, int Count) {
    return std::uniform_int_distribution<int>(0, Count - 1)(Random);
}

void AddFace(T3DObject& Object, std::vector<uint16_t> Corners) {
    TFace Face;
    Face.SetCount(uint8_t(Corners.size()));
    Face.FVertexIndex = std::move(Corners);
    Object.FFaces.push_back(Face);
    Object.FFaceCount = uint16_t(Object.FFaces.size());
}

uint16_t AddVertex(T3DObject& Object, float X, float Y, float Z) {
    Object.FVertices.emplace_back(X, Y, Z);
    Object.FVertexCount = uint16_t(Object.FVertices.size());
    return uint16_t(Object.FVertexCount - 1);
}

TVector3 VertexOf(const T3DObject& Object, int Face, int Corner) {
    const TVertex& V = Object.FVertices[Object.FFaces[size_t(Face)].FVertexIndex[size_t(Corner)]];
    return MakeVector(V.FX, V.FY, V.FZ);
}

// A mesh of Count random triangles and polygons in a cube of Size file units, with the
// faces that make indexes go wrong mixed in: exactly and nearly collinear corners,
// repeated corners, faces of one or two corners, duplicates (ties), tiny and huge faces,
// and vertices on a grid of whole world units (points that hit them exactly).
T3DObject RandomMesh(TRandom& Random, int Count, float Size) {
    T3DObject Object;
    auto RandomVertex = [&] {
        return AddVertex(Object, Uniform(Random, -Size, Size), Uniform(Random, -Size, Size),
                         Uniform(Random, -Size, Size));
    };
    auto Near = [&](uint16_t V, float Spread) {
        const TVertex Base = Object.FVertices[V];
        return AddVertex(Object, Base.FX + Uniform(Random, -Spread, Spread),
                         Base.FY + Uniform(Random, -Spread, Spread),
                         Base.FZ + Uniform(Random, -Spread, Spread));
    };
    for (int K = 0; K < Count; ++K) {
        const uint16_t A = RandomVertex();
        switch (Pick(Random, 12)) {
        case 0: { // collinear, exactly on a line through A
            const TVertex Va = Object.FVertices[A];
            const float S = Uniform(Random, -2, 2);
            const uint16_t B = AddVertex(Object, Va.FX + 64, Va.FY + 32, Va.FZ);
            const uint16_t C = AddVertex(Object, Va.FX + 64 * S, Va.FY + 32 * S, Va.FZ);
            AddFace(Object, {A, B, C});
            break;
        }
        case 1: { // nearly collinear: a sliver of any thinness
            const TVertex Va = Object.FVertices[A];
            const float Len = Uniform(Random, 10, Size);
            const float Off = Len * std::pow(10.0f, Uniform(Random, -9, -1));
            const uint16_t B = AddVertex(Object, Va.FX + Len, Va.FY, Va.FZ + Len / 3);
            const uint16_t C =
                AddVertex(Object, Va.FX + Len * Uniform(Random, -1, 2), Va.FY + Off, Va.FZ);
            AddFace(Object, {A, B, C});
            break;
        }
        case 2: // repeated corner
            AddFace(Object, {A, A, RandomVertex()});
            break;
        case 3: // no surface at all
            AddFace(Object, Pick(Random, 2) ? std::vector<uint16_t>{A, RandomVertex()}
                                            : std::vector<uint16_t>{A});
            break;
        case 4: // a duplicate of an earlier face: equal distances, the earlier must win
            if (!Object.FFaces.empty())
                Object.FFaces.push_back(
                    Object.FFaces[size_t(Pick(Random, int(Object.FFaces.size())))]),
                    Object.FFaceCount = uint16_t(Object.FFaces.size());
            break;
        case 5: // tiny
            AddFace(Object, {A, Near(A, 0.01f), Near(A, 0.01f)});
            break;
        case 6: // quad or pentagon: only corners 0, 1, 2 count
            AddFace(Object, {A, Near(A, Size / 4), Near(A, Size / 4), Near(A, Size / 4),
                             Near(A, Size / 4)});
            break;
        case 7: { // on the grid of whole world units (100 file units)
            auto G = [&] { return 100.0f * float(Pick(Random, 9) - 4); };
            AddFace(Object, {AddVertex(Object, G(), G(), G()), AddVertex(Object, G(), G(), G()),
                             AddVertex(Object, G(), G(), G())});
            break;
        }
        case 8: // farther than the reach from most points
            AddFace(Object, {AddVertex(Object, 30000, 0, 0), Near(A, Size), RandomVertex()});
            break;
        default:
            AddFace(Object, {A, Near(A, Size / 3), Near(A, Size / 3)});
        }
    }
    return Object;
}

// World-unit query points around an object: on faces and corners, near them, anywhere
// in and around its box, and far away.
std::vector<TVector3> QueryPoints(TRandom& Random, const T3DObject& Object, int Count) {
    float Lo[3] = {INFINITY, INFINITY, INFINITY}, Hi[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (const TVertex& V : Object.FVertices) {
        const float C[3] = {V.FX, V.FY, V.FZ};
        for (int I = 0; I < 3; ++I) {
            Lo[I] = std::min(Lo[I], C[I] / 100);
            Hi[I] = std::max(Hi[I], C[I] / 100);
        }
    }
    std::vector<int> Faces;
    for (int J = 0; J < int(Object.FFaces.size()); ++J)
        if (Object.FFaces[size_t(J)].FCount >= 3) Faces.push_back(J);
    std::vector<TVector3> Points;
    for (int K = 0; K < Count; ++K) {
        const int Face = Faces[size_t(Pick(Random, int(Faces.size())))];
        const TVector3 A = VertexOf(Object, Face, 0), B = VertexOf(Object, Face, 1),
                       C = VertexOf(Object, Face, 2);
        float U = Uniform(Random, 0, 1), V = Uniform(Random, 0, 1);
        if (U + V > 1) U = 1 - U, V = 1 - V;
        const TVector3 OnFace = MakeVector((A.x + U * (B.x - A.x) + V * (C.x - A.x)) / 100,
                                           (A.y + U * (B.y - A.y) + V * (C.y - A.y)) / 100,
                                           (A.z + U * (B.z - A.z) + V * (C.z - A.z)) / 100);
        const float Spread = std::pow(10.0f, Uniform(Random, -6, 0));
        switch (K % 6) {
        case 0:
            Points.push_back(OnFace);
            break;
        case 1:
            Points.push_back(MakeVector(A.x / 100, A.y / 100, A.z / 100));
            break;
        case 2:
            Points.push_back(MakeVector(OnFace.x + Uniform(Random, -Spread, Spread),
                                        OnFace.y + Uniform(Random, -Spread, Spread),
                                        OnFace.z + Uniform(Random, -Spread, Spread)));
            break;
        case 3:
        case 4: {
            TVector3 P;
            float* C[3] = {&P.x, &P.y, &P.z};
            for (int I = 0; I < 3; ++I) {
                const float Pad = (Hi[I] - Lo[I]) * 0.2f + 1;
                *C[I] = Uniform(Random, Lo[I] - Pad, Hi[I] + Pad);
            }
            Points.push_back(P);
            break;
        }
        default: // far: some within the reach of the box, some beyond it
            Points.push_back(MakeVector(Hi[0] + Uniform(Random, 0, 300), Uniform(Random, -200, 200),
                                        Lo[2] - Uniform(Random, 0, 300)));
        }
    }
    return Points;
}

bool SameBits(float A, float B) {
    return std::memcmp(&A, &B, sizeof A) == 0;
}

// The index's answer must be the scan's, bit for bit; and no face may come nearer than
// the bound the index assumed for it.
void ExpectSameAnswers(const T3DObject& Object, const std::vector<TVector3>& Points,
                       bool CheckBounds) {
    const TFaceIndex Index(Object);
    int Mismatches = 0, BoundFaults = 0;
    for (const TVector3& P : Points) {
        const TNearestFace Want = ScanNearestFace(Object, P);
        const TNearestFace Got = Index.Nearest(P);
        const bool Same = Want.Face == Got.Face && SameBits(Want.Distance, Got.Distance) &&
                          SameBits(Want.Point.x, Got.Point.x) &&
                          SameBits(Want.Point.y, Got.Point.y) &&
                          SameBits(Want.Point.z, Got.Point.z);
        if (!Same && ++Mismatches <= 5)
            ADD_FAILURE() << "at (" << P.x << ", " << P.y << ", " << P.z << "): scan face "
                          << Want.Face << " at " << Want.Distance << ", index face " << Got.Face
                          << " at " << Got.Distance;
        if (!CheckBounds) continue;
        const TVector3 FileP = ToFileUnits(P);
        for (int J = 0; J < int(Object.FFaces.size()); ++J) {
            if (Object.FFaces[size_t(J)].FCount < 3) continue;
            TVector3 C;
            const float D = FaceDistance(Object, J, P, FileP, C);
            const double Bound = Index.FaceBound(J, P);
            if (!(Bound <= D) && !std::isnan(D) && ++BoundFaults <= 5)
                ADD_FAILURE() << "face " << J << " at " << D << " below its bound " << Bound;
        }
    }
    EXPECT_EQ(Mismatches, 0) << "of " << Points.size() << " points";
    EXPECT_EQ(BoundFaults, 0);
}

TEST(FaceIndex, RandomMeshesGiveTheScansAnswer) {
    struct TCase {
        unsigned Seed;
        int Faces;
        float Size; // file units
    };
    const TCase Cases[] = {{1, 40, 200}, {2, 300, 2000}, {3, 300, 20000}, {4, 1500, 5000}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE("seed " + std::to_string(Case.Seed));
        TRandom Random(Case.Seed);
        const T3DObject Object = RandomMesh(Random, Case.Faces, Case.Size);
        ExpectSameAnswers(Object, QueryPoints(Random, Object, 400), Case.Faces <= 300);
    }
}

TEST(FaceIndex, TiesGoToTheFirstFaceInListOrder) {
    // Three copies of one triangle and a fourth through the same plane: the scan keeps
    // face 1 (face 0 has two corners); the index must too, whatever order it visits.
    T3DObject Object;
    const uint16_t A = AddVertex(Object, 0, 0, 0), B = AddVertex(Object, 100, 0, 0),
                   C = AddVertex(Object, 0, 100, 0), D = AddVertex(Object, 100, 100, 0);
    AddFace(Object, {A, B});
    for (int K = 0; K < 3; ++K)
        AddFace(Object, {A, B, C});
    AddFace(Object, {B, D, C});
    for (int K = 0; K < 40; ++K) // enough faces elsewhere to give the index some depth
        AddFace(Object, {AddVertex(Object, 5000.0f + 100 * K, 0, 0),
                         AddVertex(Object, 5050.0f + 100 * K, 0, 0),
                         AddVertex(Object, 5000.0f + 100 * K, 50, 0)});
    const TFaceIndex Index(Object);
    for (const TVector3 P : {MakeVector(0.25f, 0.25f, 0.5f), MakeVector(0.5f, 0.5f, 2)}) {
        EXPECT_EQ(ScanNearestFace(Object, P).Face, 1);
        EXPECT_EQ(Index.Nearest(P).Face, 1);
    }
}

TEST(FaceIndex, NothingWithinTheReachIsNotFound) {
    TRandom Random(7);
    T3DObject Object; // within 5 world units of the origin
    for (int K = 0; K < 50; ++K) {
        auto V = [&] {
            return AddVertex(Object, Uniform(Random, -500, 500), Uniform(Random, -500, 500),
                             Uniform(Random, -500, 500));
        };
        AddFace(Object, {V(), V(), V()});
    }
    const TFaceIndex Index(Object);
    for (const TVector3 P :
         {MakeVector(200, 0, 0), MakeVector(0, -150, 90), MakeVector(1e30f, 0, 0),
          MakeVector(INFINITY, 0, 0), MakeVector(NAN, 0, 0)}) {
        const TNearestFace Got = Index.Nearest(P);
        EXPECT_FALSE(Got.Found());
        EXPECT_FALSE(ScanNearestFace(Object, P).Found());
        EXPECT_EQ(Got.Distance, NearestFaceReach);
    }
    // No faces, or none with three corners: nothing to find either.
    T3DObject Empty;
    AddFace(Empty, {AddVertex(Empty, 0, 0, 0), AddVertex(Empty, 1, 0, 0)});
    EXPECT_FALSE(TFaceIndex(Empty).Nearest(MakeVector(0, 0, 0)).Found());
    EXPECT_FALSE(TFaceIndex(T3DObject()).Nearest(MakeVector(0, 0, 0)).Found());
}

TEST(FaceIndex, FacesBeyondSingleRangeAreTestedOnEveryQuery) {
    T3DObject Object;
    const float Huge = 3e38f;
    AddFace(Object, {AddVertex(Object, -Huge, 0, 0), AddVertex(Object, Huge, 0, 0),
                     AddVertex(Object, 0, 0, Huge)});
    AddFace(Object, {AddVertex(Object, 0, 0, 0), AddVertex(Object, INFINITY, 0, 0),
                     AddVertex(Object, 0, 100, 0)});
    AddFace(Object, {AddVertex(Object, 0, 0, 0), AddVertex(Object, 100, 0, 0),
                     AddVertex(Object, 0, 100, 0)});
    const TFaceIndex Index(Object);
    EXPECT_EQ(Index.AlwaysTestedCount(), 2);
    ExpectSameAnswers(
        Object, {MakeVector(0.1f, 0.5f, 0.2f), MakeVector(0.1f, -1, 0), MakeVector(3, 4, 5)}, true);
}

// The building as the game loads it: object 0 scaled by 20, the marker objects deleted,
// the faces sorted as compiling the display list sorts them.
TEST(FaceIndex, ShippedBuildingGivesTheScansAnswer) {
    const std::string FileName = std::string(KELVARO_BIN_DIR) + "/objects/kelvaro.w3d";
    ASSERT_TRUE(FileExists(FileName)) << FileName << " is missing: build the content first";
    TWorld3D World;
    World.ReadFromFile(FileName);
    ASSERT_GE(World.FObjectCount, 1) << FileName;
    World.FObjects[0].Scale(20, 20, 20);
    for (int I = World.FObjectCount - 1; I >= 1; --I)
        World.DeleteObject(uint16_t(I));
    World.SortFaces();
    TRandom Random(11);
    ExpectSameAnswers(World.FObjects[0], QueryPoints(Random, World.FObjects[0], 2000), false);
}

} // namespace
