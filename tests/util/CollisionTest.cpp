// CollisionTest.cpp -- nearest points of segments and triangles, line-plane meeting,
// reflection and the three-angle rotation matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "util/Collision.h"

namespace {

// Compares geometry results with values worked out by hand, to 1e-5 per component for vectors. The
// triangle and segment suites share one case record, and each feeds its table to one parameterised
// test. The single tests cover what the tables leave out: results written over an input, outputs
// that must stay untouched, and a rotation matrix compared with the product of three others.
TVector3 V(float x, float y, float z) {
    return MakeVector(x, y, z);
}

void ExpectNear(const TVector3& actual, const TVector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

// A row of either table. Segment cases leave c empty and use a and b as the ends. The name becomes
// part of the test's name, so it must be unique in its table and hold only letters, digits and
// underscores.
struct TPointCase {
    const char* name;
    TVector3 a, b, c, p, expected;
};

// gtest finds this by argument lookup and prints the name on failure instead of the record's raw
// bytes.
void PrintTo(const TPointCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosestPointOnTriangleTest : public testing::TestWithParam<TPointCase> {};

TEST_P(ClosestPointOnTriangleTest, FollowsTheRegionRule) {
    const TPointCase& c = GetParam();
    // No case expects this point, so a call that writes nothing fails.
    TVector3 r = V(99, 99, 99);
    ClosestPointOnTriangle(c.a, c.b, c.c, c.p, r);
    ExpectNear(r, c.expected);
}

// A right triangle in the plane z = 0 with its right angle at the origin. Its long side BC lies on
// x + y = 10.
const TVector3 A = V(0, 0, 0), B = V(10, 0, 0), C = V(0, 10, 0);

// In OutsideEdgeBC, (8, 8) exceeds x + y = 10 by 6, so 3 comes off each coordinate and leaves (5,
// 5, 0). The clockwise case expects the same point, so corner order must not matter. Triangles
// without area give their first corner, even where another point of the line is nearer.
INSTANTIATE_TEST_SUITE_P(
    Regions, ClosestPointOnTriangleTest,
    testing::Values(
        TPointCase{"InsideProjected", A, B, C, V(2, 3, 5), V(2, 3, 0)},
        TPointCase{"BelowTheOtherSide", A, B, C, V(2, 3, -7), V(2, 3, 0)},
        TPointCase{"OutsideEdgeAB", A, B, C, V(5, -4, 1), V(5, 0, 0)},
        TPointCase{"OutsideEdgeBC", A, B, C, V(8, 8, 0), V(5, 5, 0)},
        TPointCase{"OutsideEdgeCA", A, B, C, V(-3, 4, 2), V(0, 4, 0)},
        TPointCase{"CornerA", A, B, C, V(-1, -1, 0), A},
        TPointCase{"CornerB", A, B, C, V(12, -1, 0), B},
        TPointCase{"CornerC", A, B, C, V(-1, 12, 0), C},
        TPointCase{"ClockwiseCorners", A, C, B, V(8, 8, 3), V(5, 5, 0)},
        TPointCase{"OnAnEdge", A, B, C, V(4, 0, 0), V(4, 0, 0)},
        // Outside both edge lines at the obtuse corner A: the corner, although a point
        // of edge CA lies nearer.
        TPointCase{"ObtuseCornerGivesTheCorner", A, B, V(-5, 1, 0), V(-3, -0.1f, 0), A},
        TPointCase{"CollinearGivesA", V(1, 1, 1), V(2, 2, 2), V(3, 3, 3), V(0, 5, 0), V(1, 1, 1)},
        TPointCase{"CoincidentGivesA", V(4, 4, 4), V(4, 4, 4), V(4, 4, 4), V(0, 0, 0), V(4, 4, 4)}),
    [](const testing::TestParamInfo<TPointCase>& info) { return info.param.name; });

TEST(ClosestPointOnTriangle, ObtuseCornerIsNotTheNearestPoint) {
    // The rule's documented departure from the true nearest point.
    const TVector3 c = V(-5, 1, 0), p = V(-3, -0.1f, 0);
    // The nearest point of the edge is about (-2.87, 0.57, 0), roughly 0.69 from p, while the
    // corner is about 3.00 away. The edge lies in z = 0, so p.z alone is the z difference.
    TVector3 onEdge;
    ClosestPointOnSegment(c, A, p, onEdge);
    const float toEdge = VectorLength(p.x - onEdge.x, p.y - onEdge.y, p.z);
    EXPECT_LT(toEdge, VectorLength(p.x, p.y, p.z));
}

TEST(ClosestPointOnTriangle, ResultMayBeThePointItself) {
    TVector3 p = V(2, 3, 5);
    // Point and result are one variable, so the answer must not depend on p keeping its old value
    // once writing starts.
    ClosestPointOnTriangle(A, B, C, p, p);
    ExpectNear(p, V(2, 3, 0));
}

class ClosestPointOnSegmentTest : public testing::TestWithParam<TPointCase> {};

TEST_P(ClosestPointOnSegmentTest, ClampsToTheEnds) {
    const TPointCase& c = GetParam();
    TVector3 r;
    ClosestPointOnSegment(c.a, c.b, c.p, r);
    ExpectNear(r, c.expected);
}

// Diagonal runs along (2, 2, 0) and its point is offset by (2, 0, 4): 4 / 8 = 0.5, hence the
// middle, (2, 2, 1). A segment of zero length has no such quotient and must give its start.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosestPointOnSegmentTest,
    testing::Values(
        TPointCase{"BeforeStart", A, B, {}, V(-3, 4, 0), A},
        TPointCase{"PastEnd", A, B, {}, V(13, 4, 0), B},
        TPointCase{"Between", A, B, {}, V(4, 4, 0), V(4, 0, 0)},
        TPointCase{"Diagonal", V(1, 1, 1), V(3, 3, 1), {}, V(3, 1, 5), V(2, 2, 1)},
        TPointCase{"ZeroLengthGivesStart", V(2, 2, 2), V(2, 2, 2), {}, V(9, 9, 9), V(2, 2, 2)}),
    [](const testing::TestParamInfo<TPointCase>& info) { return info.param.name; });

TEST(RayPlaneIntersect, GivesParameterAndHit) {
    TVector3 hit;
    // (4 - 10) / -2 = 3. The parameter counts multiples of the direction, so it is a distance only
    // when the direction has unit length.
    EXPECT_FLOAT_EQ(RayPlaneIntersect(V(1, 2, 10), V(0, 0, -2), V(0, 0, 4), V(0, 0, 1), &hit), 3);
    ExpectNear(hit, V(1, 2, 4));
    // Behind the origin: negative.
    EXPECT_FLOAT_EQ(RayPlaneIntersect(V(0, 0, 1), V(0, 0, 1), A, V(0, 0, 1)), -1);
    // Unit direction equal to the normal: the signed distance to the plane.
    EXPECT_FLOAT_EQ(RayPlaneIntersect(V(5, 5, -3), V(0, 0, 1), V(1, 1, 2), V(0, 0, 1)), 5);
}

TEST(RayPlaneIntersect, ParallelReturnsMinusOneAndLeavesHit) {
    TVector3 hit = V(7, 8, 9);
    // A plane one step behind the origin gives -1 as well, so the return value alone does not
    // prove the line parallel.
    EXPECT_EQ(RayPlaneIntersect(V(0, 0, 5), V(1, 1, 0), A, V(0, 0, 1), &hit), -1);
    ExpectNear(hit, V(7, 8, 9));
    // With a zero normal the divisor is zero too, so it is treated like a parallel line.
    EXPECT_EQ(RayPlaneIntersect(V(0, 0, 5), V(1, 1, 0), A, V(0, 0, 0), &hit), -1);
}

TEST(Reflect, MirrorsOnTheSurface) {
    TVector3 r;
    // The dot product is -1, so twice the normal is added: y goes from -1 to 1.
    Reflect(V(1, -1, 0), V(0, 1, 0), r);
    ExpectNear(r, V(1, 1, 0));
    Reflect(V(1, -1, 3), V(0, 0, 0), r); // no normal: unchanged
    ExpectNear(r, V(1, -1, 3));
    TVector3 v = V(2, 0, -2);
    // Input and result are the same vector, so x and y must survive and only z change sign.
    Reflect(v, V(0, 0, 1), v);
    ExpectNear(v, V(2, 0, 2));
}

TEST(VectorFromTo, SubtractsFromTheTarget) {
    TVector3 r;
    VectorFromTo(V(1, 2, 3), V(4, 0, 3), r);
    ExpectNear(r, V(3, -2, 0));
}

TEST(RotationMatrix, ZeroAnglesGiveTheIdentity) {
    TMatrix4 m;
    // Spoils an entry outside the rotation part, to show that the function sets the whole matrix.
    m[3] = 5;
    RotationMatrix(m, 0, 0, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], IdentityMatrix()[i]) << "entry m" << i;
}

TEST(RotationMatrix, QuarterTurnAboutX) {
    TMatrix4 m;
    // The float nearest to a quarter turn is slightly off, so its cosine is about -4.4e-8 and the
    // zero entries need a tolerance.
    RotationMatrix(m, float(M_PI / 2), 0, 0);
    EXPECT_NEAR(m[5], 0, 1e-7);
    EXPECT_NEAR(m[10], 0, 1e-7);
    // These two signs fix the sense of the turn; exchanged, they would describe the opposite one.
    EXPECT_FLOAT_EQ(m[6], -1);
    EXPECT_FLOAT_EQ(m[9], 1);
    EXPECT_FLOAT_EQ(m[0], 1);
}

TEST(RotationMatrix, IsTheProductOfTheThreeElementaryRotations) {
    const float a1 = 0.3f, a2 = -1.1f, a3 = 2.0f;
    TMatrix4 x, y, z, m;
    RotationMatrix(x, a1, 0, 0);
    RotationMatrix(y, 0, a2, 0);
    RotationMatrix(z, 0, 0, a3);
    RotationMatrix(m, a1, a2, a3);
    // The order is x, then y, then z. Three unequal angles, none a multiple of a quarter turn,
    // make a swapped order or a wrong sign show up.
    const TMatrix4 product = MultiplyMatrix(MultiplyMatrix(x, y), z);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], product[i], 1e-6) << "entry m" << i;
}

} // namespace
