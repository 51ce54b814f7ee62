// Geometry.h -- the 4 x 4 matrix module. m[4r + c] is row r, column c; the arrays go to
// OpenGL unchanged (which reads them column by column).
#pragma once
#include "util/Vectors.h"

struct TMatrix4 {
    float m[16] = {};
    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
};

TMatrix4 MultiplyMatrix(const TMatrix4& A, const TMatrix4& B);
// M becomes its inverse, or the identity when it is singular.
void InvertMatrix(TMatrix4& M);
TMatrix4 YRotationMatrix(float Sine, float Cosine);
float Det3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2,
           float c3);
float Det4(const TMatrix4& M);
void Adjugate(TMatrix4& M);
void ScaleEntries(TMatrix4& M, float Factor);
TMatrix4 IdentityMatrix();
