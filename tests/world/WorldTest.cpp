// WorldTest.cpp -- the model world's operations: object deletion, face order, normals,
// scaling and fitting, and how drawing groups faces into primitives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "world/T3DWorld.h"
#include "world/WorldDraw.h"

namespace {

// Corners are indices into the object's vertices. The defaults put a face on material 0 in
// smoothing group 0, so faces built without further arguments smooth into each other wherever they
// share a vertex. SetCount runs before the corner list is filled in, and the count goes through
// uint8_t, so a list must stay within 255 corners.
TFace MakeFace(std::vector<uint16_t> Corners, uint8_t Material = 0, int16_t Group = 0) {
    TFace Face;
    Face.SetCount(uint8_t(Corners.size()));
    Face.FVertexIndex = Corners;
    Face.FMaterial = Material;
    Face.FSmoothGroup = Group;
    return Face;
}

// The lists and their counts are separate fields, so both are set here and must agree.
// RecalcNormals comes last because it needs the vertices and faces in place.
T3DObject MakeObject(const std::vector<TVertex>& Vertices, const std::vector<TFace>& Faces) {
    T3DObject Object;
    Object.FVertices = Vertices;
    Object.FVertexCount = uint16_t(Vertices.size());
    Object.FFaces = Faces;
    Object.FFaceCount = uint16_t(Faces.size());
    Object.RecalcNormals(); // every corner gets a valid normal index
    return Object;
}

// The objects carry only a name, with no vertices or faces, which is enough to follow where each
// one goes. The world keeps the one material it was created with.
TWorld3D WorldOf(const std::vector<std::string>& Names) {
    TWorld3D World;
    for (const std::string& Name : Names) {
        World.FObjects.emplace_back();
        World.FObjects.back().FName = Name;
    }
    World.FObjectCount = uint16_t(Names.size());
    return World;
}

// Walks the list itself and not FObjectCount, so a test has to check the count separately.
std::vector<std::string> Names(const TWorld3D& World) {
    std::vector<std::string> Result;
    for (const T3DObject& Object : World.FObjects)
        Result.push_back(Object.FName);
    return Result;
}

struct TDeleteCase {
    int Index;
    std::vector<std::string> Left;
};

// With D last of four, deleting index 1 gives A D C: D fills the gap and C keeps its place.
// Deleting index 3 removes D itself and moves nothing. Indices 4 and 65535 lie past the end and
// change nothing.
TEST(World, DeleteObjectMovesTheLastObjectIntoTheGap) {
    const TDeleteCase Cases[] = {
        {1, {"A", "D", "C"}},      {0, {"D", "B", "C"}},          {3, {"A", "B", "C"}},
        {4, {"A", "B", "C", "D"}}, {65535, {"A", "B", "C", "D"}},
    };
    for (const TDeleteCase& Case : Cases) {
        TWorld3D World = WorldOf({"A", "B", "C", "D"});
        World.DeleteObject(uint16_t(Case.Index));
        EXPECT_EQ(Names(World), Case.Left) << "index " << Case.Index;
        EXPECT_EQ(World.FObjectCount, Case.Left.size());
    }
}

// The one remaining material tells the two ways apart by its name: "Default" in a new world, "New
// material" after Clear.
TEST(World, CreateAndClearLeaveOneMaterial) {
    TWorld3D World = WorldOf({"A"});
    ASSERT_EQ(World.FMaterialCount, 1);
    EXPECT_EQ(World.FMaterials[0].FName, "Default");
    EXPECT_FALSE(TextureFolder.empty());
    // A second material, so that the single one found after Clear is not simply the one that was
    // there.
    World.FMaterials.emplace_back();
    World.FMaterialCount = 2;
    World.Clear();
    EXPECT_EQ(World.FObjectCount, 0);
    ASSERT_EQ(World.FMaterials.size(), 1u);
    EXPECT_EQ(World.FMaterialCount, 1);
    EXPECT_EQ(World.FMaterials[0].FName, "New material");
}

TEST(World, ObjectClearKeepsNameAndRadius) {
    T3DObject Object = MakeObject({{0, 0, 0}, {30, 40, 0}, {0, 10, 0}}, {MakeFace({0, 1, 2})});
    Object.FName = "Keep";
    Object.FX = 5;
    // The farthest vertex is (30, 40, 0), at distance 50. The radius has to be worked out before
    // Clear, which drops the vertices but keeps this value.
    Object.CalcRadius();
    Object.Clear();
    EXPECT_EQ(Object.FName, "Keep");
    EXPECT_EQ(Object.FRadius, 50);
    EXPECT_EQ(Object.FX, 0);
    EXPECT_EQ(Object.FFaceCount + Object.FVertexCount + Object.FNormalCount, 0);
    EXPECT_TRUE(Object.FFaces.empty() && Object.FVertices.empty() && Object.FNormals.empty());
}

// Faces are told apart by their smoothing group.
std::vector<int> SortedTags(std::vector<TFace> Faces) {
    T3DObject Object;
    Object.FFaces = std::move(Faces);
    // Counted from the object's own list, since Faces has been moved from by now.
    Object.FFaceCount = uint16_t(Object.FFaces.size());
    Object.SortFaces();
    std::vector<int> Tags;
    for (const TFace& Face : Object.FFaces)
        Tags.push_back(Face.FSmoothGroup);
    return Tags;
}

// In the first case the 3 is exchanged with the first 5, which lands behind the second one: tags 3
// 2 1, where a stable sort would give 3 1 2. In the second, material 1 with 3 corners has key 1 *
// 128 + 3 = 131, above the 5, 4 and 3 of the material 0 faces, so it ends last.
TEST(World, SortFacesIsTheExchangeSortByMaterialThenCorners) {
    // Keys 5, 5, 3: the two key-5 faces end in reverse order.
    EXPECT_EQ(SortedTags({MakeFace({0, 0, 0, 0, 0}, 0, 1), MakeFace({0, 0, 0, 0, 0}, 0, 2),
                          MakeFace({0, 0, 0}, 0, 3)}),
              (std::vector<int>{3, 2, 1}));
    // Material outweighs corners: (1, 3) sorts after (0, 5); key 0*128+130 cannot occur.
    EXPECT_EQ(SortedTags({MakeFace({0, 0, 0}, 1, 1), MakeFace({0, 0, 0, 0, 0}, 0, 2),
                          MakeFace({0, 0, 0, 0}, 0, 3), MakeFace({0, 0, 0}, 0, 4)}),
              (std::vector<int>{4, 3, 2, 1}));
}

// Goes from the face's corner through its normal index to the object's list, so the object's
// normals must have been calculated for that face.
TVector3 NormalOf(const T3DObject& Object, int Face, int Corner) {
    const TNormal& N = Object.FNormals[Object.FFaces[Face].FNormalIndex[Corner]];
    return MakeVector(N.FX, N.FY, N.FZ);
}

void ExpectNear(const TVector3& V, float X, float Y, float Z) {
    EXPECT_NEAR(V.x, X, 1e-6f);
    EXPECT_NEAR(V.y, Y, 1e-6f);
    EXPECT_NEAR(V.z, Z, 1e-6f);
}

TEST(World, PentagonNormalComesFromCorners0And2And4) {
    // Corners 0, 1 and 2 are in line: only 0, 2, 4 give a normal.
    const T3DObject Object = MakeObject({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}},
                                        {MakeFace({0, 1, 2, 3, 4}), MakeFace({0, 1})});
    // The 7s mark an untouched vector. For the pentagon, corners 0, 2 and 4 are (0, 0, 0), (2, 0,
    // 0) and (0, 2, 0), whose edges cross to +z, so the marker must be overwritten with (0, 0, 1).
    TVector3 N = MakeVector(7, 7, 7);
    Object.FaceNormal(0, N);
    ExpectNear(N, 0, 0, 1);
    N = MakeVector(7, 7, 7);
    Object.FaceNormal(1, N); // two corners: left as it was
    ExpectNear(N, 7, 7, 7);
}

