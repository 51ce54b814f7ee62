// MeshBuilder.h -- collects the polygons of one w3d object: shared vertices for smooth
// surfaces, separate ones for flat faces, and every polygon turned to face the side its
// maker asks for, so no generated face can end up inside out.
#pragma once
#include "content/ContentMath.h"

#include <map>
#include <tuple>
#include <vector>

// Texture coordinates of one corner; t = 0 is the top edge of the image.
struct TUV {
    double s = 0, t = 0;
};

struct TMeshFace {
    int Material = 0;
    // 0: a flat face with vertices of its own. Faces of one group above 0 share the vertices
    // at equal positions, so the game's smoothing (and ours) averages their normals there.
    int SmoothGroup = 0;
    std::vector<int> Vertices; // counter-clockwise seen from the visible side
    std::vector<TUV> UV;
};

struct TMesh {
    std::vector<TVec3> Vertices;
    std::vector<TMeshFace> Faces;
};

class TMeshBuilder {
public:
    // TrianglesOnly: polygons are split into triangle fans. The building needs this: the
    // game's collision test looks only at the first three corners of a face.
    explicit TMeshBuilder(bool TrianglesOnly) : FTrianglesOnly(TrianglesOnly) {}

    // Adds a planar convex polygon. Facing is a direction the visible side should point
    // towards; the corner order is reversed when the corners wind the other way. Repeated
    // corners are dropped and polygons with no area are skipped.
    void AddPolygon(int Material, int Group, std::vector<TVec3> Corners, std::vector<TUV> UV,
                    const TVec3& Facing);
    // The same polygon seen from both sides (thin sheets: wings, fences).
    void AddTwoSided(int Material, int Group, const std::vector<TVec3>& Corners,
                     const std::vector<TUV>& UV, const TVec3& Facing);

    // A fresh smoothing group number.
    int NewGroup() { return ++FLastGroup; }

    // Multiplies every vertex (used to turn design units into file units).
    void Scale(double Factor);

    const TMesh& Mesh() const { return FMesh; }
    size_t FaceCount() const { return FMesh.Faces.size(); }

private:
    int VertexFor(const TVec3& P, int Group);
    void Emit(int Material, int Group, const std::vector<TVec3>& Corners,
              const std::vector<TUV>& UV);

    bool FTrianglesOnly;
    int FLastGroup = 0;
    TMesh FMesh;
    // (group, position in 1/4096 units) -> vertex index, for smooth groups only.
    std::map<std::tuple<int, long long, long long, long long>, int> FShared;
};

// Normal of a polygon by Newell's method (robust for any planar polygon); unit length.
TVec3 PolygonNormal(const std::vector<TVec3>& Corners);

// The normal the game gives a face: the corners 0, m and 2m with m = (n - 2) / 3 + 1.
TVec3 GameFaceNormal(const TMesh& Mesh, const TMeshFace& Face);

// One normal per face corner, the way the game smooths: the sum of the face normals of all
// faces of the same group that use the corner's vertex, normalised.
std::vector<std::vector<TVec3>> CornerNormals(const TMesh& Mesh);
