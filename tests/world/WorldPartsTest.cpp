// WorldPartsTest.cpp -- splitting a world's faces for drawing: opaque faces first with
// the large ones last, translucent ones apart; faces of unknown materials stay with their
// neighbours; the world itself is left in the order collisions scan; the ground of the
// shipped building is among its few large faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "world/T3DWorld.h"
#include "world/WorldParts.h"

namespace {

// Material 0 opaque, 1 translucent; 9 is not in the world.
const std::vector<bool> Translucent = {false, true};

// Vertices: a small triangle (area 0.5) on 0 1 2, a large square (area 100) on 0 3 4 5.
const std::vector<TVertex> Vertices = {{0, 0, 0},  {1, 0, 0},   {0, 1, 0},
                                       {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

// A face told apart by its smoothing group, which the split leaves alone.
TFace Face(int16_t Tag, uint8_t Material, bool Large = false) {
    TFace face;
    const std::vector<uint16_t> corners =
        Large ? std::vector<uint16_t>{0, 3, 4, 5} : std::vector<uint16_t>{0, 1, 2};
    face.SetCount(uint8_t(corners.size()));
    face.FVertexIndex = corners;
    face.FMaterial = Material;
    face.FSmoothGroup = Tag;
    return face;
}

TWorld3D WorldWith(const std::vector<TFace>& Faces) {
    TWorld3D world;
    world.FMaterials.emplace_back();
    world.FMaterialCount = 2;
    T3DObject object;
    object.FX = 50;
    object.FRotY = 30;
    object.FVertices = Vertices;
    object.FVertexCount = uint16_t(Vertices.size());
    object.FFaces = Faces;
    object.FFaceCount = uint16_t(Faces.size());
    object.RecalcNormals();
    world.FObjects.push_back(object);
    world.FObjectCount = 1;
    return world;
}

std::string Tags(const TWorld3D& Part) {
    std::string tags;
    for (const TFace& face : Part.FObjects.at(0).FFaces)
        tags += (tags.empty() ? "" : " ") + std::to_string(face.FSmoothGroup);
    return tags;
}

TEST(WorldParts, FacesGoToTheirPartsInOrder) {
    const struct {
        const char* Name;
        std::vector<TFace> Faces;
        const char* Opaque;
        const char* Translucent;
    } cases[] = {
        {"opaque and translucent apart, each in order",
         {Face(1, 0), Face(2, 1), Face(3, 0), Face(4, 1)},
         "1 3",
         "2 4"},
        {"large opaque faces last, in order",
         {Face(1, 0, true), Face(2, 0), Face(3, 0, true), Face(4, 0)},
         "2 4 1 3",
         ""},
        {"a large translucent face stays in place", {Face(1, 1, true), Face(2, 1)}, "", "1 2"},
        {"an unknown material follows the face before it",
         {Face(1, 1), Face(2, 9), Face(3, 0), Face(4, 9), Face(5, 0, true), Face(6, 9, true)},
         "3 4 5 6",
         "1 2"},
        {"an unknown material first is opaque", {Face(1, 9), Face(2, 1)}, "1", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TWorld3D world = WorldWith(c.Faces);
        const TWorldParts parts = SplitForDrawing(world, Translucent);
        EXPECT_EQ(Tags(parts.Opaque), c.Opaque);
        EXPECT_EQ(Tags(parts.Translucent), c.Translucent);
        for (const TWorld3D* part : {&parts.Opaque, &parts.Translucent}) {
            ASSERT_EQ(part->FObjectCount, 1);
            ASSERT_EQ(part->FObjects.size(), 1u);
            const T3DObject& object = part->FObjects[0];
            EXPECT_EQ(object.FFaceCount, object.FFaces.size());
            EXPECT_EQ(object.FX, 50);
            EXPECT_EQ(object.FRotY, 30);
            EXPECT_EQ(object.FVertices.size(), Vertices.size());
            EXPECT_EQ(object.FNormals.size(), world.FObjects[0].FNormals.size());
            EXPECT_EQ(part->FMaterialCount, 2);
        }
    }
}

TEST(WorldParts, ShortFacesAreDroppedAndTheWorldIsLeftAlone) {
    TFace line = Face(1, 0);
    line.SetCount(2);
    const TWorld3D world = WorldWith({Face(3, 0, true), line, Face(2, 0)});
    // A translucency list shorter than the materials counts the rest opaque.
    const TWorldParts parts = SplitForDrawing(world, {});
    EXPECT_EQ(Tags(parts.Opaque), "2 3");
    EXPECT_EQ(Tags(parts.Translucent), "");
    EXPECT_EQ(Tags(world), "3 1 2");
}

TEST(WorldParts, FaceAreaIsThePolygonsArea) {
    T3DObject object;
    object.FVertices = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}, {2, 5, 0}};
    const auto face = [](std::vector<uint16_t> Corners) {
        TFace f;
        f.SetCount(uint8_t(Corners.size()));
        f.FVertexIndex = Corners;
        return f;
    };
    EXPECT_FLOAT_EQ(FaceArea(object, face({0, 1, 2, 3})), 12);
    EXPECT_FLOAT_EQ(FaceArea(object, face({3, 2, 1, 0})), 12);
    EXPECT_FLOAT_EQ(FaceArea(object, face({0, 1, 4})), 10);
    EXPECT_FLOAT_EQ(FaceArea(object, face({0, 1})), 0);
    // A corner past the vertices (a damaged model) has no area rather than a bad read.
    EXPECT_FLOAT_EQ(FaceArea(object, face({0, 1, 7})), 0);
}

// The building as the game loads it: its ground's top, the largest upward faces, is
// drawn last, and only a few faces are.
TEST(WorldParts, ShippedBuildingDrawsItsGroundLast) {
    const std::string fileName = std::string(KELVARO_BIN_DIR) + "/objects/kelvaro.w3d";
    ASSERT_TRUE(FileExists(fileName)) << fileName << " is missing: build the content first";
    TWorld3D world;
    world.ReadFromFile(fileName);
    ASSERT_GE(world.FObjectCount, 1) << fileName;
    for (int i = world.FObjectCount - 1; i >= 1; --i)
        world.DeleteObject(uint16_t(i));
    world.SortFaces();
    const T3DObject& building = world.FObjects[0];
    std::vector<bool> opaque(world.FMaterialCount, false);
    const TWorldParts parts = SplitForDrawing(world, opaque);
    const T3DObject& drawn = parts.Opaque.FObjects[0];
    ASSERT_EQ(drawn.FFaces.size(), building.FFaces.size());

    float largest = 0;
    for (const TFace& face : building.FFaces)
        largest = std::max(largest, FaceArea(building, face));
    size_t large = 0;
    while (large < drawn.FFaces.size() &&
           FaceArea(drawn, drawn.FFaces[drawn.FFaces.size() - 1 - large]) >=
               LargeFaceShare * largest)
        ++large;
    EXPECT_GE(large, 2u);
    EXPECT_LE(large, 8u);
    // The largest face of all faces up: the ground's top.
    bool groundTopLast = false;
    for (size_t i = drawn.FFaces.size() - large; i < drawn.FFaces.size(); ++i) {
        TVector3 normal{};
        drawn.FaceNormal(uint16_t(i), normal);
        if (normal.y > 0.99f && FaceArea(drawn, drawn.FFaces[i]) == largest) groundTopLast = true;
    }
    EXPECT_TRUE(groundTopLast);
}

} // namespace
