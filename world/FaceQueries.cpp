// FaceQueries.cpp -- nearest points on model faces.
#include "world/FaceQueries.h"

#include <cmath>

#include "util/Collision.h"

namespace {

TVector3 VertexOf(const T3DObject& Obj, const TFace& Face, int Corner) {
    // Corner must be below the face's FCount and the stored index below the vertex count; neither
    // lookup checks.
    const TVertex& V = Obj.FVertices[Face.FVertexIndex[size_t(Corner)]];
    return MakeVector(V.FX, V.FY, V.FZ);
}

} // namespace

TVector3 ClosestPointOnFace(const T3DObject& Obj, int FaceIndex, const TVector3& P) {
    // The index tests come before FCount is read, and FCount before VertexOf reads corners 0 to 2.
    if (FaceIndex < 0 || size_t(FaceIndex) >= Obj.FFaces.size() ||
        Obj.FFaces[size_t(FaceIndex)].FCount < 3)
        return MakeVector(INFINITY, INFINITY, INFINITY);
    const TFace& Face = Obj.FFaces[size_t(FaceIndex)];
    TVector3 R;
    ClosestPointOnTriangle(VertexOf(Obj, Face, 0), VertexOf(Obj, Face, 1), VertexOf(Obj, Face, 2),
                           P, R);
    return R;
}
