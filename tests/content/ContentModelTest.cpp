// ContentModelTest.cpp -- the generated models read with the game's own reader, and the
// things the game relies on in them: markers, a start position in free air, a building
// of triangles, the craft's nose along +z, the fly's head along -z with wings that fit
// alike in every frame, and a sky that faces inwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "content/GeneratedContent.h"
#include "world/FaceQueries.h"

namespace {

// The game scales the building's mesh by 20 and draws at 1/100: 0.2 world units a file unit.
constexpr float BuildingScale = 20.0f;
constexpr float FileToWorld = 1.0f / 100.0f;
const TVector3 StartPosition = MakeVector(10, 26, -6); // world units
constexpr float StartClearance = 0.5f;                 // world units
// A fly bounces 0.09 from the building and is 0.2 long: markers keep more than that.
constexpr float MarkerClearance = 0.2f;

TVector3 Sub(const TVector3& A, const TVector3& B) {
    return MakeVector(A.x - B.x, A.y - B.y, A.z - B.z);
}
TVector3 Cross(const TVector3& A, const TVector3& B) {
    return MakeVector(A.y * B.z - A.z * B.y, A.z * B.x - A.x * B.z, A.x * B.y - A.y * B.x);
}
TVector3 Vertex(const T3DObject& O, const TFace& F, int Corner) {
    const TVertex& v = O.FVertices[F.FVertexIndex[Corner]];
    return MakeVector(v.FX, v.FY, v.FZ);
}
TVector3 Centroid(const T3DObject& O, const TFace& F) {
    TVector3 c{};
    for (int k = 0; k < F.FCount; ++k) {
        TVector3 v = Vertex(O, F, k);
        c = MakeVector(c.x + v.x / F.FCount, c.y + v.y / F.FCount, c.z + v.z / F.FCount);
    }
    return c;
}

// The building as the game keeps it: object 0 scaled by 20, markers in world units.
struct TBuilding {
    std::unique_ptr<TWorld3D> World = ReadModel("kelvaro.w3d");
    std::vector<TVector3> Markers;
    TBuilding() {
        for (int i = 1; i < World->FObjectCount; ++i) {
            const T3DObject& m = World->FObjects[i];
            Markers.push_back(MakeVector(m.FX / 100 * 20, m.FY / 100 * 20, m.FZ / 100 * 20));
        }
        World->FObjects[0].Scale(BuildingScale, BuildingScale, BuildingScale);
    }
    const T3DObject& Mesh() const { return World->FObjects[0]; }

    // The game's base scan: the distance from P (world units) to the nearest face.
    float Distance(const TVector3& P) const {
        float nearest = 1e30f;
        const TVector3 scaled = MakeVector(P.x * 100, P.y * 100, P.z * 100);
        for (int j = 0; j < Mesh().FFaceCount; ++j) {
            TVector3 c = ClosestPointOnFace(Mesh(), j, scaled);
            nearest =
                std::min(nearest, VectorLength(c.x * FileToWorld - P.x, c.y * FileToWorld - P.y,
                                               c.z * FileToWorld - P.z));
        }
        return nearest;
    }

    // Outside when a ray from P along one of the six axes meets no face at all.
    bool InOpenAir(const TVector3& P) const {
        const TVector3 origin = MakeVector(P.x * 100, P.y * 100, P.z * 100);
        const std::array<TVector3, 6> axes = {MakeVector(1, 0, 0), MakeVector(-1, 0, 0),
                                              MakeVector(0, 1, 0), MakeVector(0, -1, 0),
                                              MakeVector(0, 0, 1), MakeVector(0, 0, -1)};
        for (const TVector3& d : axes) {
            bool hit = false;
            for (const TFace& f : Mesh().FFaces)
                for (int k = 1; k + 1 < f.FCount && !hit; ++k)
                    hit = RayHitsTriangle(origin, d, Vertex(Mesh(), f, 0), Vertex(Mesh(), f, k),
                                          Vertex(Mesh(), f, k + 1));
            if (!hit) return true;
        }
        return false;
    }

