// Collision.h -- the geometry queries collisions are built from: nearest points of a
// segment and of a triangle, line-plane meeting, reflection, and a rotation matrix from
// three angles in radians. Single precision throughout; no state, no allocation, so they
// can run over every face of a model each frame. Each result goes to an output argument,
// which may be one of the inputs.
#pragma once
#include "util/Geometry.h"
#include "util/Vectors.h"

// R := To - From.
void VectorFromTo(const TVector3& From, const TVector3& To, TVector3& R);

// The line parameter t of the point where the line Origin + t * Direction meets the plane
// through PlanePoint with normal PlaneNormal; Hit (when given) receives that point.
// Returns -1 and leaves Hit alone when the line is parallel to the plane. With a unit
// Direction equal to a unit PlaneNormal, t is the signed distance to the plane.
float RayPlaneIntersect(const TVector3& Origin, const TVector3& Direction,
                        const TVector3& PlanePoint, const TVector3& PlaneNormal,
                        TVector3* Hit = nullptr);

// R := the point of segment AB nearest to P (A for a zero-length segment).
void ClosestPointOnSegment(const TVector3& A, const TVector3& B, const TVector3& P, TVector3& R);

// R := the point of triangle ABC for P: P projected onto the plane when that lies inside,
// else the corner or edge outside whose lines it lies. A corner wins whenever the
// projection is outside both of its edge lines, even where (at an obtuse corner) a point
// of an edge is nearer. A degenerate triangle gives A.
void ClosestPointOnTriangle(const TVector3& A, const TVector3& B, const TVector3& C,
                            const TVector3& P, TVector3& R);

// R := V mirrored on the plane with unit normal N.
void Reflect(const TVector3& V, const TVector3& N, TVector3& R);

// M := Rx(A1) * Ry(A2) * Rz(A3) for column vectors, angles in radians; m[4r + c] is row r,
// column c.
void RotationMatrix(TMatrix4& M, float A1, float A2, float A3);
