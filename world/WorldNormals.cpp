// WorldNormals.cpp -- face normals and the smoothed corner normals computed from them.
#include <vector>

#include "util/Vectors.h"
#include "world/T3DWorld.h"

namespace {

// Lists hold at most this many entries: their counts are 16-bit.
constexpr uint16_t MaxListCount = 65535;

TVector3 VertexVector(const TVertex& V) {
    return MakeVector(V.FX, V.FY, V.FZ);
}

// Visits (face, vertex) for every face of more than two corners, in list order; a face
// that lists a vertex twice visits it once.
template <class TVisit> void ForEachFaceVertex(const T3DObject& Object, TVisit Visit) {
    std::vector<int32_t> LastFace(Object.FVertices.size(), -1);
    for (size_t F = 0; F < Object.FFaces.size(); ++F) {
        const TFace& Face = Object.FFaces[F];
        if (Face.FCount < 3) continue;
        for (uint16_t V : Face.FVertexIndex) {
            if (LastFace[V] == int32_t(F)) continue;
            LastFace[V] = int32_t(F);
            Visit(uint16_t(F), V);
        }
    }
}

// The face normals of an object and, for every vertex, the faces of more than two
// corners that use it (each face once, in list order): what a corner's smoothing sum
// runs over. Built once for all faces, so that recomputing every normal is not quadratic.
class TSmoothingContext {
public:
    explicit TSmoothingContext(const T3DObject& Object) {
        FNormals.resize(Object.FFaces.size());
        for (size_t F = 0; F < Object.FFaces.size(); ++F)
            Object.FaceNormal(uint16_t(F), FNormals[F]);
        // Count the faces of each vertex, then fill them in.
        FStart.assign(Object.FVertices.size() + 1, 0);
        ForEachFaceVertex(Object, [&](uint16_t, uint16_t V) { ++FStart[V + 1]; });
        for (size_t V = 1; V < FStart.size(); ++V)
            FStart[V] += FStart[V - 1];
        FFaces.resize(FStart.back());
        std::vector<uint32_t> Fill(FStart.begin(), FStart.end() - 1);
        ForEachFaceVertex(Object, [&](uint16_t F, uint16_t V) { FFaces[Fill[V]++] = F; });
    }

    const TVector3& Normal(uint16_t Face) const { return FNormals[Face]; }
    const uint16_t* FacesBegin(uint16_t Vertex) const { return FFaces.data() + FStart[Vertex]; }
    const uint16_t* FacesEnd(uint16_t Vertex) const { return FFaces.data() + FStart[Vertex + 1]; }

private:
    std::vector<TVector3> FNormals;
    std::vector<uint32_t> FStart; // faces of vertex V: FFaces[FStart[V] .. FStart[V + 1])
    std::vector<uint16_t> FFaces;
};

void CornerNormals(T3DObject& Object, uint16_t FaceIndex, const TSmoothingContext& Context) {
    TFace& Face = Object.FFaces[FaceIndex];
    for (int C = 0; C < Face.FCount; ++C) {
        // Summed in double precision, unweighted: every face counts alike.
        double X = 0, Y = 0, Z = 0;
        const uint16_t Vertex = Face.FVertexIndex[C];
        for (const uint16_t* G = Context.FacesBegin(Vertex); G != Context.FacesEnd(Vertex); ++G) {
            if (Object.FFaces[*G].FSmoothGroup != Face.FSmoothGroup) continue;
            const TVector3& N = Context.Normal(*G);
            X += N.x;
            Y += N.y;
            Z += N.z;
        }
        NormalizeD(X, Y, Z);
        Face.FNormalIndex[C] = Object.AddNormal(float(X), float(Y), float(Z));
    }
}

} // namespace

uint16_t T3DObject::AddNormal(float X, float Y, float Z) {
    if (FNormalCount == MaxListCount) return 0;
    FNormals.emplace_back(X, Y, Z);
    FNormalCount = uint16_t(FNormals.size());
    return uint16_t(FNormalCount - 1);
}

void T3DObject::FaceNormal(uint16_t FaceIndex, TVector3& Normal) const {
    if (FaceIndex >= FFaces.size()) return;
    const TFace& Face = FFaces[FaceIndex];
    if (Face.FCount < 3) return;
    // Corners 0, m and 2m spread over the polygon, so that a polygon whose first corners
    // are nearly in line still gives a sound normal.
    const int M = (Face.FCount - 2) / 3 + 1;
    TVector3 N = PlaneNormal(VertexVector(FVertices[Face.FVertexIndex[0]]),
                             VertexVector(FVertices[Face.FVertexIndex[M]]),
                             VertexVector(FVertices[Face.FVertexIndex[2 * M]]));
    NormalizeXYZ(N.x, N.y, N.z);
    Normal = N;
}

void T3DObject::CalcCornerNormals(uint16_t FaceIndex) {
    if (FaceIndex >= FFaces.size()) return;
    CornerNormals(*this, FaceIndex, TSmoothingContext(*this));
}

void T3DObject::RecalcNormals() {
    FNormals.clear();
    FNormals.shrink_to_fit();
    FNormalCount = 0;
    const TSmoothingContext Context(*this);
    for (size_t F = 0; F < FFaces.size(); ++F)
        CornerNormals(*this, uint16_t(F), Context);
}