    static bool RayHitsTriangle(const TVector3& O, const TVector3& D, const TVector3& A,
                                const TVector3& B, const TVector3& C) {
        TVector3 e1 = Sub(B, A), e2 = Sub(C, A), p = Cross(D, e2);
        float det = DotProduct(e1, p);
        if (std::fabs(det) < 1e-9f) return false;
        TVector3 s = Sub(O, A);
        float u = DotProduct(s, p) / det;
        if (u < 0 || u > 1) return false;
        TVector3 q = Cross(s, e1);
        float v = DotProduct(D, q) / det;
        if (v < 0 || u + v > 1) return false;
        return DotProduct(e2, q) / det > 0;
    }
};

TEST(GeneratedModels, EveryModelReadsWithIndicesInRange) {
    for (const char* name : GameModels) {
        SCOPED_TRACE(name);
        std::unique_ptr<TWorld3D> world;
        ASSERT_NO_THROW(world = ReadModel(name));
        ASSERT_GE(world->FObjectCount, 1);
        EXPECT_GT(world->FObjects[0].FFaceCount, 0);
        for (const T3DObject& o : world->FObjects)
            for (const TFace& f : o.FFaces) {
                ASSERT_GE(f.FCount, 3);
                EXPECT_LT(f.FMaterial, world->FMaterialCount);
                for (int k = 0; k < f.FCount; ++k) {
                    ASSERT_LT(f.FVertexIndex[k], o.FVertexCount);
                    ASSERT_LT(f.FNormalIndex[k], o.FNormalCount);
                }
            }
    }
}

TEST(GeneratedModels, BothLayoutsShip) {
    auto firstLine = [](const std::string& name) {
        std::string bytes = ReadBytes(ModelPath(name));
        return bytes.substr(0, bytes.find("\r\n"));
    };
    EXPECT_EQ(firstLine("kelvaro.w3d"), "Version:1");
    EXPECT_EQ(firstLine("Defender.w3d").find("Version:"), std::string::npos);
}

TEST(GeneratedBuilding, HasEightToSixteenMarkersWithoutGeometry) {
    TBuilding b;
    EXPECT_GE(b.Markers.size(), 8u);
    EXPECT_LE(b.Markers.size(), 16u);
    for (int i = 1; i < b.World->FObjectCount; ++i) {
        EXPECT_EQ(b.World->FObjects[i].FVertexCount, 0);
        EXPECT_EQ(b.World->FObjects[i].FFaceCount, 0);
    }
}

TEST(GeneratedBuilding, IsTrianglesOnlyWithinTheFaceBudget) {
    // The collision scan tests each face by its first three corners only, so anything
    // but triangles would leave holes in the walls.
    TBuilding b;
    EXPECT_GE(b.Mesh().FFaceCount, 1000);
    EXPECT_LE(b.Mesh().FFaceCount, 3000);
    for (const TFace& f : b.Mesh().FFaces)
        EXPECT_EQ(f.FCount, 3);
}

TEST(GeneratedBuilding, StandsOnTheOriginAtItsPlannedSize) {
    TBuilding b;
    TVector3 lo = MakeVector(1e9f, 1e9f, 1e9f), hi = MakeVector(-1e9f, -1e9f, -1e9f);
    for (const TVertex& v : b.Mesh().FVertices) {
        lo = MakeVector(std::min(lo.x, v.FX), std::min(lo.y, v.FY), std::min(lo.z, v.FZ));
        hi = MakeVector(std::max(hi.x, v.FX), std::max(hi.y, v.FY), std::max(hi.z, v.FZ));
    }
    EXPECT_NEAR(lo.y * FileToWorld, 0, 1e-3); // its foot at y = 0
    for (float extent : {hi.x - lo.x, hi.z - lo.z}) {
        EXPECT_GT(extent * FileToWorld, 30);
        EXPECT_LT(extent * FileToWorld, 45);
    }
    EXPECT_GT(hi.y * FileToWorld, 15);
    EXPECT_LT(hi.y * FileToWorld, StartPosition.y); // masts stay below the start height
    EXPECT_NEAR((lo.x + hi.x) / 2 * FileToWorld, 0, 2);
    EXPECT_NEAR((lo.z + hi.z) / 2 * FileToWorld, 0, 2);
}

TEST(GeneratedBuilding, StartPositionIsInFreeAir) {
    TBuilding b;
    EXPECT_GE(b.Distance(StartPosition), StartClearance);
    EXPECT_TRUE(b.InOpenAir(StartPosition));
}

TEST(GeneratedBuilding, MarkersAreInFreeAir) {
    TBuilding b;
    for (size_t i = 0; i < b.Markers.size(); ++i) {
        SCOPED_TRACE(b.World->FObjects[i + 1].FName);
        EXPECT_GE(b.Distance(b.Markers[i]), MarkerClearance);
        EXPECT_TRUE(b.InOpenAir(b.Markers[i]));
    }
}

TEST(GeneratedBuilding, MaterialsUseEveryFormatAndAlphaMode) {
    TBuilding b;
    std::set<std::string> formats;
    std::set<int> modes;
    for (const TMaterial& m : b.World->FMaterials) {
        if (m.FTextureFile.empty()) continue;
        formats.insert(m.FTextureFile.substr(m.FTextureFile.rfind('.')));
        modes.insert(m.FAlphaMode);
    }
    EXPECT_EQ(formats, (std::set<std::string>{".bmp", ".jpg", ".png"}));
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2}));
}

