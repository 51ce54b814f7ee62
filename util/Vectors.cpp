// Vectors.cpp -- vector lengths, normalization, normals and angles on single-precision
// vectors. Intermediates are computed in double; every value stored in a TVector3 or
// returned as float is rounded to single precision, so results match bit for bit on
// every machine.
#include "util/Vectors.h"

#include <cmath>

namespace {

// 180 / pi, the factor the angle functions turn radians into degrees with.
constexpr double DegreesPerRadian = 57.29577951308232;

// The reciprocal a vector of length L is scaled by: 0 for a zero or undefined length.
template <typename Real> Real ReciprocalLength(Real L) {
    // `L > 0` is false for NaN too, so an undefined length leaves the vector zeroed.
    return L > 0 ? Real(1.0 / double(L)) : Real(0);
}

} // namespace

float VectorLength(float X, float Y, float Z) {
    return float(VectorLengthD(X, Y, Z));
}

double VectorLengthD(double X, double Y, double Z) {
    return std::sqrt(X * X + Y * Y + Z * Z);
}

float Normalize(TVector3& V) {
    float L = VectorLength(V.x, V.y, V.z);
    float f = ReciprocalLength(L);
    V.x *= f;
    V.y *= f;
    V.z *= f;
    return L;
}

void NormalizeXYZ(float& X, float& Y, float& Z) {
    float f = ReciprocalLength(VectorLength(X, Y, Z));
    X *= f;
    Y *= f;
    Z *= f;
}

void NormalizeD(double& X, double& Y, double& Z) {
    double f = ReciprocalLength(VectorLengthD(X, Y, Z));
    X *= f;
    Y *= f;
    Z *= f;
}

TVector3 MakeVector(float X, float Y, float Z) {
    TVector3 V;
    V.x = X;
    V.y = Y;
    V.z = Z;
    return V;
}

float DotProduct(const TVector3& A, const TVector3& B) {
    return float(double(A.x) * B.x + double(A.y) * B.y + double(A.z) * B.z);
}

TVector3 PlaneNormal(const TVector3& A, const TVector3& B, const TVector3& C) {
    TVector3 U = MakeVector(B.x - A.x, B.y - A.y, B.z - A.z);
    TVector3 W = MakeVector(C.x - A.x, C.y - A.y, C.z - A.z);
    TVector3 N = MakeVector(float(double(U.y) * W.z - double(U.z) * W.y),
                            float(double(U.z) * W.x - double(U.x) * W.z),
                            float(double(U.x) * W.y - double(U.y) * W.x));
    Normalize(N);
    return N;
}

TVector3 UnitCross(const TVector3& A, const TVector3& B) {
    return PlaneNormal(A, B, TVector3{});
}

double AngleFromPoints(double X1, double Y1, double X2, double Y2) {
    double a = std::atan2(Y2 - Y1, X2 - X1) * DegreesPerRadian;
    if (a < 0) a += 360;
    // A direction a hair below the positive first axis (a of about -1e-14) rounds to
    // exactly 360 when added: that direction is 0.
    if (a >= 360) a = 0;
    return a;
}

double AngleBetweenVectors(double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
    double c = (X1 * X2 + Y1 * Y2 + Z1 * Z2) /
               (std::sqrt(X1 * X1 + Y1 * Y1 + Z1 * Z1) * std::sqrt(X2 * X2 + Y2 * Y2 + Z2 * Z2));
    // Rounding can push the cosine of (anti)parallel vectors just past 1; a zero-length
    // vector makes it undefined, which the negated test sends to -1 (180 degrees).
    if (c > 1)
        c = 1;
    else if (!(c >= -1))
        c = -1;
    return std::fabs(std::acos(c)) * DegreesPerRadian;
}
