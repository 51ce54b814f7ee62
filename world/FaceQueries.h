// FaceQueries.h -- geometry queries on the faces of a model object, for collisions.
#pragma once
#include "util/Vectors.h"
#include "world/T3DWorld.h"

// The point of face FaceIndex nearest to P, by ClosestPointOnTriangle on the face's
// corners 0, 1 and 2 (a quad or polygon is tested by its first triangle only). P and
// the result are in the object's own file units; its position and rotation are not
// applied. A face of fewer than three corners (or an index beyond the faces) has no
// surface to touch -- drawing skips such faces -- so the result is infinitely far
// away: (+inf, +inf, +inf), which no distance test takes as nearest.
TVector3 ClosestPointOnFace(const T3DObject& Obj, int FaceIndex, const TVector3& P);