// Mean position of the faces of the material called Name.
TVector3 MaterialCentre(const TWorld3D& W, const std::string& Name, TVector3* Normal = nullptr) {
    TVector3 sum{}, normals{};
    int count = 0;
    const T3DObject& o = W.FObjects[0];
    for (uint16_t j = 0; j < o.FFaceCount; ++j) {
        const TFace& f = o.FFaces[j];
        if (W.FMaterials[f.FMaterial].FName != Name) continue;
        TVector3 c = Centroid(o, f), n{};
        o.FaceNormal(j, n);
        sum = MakeVector(sum.x + c.x, sum.y + c.y, sum.z + c.z);
        normals = MakeVector(normals.x + n.x, normals.y + n.y, normals.z + n.z);
        ++count;
    }
    EXPECT_GT(count, 0) << Name;
    if (Normal) {
        *Normal = normals;
        Normalize(*Normal);
    }
    return count ? MakeVector(sum.x / count, sum.y / count, sum.z / count) : sum;
}

TEST(GeneratedCraft, NoseAlongZAndUpAlongY) {
    auto craft = ReadModel("Defender.w3d");
    T3DObject& o = craft->FObjects[0];
    o.FitToSize(10);
    TVector3 canopy = MaterialCentre(*craft, "Canopy");
    EXPECT_GT(canopy.z, 0); // the cockpit sits forward of the middle
    EXPECT_GT(canopy.y, 0); // and on top
    TVector3 exhaustNormal{};
    TVector3 exhaust = MaterialCentre(*craft, "Exhaust glow", &exhaustNormal);
    EXPECT_LT(exhaust.z, -4);           // at the very back (the craft spans -5..5)
    EXPECT_LT(exhaustNormal.z, -0.99f); // glowing backwards, towards the chase view
}

TEST(GeneratedFlies, ThreeFramesFitAlikeWithHeadAlongMinusZ) {
    std::vector<std::array<float, 6>> boxes;
    for (const char* name : {"Fly1.w3d", "Fly2.w3d", "Fly3.w3d"}) {
        SCOPED_TRACE(name);
        auto fly = ReadModel(name);
        T3DObject& o = fly->FObjects[0];
        o.FitToSize(20);
        std::array<float, 6> box = {1e9f, 1e9f, 1e9f, -1e9f, -1e9f, -1e9f};
        for (const TVertex& v : o.FVertices) {
            box[0] = std::min(box[0], v.FX), box[3] = std::max(box[3], v.FX);
            box[1] = std::min(box[1], v.FY), box[4] = std::max(box[4], v.FY);
            box[2] = std::min(box[2], v.FZ), box[5] = std::max(box[5], v.FZ);
        }
        boxes.push_back(box);
        EXPECT_LT(MaterialCentre(*fly, "Compound eye").z, -5); // eyes at the -z end
        EXPECT_GT(MaterialCentre(*fly, "Wings").y, 0);         // wings on its back
        const TMaterial& wings = fly->FMaterials.back();
        EXPECT_EQ(wings.FName, "Wings"); // drawn last, over the body
        EXPECT_LE(double(wings.FAlpha), 0.99);
    }
    // The body's length sets the size in every frame, so the wing beat does not make the
    // fly shrink and grow.
    for (const auto& box : boxes) {
        EXPECT_NEAR(box[5] - box[2], 20, 1e-3);
        EXPECT_NEAR(box[2], boxes[0][2], 1e-3);
        EXPECT_NEAR(box[5], boxes[0][5], 1e-3);
    }
}

