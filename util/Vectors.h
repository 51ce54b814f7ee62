// Vectors.h -- vectors and angles on single precision. Angles returned here are degrees.
#pragma once

struct TVector3 {
    float x = 0, y = 0, z = 0;
};

float VectorLength(float X, float Y, float Z);
double VectorLengthD(double X, double Y, double Z);
// Scales V to unit length and returns the length it had; a zero vector stays zero.
float Normalize(TVector3& V);
void NormalizeXYZ(float& X, float& Y, float& Z);
void NormalizeD(double& X, double& Y, double& Z);
TVector3 MakeVector(float X, float Y, float Z);
float DotProduct(const TVector3& A, const TVector3& B);
// Unit normal of triangle A, B, C (counter-clockwise seen from the side it points to);
// (0, 0, 0) for collinear corners.
TVector3 PlaneNormal(const TVector3& A, const TVector3& B, const TVector3& C);
TVector3 UnitCross(const TVector3& A, const TVector3& B);
// Direction from (X1, Y1) to (X2, Y2), degrees in [0, 360).
double AngleFromPoints(double X1, double Y1, double X2, double Y2);
// Angle between two vectors, degrees in [0, 180]; 180 when either has zero length.
double AngleBetweenVectors(double X1, double Y1, double Z1, double X2, double Y2, double Z2);
