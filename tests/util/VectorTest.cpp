// VectorTest.cpp -- normalization, normals and the two angle functions.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "util/Vectors.h"

namespace {

// Checks normalization, normals and angles, with much of the weight on input that has no proper
// answer: zero vectors, NaN, corners on one line, coincident points and cosines rounded out of
// range. Such input must give a fixed result, a zero vector or a set angle, instead of passing NaN
// on to the caller. The angle functions run from tables whose rows print their coordinates on
// failure.
void ExpectVector(const TVector3& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

TEST(Normalize, ScalesToUnitLengthAndReturnsTheOldLength) {
    TVector3 v = MakeVector(3, 4, 0);
    EXPECT_FLOAT_EQ(Normalize(v), 5);
    ExpectVector(v, 0.6f, 0.8f, 0);
}

TEST(Normalize, ZeroVectorStaysZero) {
    // Relies on a default TVector3 being zero.
    TVector3 v;
    EXPECT_EQ(Normalize(v), 0);
    ExpectVector(v, 0, 0, 0);

    float x = 0, y = 0, z = 0;
    // The variants on separate floats and doubles keep the same rule; dividing by the zero length
    // would give NaN.
    NormalizeXYZ(x, y, z);
    EXPECT_EQ(x, 0);
    double dx = 0, dy = 0, dz = 0;
    NormalizeD(dx, dy, dz);
    EXPECT_EQ(dx, 0);
}

TEST(Normalize, ScalesByTheSingleReciprocal) {
    // 1 / 3 is rounded to a float before the components are scaled.
    TVector3 v = MakeVector(0, 3, 0);
    Normalize(v);
    // Compared exactly, since EXPECT_FLOAT_EQ would let a difference in the last places pass.
    EXPECT_EQ(v.y, 3 * float(1.0 / 3.0));
}

TEST(Normalize, UndefinedLengthGivesZero) {
    // One NaN component makes the length NaN, which a plain comparison with zero does not catch.
    // Checking y shows that the sound components are cleared too.
    float x = NAN, y = 1, z = 0;
    NormalizeXYZ(x, y, z);
    EXPECT_EQ(y, 0);
}

TEST(PlaneNormal, FollowsCornerOrder) {
    TVector3 o{}, ex = MakeVector(1, 0, 0), ey = MakeVector(0, 1, 0);
    // Corners running counter-clockwise as seen from +z give +z, and exchanging two of them flips
    // the normal. Three corners on one line span no plane and give zero.
    ExpectVector(PlaneNormal(o, ex, ey), 0, 0, 1);
    ExpectVector(PlaneNormal(o, ey, ex), 0, 0, -1);
    ExpectVector(PlaneNormal(o, ex, MakeVector(5, 0, 0)), 0, 0, 0);
    ExpectVector(UnitCross(ex, ey), 0, 0, 1);
    // The raw product is (0, -14, 0), scaled to unit length.
    ExpectVector(UnitCross(MakeVector(2, 0, 0), MakeVector(0, 0, 7)), 0, -1, 0);
}

struct TAngleCase {
    double x1, y1, x2, y2, degrees;
};
void PrintTo(const TAngleCase& c, std::ostream* os) {
    *os << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class AngleFromPointsTest : public testing::TestWithParam<TAngleCase> {};

TEST_P(AngleFromPointsTest, RunsCounterClockwiseFromTheFirstAxis) {
    const TAngleCase& c = GetParam();
    EXPECT_NEAR(AngleFromPoints(c.x1, c.y1, c.x2, c.y2), c.degrees, 1e-12);
}

// From (1, 1) to (0, 0) the direction is (-1, -1), at -135 degrees, and adding 360 gives 225.
// Coincident points have no direction and give 0. In the last row the sum rounds to a full turn,
// which must come back as 0.
INSTANTIATE_TEST_SUITE_P(Cases, AngleFromPointsTest,
                         testing::Values(TAngleCase{0, 0, 1, 0, 0}, TAngleCase{0, 0, 0, 1, 90},
                                         TAngleCase{0, 0, -1, 0, 180}, TAngleCase{0, 0, 0, -1, 270},
                                         TAngleCase{1, 1, 0, 0, 225}, TAngleCase{2, 2, 2, 2, 0},
                                         // -5.7e-19 degrees plus 360 is exactly 360.
                                         TAngleCase{0, 0, 1, -1e-20, 0}));

struct TBetweenCase {
    double a[3], b[3], degrees;
};
void PrintTo(const TBetweenCase& c, std::ostream* os) {
    *os << "(" << c.a[0] << ", " << c.a[1] << ", " << c.a[2] << ") and (" << c.b[0] << ", "
        << c.b[1] << ", " << c.b[2] << ")";
}

class AngleBetweenVectorsTest : public testing::TestWithParam<TBetweenCase> {};

TEST_P(AngleBetweenVectorsTest, GivesDegreesInZeroTo180) {
    const TBetweenCase& c = GetParam();
    // Looser than the tolerance for points, because the arc cosine magnifies rounding errors near
    // 0 and 180 degrees.
    EXPECT_NEAR(AngleBetweenVectors(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2]), c.degrees,
                1e-9);
}

// Lengths must cancel out: for (1, 1, 0) and (2, 0, 0) the cosine is 2 / (1.414 * 2) = 0.707,
// which is 45 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleBetweenVectorsTest,
    testing::Values(TBetweenCase{{1, 0, 0}, {0, 1, 0}, 90},
                    TBetweenCase{{1, 0, 0}, {-3, 0, 0}, 180},
                    TBetweenCase{{1, 1, 0}, {2, 0, 0}, 45},
                    // A zero vector makes the cosine undefined: 180, never NaN.
                    TBetweenCase{{0, 0, 0}, {1, 2, 3}, 180},
                    TBetweenCase{{1, 2, 3}, {0, 0, 0}, 180},
                    // Rounding pushes this cosine past 1; it is clamped to 0 degrees.
                    TBetweenCase{{0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}, 0}));

} // namespace
