// Geometry.cpp -- 4 x 4 matrices: product, determinant, adjugate, inverse, rotation
// about y. Entries are summed in double and stored as float; m[4r + c] is row r, column c.
#include "util/Geometry.h"

#include <cmath>

namespace {

// Determinant of M with row r and column c struck out.
float Minor(const TMatrix4& M, int r, int c) {
    float e[9];
    int n = 0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (row != r && col != c) e[n++] = M[4 * row + col];
    return Det3(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
}

float Cofactor(const TMatrix4& M, int r, int c) {
    float m = Minor(M, r, c);
    return (r + c) % 2 == 0 ? m : -m;
}

} // namespace

TMatrix4 IdentityMatrix() {
    TMatrix4 M;
    M[0] = M[5] = M[10] = M[15] = 1;
    return M;
}

TMatrix4 MultiplyMatrix(const TMatrix4& A, const TMatrix4& B) {
    TMatrix4 R;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            R[4 * i + j] =
                float(double(A[4 * i]) * B[j] + double(A[4 * i + 1]) * B[4 + j] +
                      double(A[4 * i + 2]) * B[8 + j] + double(A[4 * i + 3]) * B[12 + j]);
    return R;
}

float Det3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2,
           float c3) {
    double d = double(a1) * (double(b2) * c3 - double(b3) * c2) -
               double(b1) * (double(a2) * c3 - double(a3) * c2) +
               double(c1) * (double(a2) * b3 - double(a3) * b2);
    return float(d);
}

float Det4(const TMatrix4& M) {
    double d = double(M[0]) * Minor(M, 0, 0) - double(M[1]) * Minor(M, 0, 1) +
               double(M[2]) * Minor(M, 0, 2) - double(M[3]) * Minor(M, 0, 3);
    return float(d);
}

void Adjugate(TMatrix4& M) {
    const TMatrix4 Original = M;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            M[4 * r + c] = Cofactor(Original, c, r);
}

void ScaleEntries(TMatrix4& M, float Factor) {
    for (float& e : M.m)
        e *= Factor;
}

void InvertMatrix(TMatrix4& M) {
    float d = Det4(M);
    // d is a float, so this threshold only lets an exact zero through.
    if (std::fabs(d) < 1e-100) {
        M = IdentityMatrix();
        return;
    }
    Adjugate(M);
    ScaleEntries(M, float(1.0 / double(d)));
}

TMatrix4 YRotationMatrix(float Sine, float Cosine) {
    TMatrix4 M;
    M[0] = Cosine;
    M[2] = -Sine;
    M[5] = 1;
    M[8] = Sine;
    M[10] = Cosine;
    M[15] = 1;
    return M;
}