// The game draws small flies from coarser copies of each frame: the same materials, the
// same wings (the beat) and the same size, with about 200 and about 60 faces.
TEST(GeneratedFlies, LevelsOfDetailKeepMaterialsWingsAndSize) {
    const struct {
        int Level;
        int MinFaces, MaxFaces;
    } levels[] = {{1, 180, 230}, {2, 50, 90}};
    for (int frame = 1; frame <= 3; ++frame) {
        const std::string name = "Fly" + std::to_string(frame);
        auto full = ReadModel(name + ".w3d");
        const T3DObject& f = full->FObjects[0];
        for (const auto& level : levels) {
            SCOPED_TRACE(name + " level " + std::to_string(level.Level));
            auto detail = ReadModel(name + ".lod" + std::to_string(level.Level) + ".w3d");
            ASSERT_EQ(detail->FObjectCount, 1);
            const T3DObject& d = detail->FObjects[0];
            EXPECT_GE(d.FFaceCount, level.MinFaces);
            EXPECT_LE(d.FFaceCount, level.MaxFaces);
            ASSERT_EQ(detail->FMaterialCount, full->FMaterialCount);
            for (int m = 0; m < full->FMaterialCount; ++m) {
                EXPECT_EQ(detail->FMaterials[m].FName, full->FMaterials[m].FName);
                EXPECT_EQ(detail->FMaterials[m].FTextureFile, full->FMaterials[m].FTextureFile);
                EXPECT_EQ(detail->FMaterials[m].FAlpha, full->FMaterials[m].FAlpha);
            }
            // Every material is still drawn, the wings corner for corner as in the frame.
            std::set<int> used;
            std::vector<std::vector<float>> wings[2];
            for (int which = 0; which < 2; ++which) {
                const T3DObject& o = which == 0 ? f : d;
                const TWorld3D& w = which == 0 ? *full : *detail;
                for (const TFace& face : o.FFaces) {
                    if (which == 1) used.insert(face.FMaterial);
                    if (w.FMaterials[face.FMaterial].FName != "Wings") continue;
                    std::vector<float> corners;
                    for (int c = 0; c < face.FCount; ++c) {
                        const TVector3 v = Vertex(o, face, c);
                        corners.insert(corners.end(), {v.x, v.y, v.z});
                    }
                    wings[which].push_back(corners);
                }
            }
            EXPECT_EQ(int(used.size()), full->FMaterialCount);
            EXPECT_EQ(wings[1], wings[0]);
            // Coarser rounding may only pull the outline in a little: the game scales a
            // level by its full frame's fitting, so the size stays the frame's.
            EXPECT_NEAR(d.FRadius, f.FRadius, f.FRadius * 0.02f);
        }
    }
}

TEST(GeneratedSky, FacesInwardsInsideTheFarPlane) {
    auto sky = ReadModel("taivas.w3d");
    const T3DObject& o = sky->FObjects[0];
    // Drawn at 20 / 100 world units per file unit, in a 1000-unit far plane.
    float radius = o.FRadius * 20 / 100;
    EXPECT_GT(radius, 300);
    EXPECT_LT(radius, 800);
    for (uint16_t j = 0; j < o.FFaceCount; ++j) {
        TVector3 n{};
        o.FaceNormal(j, n);
        TVector3 c = Centroid(o, o.FFaces[j]);
        Normalize(c);
        ASSERT_LT(DotProduct(n, c), -0.9f) << "face " << j;
    }
}

} // namespace
