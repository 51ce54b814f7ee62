// Collision.cpp -- nearest points, line-plane meeting, reflection and rotation matrices.
// Intermediates are double; every stored value is rounded to float, so the simulation
// that builds on these gives the same numbers on every machine.
#include "util/Collision.h"

#include <cmath>

namespace {

// A + s * D, each component rounded to single.
TVector3 AlongLine(const TVector3& A, float s, const TVector3& D) {
    return MakeVector(float(A.x + double(s) * D.x), float(A.y + double(s) * D.y),
                      float(A.z + double(s) * D.z));
}

} // namespace

void VectorFromTo(const TVector3& From, const TVector3& To, TVector3& R) {
    R = MakeVector(To.x - From.x, To.y - From.y, To.z - From.z);
}

float RayPlaneIntersect(const TVector3& Origin, const TVector3& Direction,
                        const TVector3& PlanePoint, const TVector3& PlaneNormal, TVector3* Hit) {
    const float den = DotProduct(PlaneNormal, Direction);
    if (den == 0) return -1;
    const float t = float(
        (double(DotProduct(PlaneNormal, PlanePoint)) - double(DotProduct(PlaneNormal, Origin))) /
        den);
    if (Hit) *Hit = AlongLine(Origin, t, Direction);
    return t;
}

void ClosestPointOnSegment(const TVector3& A, const TVector3& B, const TVector3& P, TVector3& R) {
    TVector3 V, D;
    VectorFromTo(A, P, V);
    VectorFromTo(A, B, D);
    const float L = Normalize(D); // D becomes the unit direction, or zero
    const float s = DotProduct(D, V);
    if (s < 0)
        R = A;
    else if (s > L)
        R = B;
    else
        R = AlongLine(A, s, D);
}

void ClosestPointOnTriangle(const TVector3& A, const TVector3& B, const TVector3& C,
                            const TVector3& P, TVector3& R) {
    const TVector3 N = PlaneNormal(A, B, C);
    // A zero N (collinear corners) leaves Q as P; every edge test below then gives -1.
    TVector3 Q = P;
    RayPlaneIntersect(P, N, A, N, &Q);

    // Outward normals of the edges, in the plane: N x edge points away from the triangle
    // whichever way round the corners go, because N itself follows the corner order.
    TVector3 edge;
    VectorFromTo(B, A, edge);
    const TVector3 N1 = UnitCross(N, edge);
    VectorFromTo(C, B, edge);
    const TVector3 N2 = UnitCross(N, edge);
    VectorFromTo(A, C, edge);
    const TVector3 N3 = UnitCross(N, edge);

    // Distance of Q inside each edge's line: >= 0 on the triangle's side.
    const float t1 = RayPlaneIntersect(Q, N1, A, N1);
    const float t2 = RayPlaneIntersect(Q, N2, B, N2);
    const float t3 = RayPlaneIntersect(Q, N3, C, N3);

    TVector3 result;
    if (t1 >= 0 && t2 >= 0 && t3 >= 0)
        result = Q;
    else if (t1 < 0 && t3 < 0)
        result = A;
    else if (t1 < 0 && t2 < 0)
        result = B;
    else if (t2 < 0 && t3 < 0)
        result = C;
    else if (t1 < 0)
        ClosestPointOnSegment(A, B, P, result);
    else if (t2 < 0)
        ClosestPointOnSegment(B, C, P, result);
    else
        ClosestPointOnSegment(C, A, P, result);
    R = result;
}

void Reflect(const TVector3& V, const TVector3& N, TVector3& R) {
    const float d = float(2.0 * DotProduct(V, N));
    R = MakeVector(float(V.x - double(d) * N.x), float(V.y - double(d) * N.y),
                   float(V.z - double(d) * N.z));
}

void RotationMatrix(TMatrix4& M, float A1, float A2, float A3) {
    const float cA = float(std::cos(double(A1))), sA = float(std::sin(double(A1)));
    const float cB = float(std::cos(double(A2))), sB = float(std::sin(double(A2)));
    const float cC = float(std::cos(double(A3))), sC = float(std::sin(double(A3)));
    const float cAsB = float(double(cA) * sB);
    const float sAsB = float(double(sA) * sB);

    TMatrix4 R;
    R[0] = float(double(cB) * cC);
    R[1] = float(-double(cB) * sC);
    R[2] = sB;
    R[4] = float(double(sAsB) * cC + double(cA) * sC);
    R[5] = float(-double(sAsB) * sC + double(cA) * cC);
    R[6] = float(-double(sA) * cB);
    R[8] = float(-double(cAsB) * cC + double(sA) * sC);
    R[9] = float(double(cAsB) * sC + double(sA) * cC);
    R[10] = float(double(cA) * cB);
    R[15] = 1;
    M = R;
}
