// MeshBuilder.cpp -- polygons, shared vertices and corner normals of generated objects.
#include "content/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns lists of corners into the faces of an indexed mesh, and derives normals from such a mesh.
// AddPolygon tidies the corners, winds them towards Facing and passes whole polygons or fan
// triangles to Emit, which gets each vertex index from VertexFor. Faces of one smoothing group
// reuse vertices through FShared, and CornerNormals relies on that sharing when it sums face
// normals. Scale has to come last, because it empties FShared.
constexpr double PositionGrid = 4096.0; // smooth vertices closer than this merge
constexpr double MinimumArea = 1e-9;

// Points count as equal when they round to the same grid step: 1.0 and 1.0001 both give 4096,
// while 1.0002 gives 4097.
long long Snap(double V) {
    return std::llround(V * PositionGrid);
}

bool SamePoint(const TVec3& A, const TVec3& B) {
    return Snap(A.x) == Snap(B.x) && Snap(A.y) == Snap(B.y) && Snap(A.z) == Snap(B.z);
}

} // namespace

TVec3 PolygonNormal(const std::vector<TVec3>& Corners) {
    TVec3 n;
    for (size_t i = 0; i < Corners.size(); ++i) {
        const TVec3& a = Corners[i];
        // The modulo closes the outline with the edge from the last corner to the first.
        const TVec3& b = Corners[(i + 1) % Corners.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return Unit(n);
}

int TMeshBuilder::VertexFor(const TVec3& P, int Group) {
    if (Group != 0) {
        auto key = std::make_tuple(Group, Snap(P.x), Snap(P.y), Snap(P.z));
        auto it = FShared.find(key);
        if (it != FShared.end()) return it->second;
        // The size before the push is the index the new vertex is about to get.
        FShared.emplace(key, static_cast<int>(FMesh.Vertices.size()));
    }
    FMesh.Vertices.push_back(P);
    return static_cast<int>(FMesh.Vertices.size()) - 1;
}

// Needs at least as many UV entries as corners; AddPolygon ensures this by resizing.
void TMeshBuilder::Emit(int Material, int Group, const std::vector<TVec3>& Corners,
                        const std::vector<TUV>& UV) {
    TMeshFace face;
    face.Material = Material;
    face.SmoothGroup = Group;
    for (size_t i = 0; i < Corners.size(); ++i) {
        face.Vertices.push_back(VertexFor(Corners[i], Group));
        face.UV.push_back(UV[i]);
    }
    FMesh.Faces.push_back(std::move(face));
}

void TMeshBuilder::AddPolygon(int Material, int Group, std::vector<TVec3> Corners,
                              std::vector<TUV> UV, const TVec3& Facing) {
    UV.resize(Corners.size());
    // Drop repeated corners (the pole of a sphere turns quads into triangles).
    std::vector<TVec3> corners;
    std::vector<TUV> uv;
    for (size_t i = 0; i < Corners.size(); ++i) {
        if (!corners.empty() && SamePoint(corners.back(), Corners[i])) continue;
        corners.push_back(Corners[i]);
        uv.push_back(UV[i]);
    }
    // The loop above compares neighbours only, so a last corner that repeats the first is removed
    // here.
    while (corners.size() > 1 && SamePoint(corners.front(), corners.back())) {
        corners.pop_back();
        uv.pop_back();
    }
    if (corners.size() < 3) return;
    TVec3 n;
    // Summing the whole fan gives a normal twice the polygon's area long, even when its first
    // triangle is flat.
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        n = n + Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    if (Length(n) < MinimumArea) return;
    // Reversing before the split lets every fan triangle inherit the right winding; the UVs turn
    // along to stay with their corners.
    if (Dot(n, Facing) < 0) {
        std::reverse(corners.begin(), corners.end());
        std::reverse(uv.begin(), uv.end());
    }
    if (!FTrianglesOnly || corners.size() == 3) {
        Emit(Material, Group, corners, uv);
        return;
    }
    // A quad becomes the triangles 0, 1, 2 and 0, 2, 3.
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        Emit(Material, Group, {corners[0], corners[i], corners[i + 1]}, {uv[0], uv[i], uv[i + 1]});
}

void TMeshBuilder::AddTwoSided(int Material, int Group, const std::vector<TVec3>& Corners,
                               const std::vector<TUV>& UV, const TVec3& Facing) {
    AddPolygon(Material, Group, Corners, UV, Facing);
    AddPolygon(Material, Group, Corners, UV, -Facing);
}

void TMeshBuilder::Scale(double Factor) {
    for (TVec3& v : FMesh.Vertices)
        v = v * Factor;
    FShared.clear(); // positions changed; nothing more is added after scaling
}

TVec3 GameFaceNormal(const TMesh& Mesh, const TMeshFace& Face) {
    size_t n = Face.Vertices.size();
    if (n < 3) return {};
    // Integer division: three or four corners give m = 1 and use 0, 1, 2; five give m = 2 and use
    // 0, 2, 4.
    size_t m = (n - 2) / 3 + 1;
    const TVec3& a = Mesh.Vertices[Face.Vertices[0]];
    const TVec3& b = Mesh.Vertices[Face.Vertices[m]];
    const TVec3& c = Mesh.Vertices[Face.Vertices[2 * m]];
    return Unit(Cross(b - a, c - a));
}

std::vector<std::vector<TVec3>> CornerNormals(const TMesh& Mesh) {
    std::vector<TVec3> faceNormal;
    for (const TMeshFace& f : Mesh.Faces)
        faceNormal.push_back(GameFaceNormal(Mesh, f));
    // Faces of each (vertex, group) pair, so smoothing is linear in the corner count.
    std::map<std::pair<int, int>, TVec3> sums;
    for (size_t i = 0; i < Mesh.Faces.size(); ++i) {
        const TMeshFace& f = Mesh.Faces[i];
        if (f.Vertices.size() < 3) continue;
        // A vertex that occurs twice in one face must add that face's normal only once.
        std::vector<int> seen;
        for (int v : f.Vertices) {
            if (std::find(seen.begin(), seen.end(), v) != seen.end()) continue;
            seen.push_back(v);
            TVec3& s = sums[{v, f.SmoothGroup}];
            s = s + faceNormal[i];
        }
    }
    std::vector<std::vector<TVec3>> normals;
    for (const TMeshFace& f : Mesh.Faces) {
        std::vector<TVec3> corner;
        for (int v : f.Vertices)
            corner.push_back(Unit(sums[{v, f.SmoothGroup}]));
        normals.push_back(std::move(corner));
    }
    return normals;
}
