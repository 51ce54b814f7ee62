// MatrixTest.cpp -- product, inverse and y rotation of the 4 x 4 matrix module.
#include <gtest/gtest.h>

#include <initializer_list>

#include "util/Geometry.h"

namespace {

// Checks products, determinants, inverses and the y rotation on matrices small enough to work out
// by hand. The builders fill entries by index, four to a row, and the comparison names the index
// of each entry that differs. Entries a test does not set are taken to be zero, so the tests rely
// on a default TMatrix4 being all zeros.
TMatrix4 Diagonal(float a, float b, float c, float d) {
    TMatrix4 m;
    m[0] = a;
    m[5] = b;
    m[10] = c;
    m[15] = d;
    return m;
}

// Expects no more than 16 entries, row by row; with fewer, the rest keep their default.
TMatrix4 FromRows(std::initializer_list<float> entries) {
    TMatrix4 m;
    int i = 0;
    for (float e : entries)
        m[i++] = e;
    return m;
}

// The tolerance is relative, so an expected zero must be met almost exactly. Where rounding leaves
// residue near zero, EXPECT_NEAR is used instead.
void ExpectMatrix(const TMatrix4& actual, const TMatrix4& expected) {
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "entry m" << i;
}

TEST(MultiplyMatrix, RowTimesColumn) {
    TMatrix4 a, b;
    // Row 0 of a meets column 0 of b, giving entry 0. With the factors exchanged, the 1 would land
    // in entry 5.
    a[1] = 1;
    b[4] = 1;
    TMatrix4 expected;
    expected[0] = 1;
    ExpectMatrix(MultiplyMatrix(a, b), expected);
}

TEST(MultiplyMatrix, ResultMayBeAnInput) {
    TMatrix4 a = FromRows({1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // Entry 0 is 1 * 1 + 2 * 3 = 7 and entry 1 is 1 * 2 + 2 * 4 = 10.
    a = MultiplyMatrix(a, a);
    ExpectMatrix(a, FromRows({7, 10, 0, 0, 15, 22, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST(Det, ThreeAndFour) {
    // 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = -3. A last entry of 9 would make it 0.
    EXPECT_FLOAT_EQ(Det3(1, 2, 3, 4, 5, 6, 7, 8, 10), -3);
    EXPECT_FLOAT_EQ(Det4(Diagonal(2, 4, 8, 1)), 64);
    // The identity with two rows exchanged, which flips the sign.
    EXPECT_FLOAT_EQ(Det4(FromRows({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})), -1);
}

struct TInverseCase {
    const char* name;
    TMatrix4 input, expected;
};
void PrintTo(const TInverseCase& c, std::ostream* os) {
    *os << c.name;
}

class InvertMatrixTest : public testing::TestWithParam<TInverseCase> {};

TEST_P(InvertMatrixTest, GivesInverseOrIdentity) {
    // Copied because the inversion works in place and the parameter is const.
    TMatrix4 m = GetParam().input;
    InvertMatrix(m);
    ExpectMatrix(m, GetParam().expected);
}

// General couples only indexes 0 and 3: the block 2 1 / 1 1 has determinant 1 and inverse 1 -1 /
// -1 2. A singular matrix becomes the identity, so the result alone does not tell a caller that
// inversion failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvertMatrixTest,
    testing::Values(
        TInverseCase{"Identity", IdentityMatrix(), IdentityMatrix()},
        TInverseCase{"Diagonal", Diagonal(2, 4, 8, 1), Diagonal(0.5f, 0.25f, 0.125f, 1)},
        TInverseCase{"ZeroRowIsSingular",
                     FromRows({1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 9, 1, 2, 3}), IdentityMatrix()},
        TInverseCase{"Translation", FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, -4, 5, 1}),
                     FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -3, 4, -5, 1})},
        TInverseCase{"General", FromRows({2, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}),
                     FromRows({1, 0, 0, -1, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 2})}),
    [](const testing::TestParamInfo<TInverseCase>& info) { return info.param.name; });

TEST(InvertMatrix, RotationTimesInverseIsIdentity) {
    TMatrix4 r = YRotationMatrix(0.6f, 0.8f);
    TMatrix4 inverse = r;
    InvertMatrix(inverse);
    TMatrix4 product = MultiplyMatrix(r, inverse);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(product[i], IdentityMatrix()[i], 1e-6) << "entry m" << i;
}

TEST(YRotationMatrix, PlacesSineAndCosine) {
    TMatrix4 expected;
    // The sine is the first argument and the cosine the second. Entry 2 holds the negated sine,
    // entry 8 the sine, and the zero cosine leaves entries 0 and 10 at zero.
    expected[2] = 1;
    expected[8] = -1;
    expected[5] = expected[15] = 1;
    ExpectMatrix(YRotationMatrix(-1, 0), expected);
}

} // namespace