// A unit cube of 2 x 2 x 2 file units around the origin, its quads counter-clockwise as
// seen from outside; with Shared its 8 vertices serve three faces each, otherwise every
// face has four vertices of its own.
T3DObject Cube(bool Shared) {
    const int Quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    std::vector<TVertex> Corners;
    // Corners 0 to 3 go round the z = -1 side and 4 to 7 round the z = 1 side in the same order.
    // The quads rely on this numbering for their winding, and with it for the direction of their
    // normals.
    for (int I = 0; I < 8; ++I)
        Corners.emplace_back((I == 1 || I == 2 || I == 5 || I == 6) ? 1 : -1, (I & 2) ? 1 : -1,
                             I >= 4 ? 1 : -1);
    std::vector<TVertex> Vertices;
    std::vector<TFace> Faces;
    for (const auto& Quad : Quads) {
        std::vector<uint16_t> Index;
        for (int V : Quad) {
            if (Shared) {
                Index.push_back(uint16_t(V));
            } else {
                // The size before the push is the index of the vertex about to be added: the
                // second quad gets 4 to 7, and all six make 24 vertices.
                Index.push_back(uint16_t(Vertices.size()));
                Vertices.push_back(Corners[V]);
            }
        }
        Faces.push_back(MakeFace(Index));
    }
    return MakeObject(Shared ? Corners : Vertices, Faces);
}

