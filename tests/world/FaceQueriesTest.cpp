// FaceQueriesTest.cpp -- the nearest point of a model face, in file units.
#include <gtest/gtest.h>

#include <cmath>

#include "world/FaceQueries.h"

namespace {

T3DObject Square() {
    T3DObject Object;
    Object.FVertices = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    Object.FVertexCount = 4;
    const std::vector<std::vector<uint16_t>> Faces = {{0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {2}, {}};
    for (const auto& Corners : Faces) {
        TFace Face;
        Face.SetCount(uint8_t(Corners.size()));
        Face.FVertexIndex = Corners;
        Object.FFaces.push_back(Face);
    }
    Object.FFaceCount = uint16_t(Object.FFaces.size());
    // The object's placement does not move its faces: queries are in its own units.
    Object.FX = 1000;
    Object.FRotY = 90;
    return Object;
}

void ExpectPoint(const TVector3& R, float X, float Y, float Z) {
    EXPECT_NEAR(R.x, X, 1e-4f);
    EXPECT_NEAR(R.y, Y, 1e-4f);
    EXPECT_NEAR(R.z, Z, 1e-4f);
}

TEST(FaceQueries, QuadIsTestedByItsFirstTriangle) {
    const T3DObject Object = Square();
    // Over the first triangle (0, 1, 2): projected onto the plane.
    ExpectPoint(ClosestPointOnFace(Object, 0, MakeVector(8, 2, 5)), 8, 2, 0);
    ExpectPoint(ClosestPointOnFace(Object, 1, MakeVector(8, 2, -5)), 8, 2, 0);
    // Over the quad's second triangle (0, 2, 3): a point of the edge from corner 2 to 0.
    ExpectPoint(ClosestPointOnFace(Object, 0, MakeVector(2, 8, 5)), 5, 5, 0);
}

TEST(FaceQueries, FaceWithoutASurfaceIsInfinitelyFar) {
    const T3DObject Object = Square();
    for (int Face : {2, 3, 4, 5, -1, 40000}) {
        const TVector3 R = ClosestPointOnFace(Object, Face, MakeVector(1, 1, 0));
        EXPECT_TRUE(std::isinf(R.x) && std::isinf(R.y) && std::isinf(R.z)) << "face " << Face;
        EXPECT_GT(R.x, 0);
    }
}

} // namespace
