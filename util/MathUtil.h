// MathUtil.h -- vectors and angles on single precision, and the file-search, number
// and word helpers the readers share. Angles returned here are degrees.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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

// The first file named FileName (wildcards allowed, case ignored) in Folder, else in its
// sub-folders depth first; Found is left alone when Folder is empty, else set ("" when
// nothing matches).
void FindFileIn(const std::string& FileName, const std::string& Folder, std::string& Found);
uint16_t NearestPowerOfTwo(uint16_t V);
// "1.5" and "1,5" both read as 1.5; "" reads as 0; malformed text raises EConvertError.
double StrToFloatAnySep(const std::string& S);
// The program file's folder, ending in '/'.
std::string ExeFolder();
// Splits S at spaces into Words (Words.size() entries, at least one; the last takes the
// rest of S with its spaces removed). Returns the number of words found.
int32_t SplitWords(const std::string& S, std::vector<std::string>& Words);

// The program's data names are written with '\' ("textures\laser.jpg"); this turns one
// into a path of this system.
std::string NativePath(const std::string& name);