TEST(World, CubeCornerNormalsSmoothSharedVerticesOnly) {
    // Three faces at right angles meet in a shared corner, and their unit normals add up to (+-1,
    // +-1, +-1), of length sqrt(3). The smoothed normal is therefore the vertex position times 1 /
    // sqrt(3), about 0.577 per component.
    const float D = 1 / std::sqrt(3.0f);
    for (bool Shared : {true, false}) {
        const T3DObject Object = Cube(Shared);
        ASSERT_EQ(Object.FNormalCount, 24); // every corner gets its own entry
        for (int F = 0; F < 6; ++F) {
            TVector3 Flat;
            Object.FaceNormal(uint16_t(F), Flat);
            for (int C = 0; C < 4; ++C) {
                const TVertex& V = Object.FVertices[Object.FFaces[F].FVertexIndex[C]];
                if (Shared)
                    ExpectNear(NormalOf(Object, F, C), V.FX * D, V.FY * D, V.FZ * D);
                else
                    ExpectNear(NormalOf(Object, F, C), Flat.x, Flat.y, Flat.z);
            }
            // The faces point outwards.
            const TVertex& V = Object.FVertices[Object.FFaces[F].FVertexIndex[0]];
            // The cube is centred on the origin, so a normal pointing outwards has a positive dot
            // product with any vertex of its face.
            EXPECT_GT(Flat.x * V.FX + Flat.y * V.FY + Flat.z * V.FZ, 0) << "face " << F;
        }
    }
}

TEST(World, SmoothingGroupsAverageOnlyTheirOwnFaces) {
    // Two triangles folded along the shared edge 1-2: one faces +z, the other +x.
    const std::vector<TVertex> Vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, -1}};
    // The normals (0, 0, 1) and (1, 0, 0) add up to (1, 0, 1), which scaled to length 1 is about
    // (0.707, 0, 0.707).
    const float H = 1 / std::sqrt(2.0f);
    for (int16_t OtherGroup : {0, 1}) {
        T3DObject Object =
            MakeObject(Vertices, {MakeFace({0, 1, 2}, 0, 0), MakeFace({1, 3, 2}, 0, OtherGroup)});
        // Drops the normals MakeObject calculated, so that the 3 counted below are those added for
        // face 0 alone, one per corner. Face 1's normal indices no longer match the list after
        // this, so only face 0 may be looked up.
        Object.FNormals.clear();
        Object.FNormalCount = 0;
        Object.CalcCornerNormals(0);
        EXPECT_EQ(Object.FNormalCount, 3);
        ExpectNear(NormalOf(Object, 0, 0), 0, 0, 1);
        if (OtherGroup == 0) {
            ExpectNear(NormalOf(Object, 0, 1), H, 0, H);
            ExpectNear(NormalOf(Object, 0, 2), H, 0, H);
        } else {
            ExpectNear(NormalOf(Object, 0, 1), 0, 0, 1);
            ExpectNear(NormalOf(Object, 0, 2), 0, 0, 1);
        }
    }
}

