// ContentMath.h -- the small vector toolkit the content generator builds its meshes and
// images with. Double precision: the w3d writer rounds once, when it prints.
#pragma once
#include <algorithm>
#include <cmath>

constexpr double Pi = 3.14159265358979323846;

struct TVec3 {
    double x = 0, y = 0, z = 0;
};

inline TVec3 Vec(double X, double Y, double Z) {
    return TVec3{X, Y, Z};
}
inline TVec3 operator+(const TVec3& A, const TVec3& B) {
    return {A.x + B.x, A.y + B.y, A.z + B.z};
}
inline TVec3 operator-(const TVec3& A, const TVec3& B) {
    return {A.x - B.x, A.y - B.y, A.z - B.z};
}
inline TVec3 operator-(const TVec3& A) {
    return {-A.x, -A.y, -A.z};
}
inline TVec3 operator*(const TVec3& A, double S) {
    return {A.x * S, A.y * S, A.z * S};
}
inline TVec3 operator*(double S, const TVec3& A) {
    return A * S;
}
inline double Dot(const TVec3& A, const TVec3& B) {
    return A.x * B.x + A.y * B.y + A.z * B.z;
}
inline TVec3 Cross(const TVec3& A, const TVec3& B) {
    return {A.y * B.z - A.z * B.y, A.z * B.x - A.x * B.z, A.x * B.y - A.y * B.x};
}
inline double Length(const TVec3& A) {
    return std::sqrt(Dot(A, A));
}
// A zero vector stays zero.
inline TVec3 Unit(const TVec3& A) {
    double L = Length(A);
    return L > 0 ? A * (1.0 / L) : TVec3{};
}
// Component-wise product: scaling a shape by different radii per axis.
inline TVec3 Mul(const TVec3& A, const TVec3& B) {
    return {A.x * B.x, A.y * B.y, A.z * B.z};
}

// Rotations by an angle in radians, right-handed: RotateX turns +y towards +z, RotateY turns
// +z towards +x, RotateZ turns +x towards +y.
inline TVec3 RotateX(const TVec3& P, double A) {
    double c = std::cos(A), s = std::sin(A);
    return {P.x, P.y * c - P.z * s, P.y * s + P.z * c};
}
inline TVec3 RotateY(const TVec3& P, double A) {
    double c = std::cos(A), s = std::sin(A);
    return {P.x * c + P.z * s, P.y, -P.x * s + P.z * c};
}
inline TVec3 RotateZ(const TVec3& P, double A) {
    double c = std::cos(A), s = std::sin(A);
    return {P.x * c - P.y * s, P.x * s + P.y * c, P.z};
}

inline double Clamp01(double V) {
    return std::min(1.0, std::max(0.0, V));
}
inline double Lerp(double A, double B, double T) {
    return A + (B - A) * T;
}
inline double SmoothStep(double E0, double E1, double V) {
    double t = Clamp01((V - E0) / (E1 - E0));
    return t * t * (3 - 2 * t);
}
inline double Radians(double Degrees) {
    return Degrees * Pi / 180.0;
}

// A colour with components nominally 0..1.
struct TColor {
    double r = 0, g = 0, b = 0;
};
inline TColor Rgb(double R, double G, double B) {
    return TColor{R, G, B};
}
inline TColor Mix(const TColor& A, const TColor& B, double T) {
    return {Lerp(A.r, B.r, T), Lerp(A.g, B.g, T), Lerp(A.b, B.b, T)};
}
inline TColor operator*(const TColor& C, double S) {
    return {C.r * S, C.g * S, C.b * S};
}
inline TColor operator+(const TColor& A, const TColor& B) {
    return {A.r + B.r, A.g + B.g, A.b + B.b};
}