TEST(World, CollinearFaceContributesZero) {
    // Face 0 is a line; face 1 a proper triangle sharing only vertex 0.
    const T3DObject Object = MakeObject({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                        {MakeFace({0, 1, 2}), MakeFace({0, 3, 4})});
    // Vertex 0 gets the +x normal of face 1 undisturbed by the line. Vertices 1 and 2 belong to
    // the line alone, so their sum has no length and must stay zero; a division by that length
    // would give NaN and fail the comparison.
    ExpectNear(NormalOf(Object, 0, 0), 1, 0, 0);
    ExpectNear(NormalOf(Object, 0, 1), 0, 0, 0);
    ExpectNear(NormalOf(Object, 0, 2), 0, 0, 0);
}

// Each call returns the index of its new entry, 0 to 65534, until the count stands at 65535, the
// most 16 bits can hold. The next call must add nothing and return 0.
TEST(World, AddNormalOnAFullListGivesZero) {
    T3DObject Object;
    for (int I = 0; I < 65535; ++I)
        ASSERT_EQ(Object.AddNormal(0, 0, float(I)), I);
    EXPECT_EQ(Object.AddNormal(1, 2, 3), 0);
    EXPECT_EQ(Object.FNormalCount, 65535);
    EXPECT_EQ(Object.FNormals.size(), 65535u);
}

TEST(World, ScaleChangesVerticesAndRadiusOnly) {
    T3DObject Object = MakeObject({{3, 0, 0}, {0, 4, 0}, {0, 0, -5}}, {MakeFace({0, 1, 2})});
    Object.FX = 7;
    const TNormal Before = Object.FNormals[0];
    Object.Scale(20, 20, 20);
    EXPECT_EQ(Object.FVertices[0].FX, 60);
    EXPECT_EQ(Object.FVertices[2].FZ, -100);
    // The farthest vertex, (0, 0, -5), ends up 100 from the origin. FX places the object and is
    // not part of its shape, so it stays 7.
    EXPECT_EQ(Object.FRadius, 100);
    EXPECT_EQ(Object.FX, 7);
    EXPECT_EQ(Object.FNormals[0].FX, Before.FX);
}

struct TFitCase {
    const char* Name;
    std::vector<TVertex> Vertices;
    float Size;
    float Factor; // expected scale of every coordinate
};

// The factor is the wanted size over the longest side of the bounding box: the first case measures
// 100 x 30 x 30, so 10 / 100 = 0.1. An extent of 0 would divide by zero and must leave the
// vertices alone. The far object is scaled about the origin, not moved to it: 20000 becomes 2000.
TEST(World, FitToSize) {
    const TFitCase Cases[] = {
        {"spans -50..50 in x", {{-50, 0, 0}, {50, 20, 0}, {0, -10, 30}}, 10, 0.1f},
        {"extent 0", {{5, 5, 5}, {5, 5, 5}}, 10, 1},
        {"no vertices", {}, 10, 1},
        // The box starts at the first vertex, so a far object gets its own extent (100).
        {"beyond +-9999", {{20000, 0, 0}, {20100, 0, 0}}, 10, 0.1f},
    };
    for (const TFitCase& Case : Cases) {
        T3DObject Object;
        Object.FVertices = Case.Vertices;
        Object.FVertexCount = uint16_t(Case.Vertices.size());
        Object.FitToSize(Case.Size);
        // With no vertices this loop does not run, so that case only shows that the call copes
        // with an empty object.
        for (size_t V = 0; V < Case.Vertices.size(); ++V)
            EXPECT_FLOAT_EQ(Object.FVertices[V].FX, Case.Vertices[V].FX * Case.Factor) << Case.Name;
    }
}

// Records the drawing walk as text: "M<n>" material n applied, "(<corners>:<faces>)" a
// primitive with the faces it holds, "[" and "]" an object.
class TRecordingSink : public TWorldDrawSink {
public:
    explicit TRecordingSink(const TWorld3D& World) : FWorld(World) {}
    std::string Log;

    void BeginObject(const T3DObject&) override { Log += "["; }
    void EndObject() override { Log += "]"; }
    void ApplyMaterial(const TMaterial& Material) override {
        // The index comes from the material's address, so the drawing must pass the world's own
        // element and not a copy, and the material list must not change while the sink is in use.
        Log += "M" + std::to_string(&Material - FWorld.FMaterials.data());
    }
    void BeginPrimitive(int Corners) override {
        Log += "(" + std::to_string(Corners) + ":";
        FCorners = 0;
        FPerFace = Corners;
    }
    void Corner(const TNormal&, float, float, const TVertex&) override {
        // A face is logged when its last corner arrives: six corners in a primitive of triangles
        // give "ff". BeginPrimitive has to come first, as FPerFace is 0 until then and cannot be
        // divided by.
        if (++FCorners % FPerFace == 0) Log += "f";
    }
    void EndPrimitive() override { Log += ")"; }

private:
    const TWorld3D& FWorld;
    int FCorners = 0;
    int FPerFace = 0;
};

struct TDrawCase {
    const char* Name;
    std::vector<std::vector<TFace>> Objects;
    const char* Log;
};

// Triangles and quads share a primitive while corner count and material stay the same, but each
// pentagon gets its own. In the third case material 9 is unknown: the first triangle is drawn
// before any material is applied, M0 then closes that primitive, and the last triangle joins the
// M0 one. An object without faces still begins and ends.
TEST(World, DrawGroupsFacesIntoPrimitives) {
    const std::vector<uint16_t> Tri = {0, 1, 2}, Quad = {0, 1, 2, 3}, Penta = {0, 1, 2, 3, 4};
    const TDrawCase Cases[] = {
        {"one material, 3 3 4 4 5 5",
         {{MakeFace(Tri), MakeFace(Tri), MakeFace(Quad), MakeFace(Quad), MakeFace(Penta),
           MakeFace(Penta)}},
         "[M0(3:ff)(4:ff)(5:f)(5:f)]"},
        {"material change closes the primitive",
         {{MakeFace(Tri), MakeFace(Tri, 1), MakeFace(Tri, 1), MakeFace(Tri)}},
         "[M0(3:f)M1(3:ff)M0(3:f)]"},
        {"unknown material keeps the current one; short faces are skipped",
         {{MakeFace({0, 1}), MakeFace(Tri, 9), MakeFace(Tri), MakeFace({}), MakeFace(Tri, 9)}},
         "[(3:f)M0(3:ff)]"},
        {"the current material carries over to the next object",
         {{MakeFace(Quad, 1)}, {MakeFace(Quad, 1), MakeFace(Tri, 0)}, {}},
         "[M1(4:f)][(4:f)M0(3:f)][]"},
    };
    for (const TDrawCase& Case : Cases) {
        TWorld3D World;
        // Together with the material a new world has, this makes 0 and 1 known and leaves 9
        // unknown.
        World.FMaterials.emplace_back();
        World.FMaterialCount = 2;
        for (const std::vector<TFace>& Faces : Case.Objects) {
            World.FObjects.push_back(
                MakeObject({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}}, Faces));
        }
        World.FObjectCount = uint16_t(World.FObjects.size());
        TRecordingSink Sink(World);
        DrawWorld(World, Sink);
        EXPECT_EQ(Sink.Log, Case.Log) << Case.Name;
    }
}

} // namespace
