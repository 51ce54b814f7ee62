// WorldParts.cpp -- splitting a world's faces into the parts drawn apart: opaque (large
// faces last) and translucent. GL-free.
#include "world/WorldParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The comparison is inclusive: if the largest face has area 400, opaque faces of 100 and more
// count as large, and so does the largest itself when it is opaque and its material is known.
const float LargeFaceShare = 0.25f;

namespace {

enum class TFacePart { Opaque, Large, Translucent };

// A copy of Object with no faces, placement and geometry kept.
T3DObject WithoutFaces(const T3DObject& Object) {
    // The members are copied one by one, so a new member of T3DObject has to be added here to
    // reach the drawn parts. Vertices and normals are copied whole because the faces added later
    // keep their original indices into them.
    T3DObject part;
    part.FName = Object.FName;
    part.FX = Object.FX;
    part.FY = Object.FY;
    part.FZ = Object.FZ;
    part.FRadius = Object.FRadius;
    part.FRotY = Object.FRotY;
    part.FRotX = Object.FRotX;
    part.FRotZ = Object.FRotZ;
    part.FVertices = Object.FVertices;
    part.FVertexCount = Object.FVertexCount;
    part.FNormals = Object.FNormals;
    part.FNormalCount = Object.FNormalCount;
    return part;
}

// The part each drawn face of Object goes to, in face order (short faces: none).
std::vector<std::pair<const TFace*, TFacePart>> Classify(const T3DObject& Object,
                                                         const std::vector<bool>& Translucent) {
    // The maximum runs over translucent faces too: beside a pane of area 100, opaque faces need 25
    // to be large. It stays 0 when no face has an area, and the test below then makes none large,
    // where 0 >= 0 would have taken them all.
    float largest = 0;
    for (const TFace& face : Object.FFaces)
        largest = std::max(largest, FaceArea(Object, face));
    // The pointers lead into Object.FFaces, so the result is good only while that list is
    // unchanged.
    std::vector<std::pair<const TFace*, TFacePart>> parts;
    bool previousTranslucent = false;
    for (const TFace& face : Object.FFaces) {
        if (face.FCount < 3) continue;
        const bool known = face.FMaterial < Translucent.size();
        const bool translucent = known ? bool(Translucent[face.FMaterial]) : previousTranslucent;
        previousTranslucent = translucent;
        TFacePart part = TFacePart::Opaque;
        if (translucent) part = TFacePart::Translucent;
        // An unknown material's face keeps to its neighbour's group: moving it alone
        // would give it another material.
        else if (known && largest > 0 && FaceArea(Object, face) >= LargeFaceShare * largest)
            part = TFacePart::Large;
        else if (!known && !parts.empty() && parts.back().second == TFacePart::Large)
            part = TFacePart::Large;
        // Short faces never get here, so parts.back() above is the previous drawn face, and a run
        // of unknown materials passes its group along.
        parts.emplace_back(&face, part);
    }
    return parts;
}

void Finish(T3DObject& Object) {
    Object.FFaceCount = uint16_t(Object.FFaces.size());
}

} // namespace

float FaceArea(const T3DObject& Object, const TFace& Face) {
    if (Face.FCount < 3) return 0;
    // One index out of range makes the whole area 0, before corner() could read past the vertices.
    for (int c = 0; c < Face.FCount; ++c)
        if (Face.FVertexIndex[size_t(c)] >= Object.FVertices.size()) return 0;
    const auto corner = [&](int C) -> const TVertex& {
        return Object.FVertices[Face.FVertexIndex[size_t(C)]];
    };
    const TVertex& a = corner(0);
    // Cross products are summed with their signs and measured once at the end, so a flat concave
    // polygon comes out right. A unit square adds (0, 0, 1) twice: length 2, area 1.
    double sx = 0, sy = 0, sz = 0; // twice the fan's vector area
    for (int c = 1; c + 1 < Face.FCount; ++c) {
        const TVertex& b = corner(c);
        const TVertex& d = corner(c + 1);
        const double ux = b.FX - a.FX, uy = b.FY - a.FY, uz = b.FZ - a.FZ;
        const double vx = d.FX - a.FX, vy = d.FY - a.FY, vz = d.FZ - a.FZ;
        sx += uy * vz - uz * vy;
        sy += uz * vx - ux * vz;
        sz += ux * vy - uy * vx;
    }
    return float(std::sqrt(sx * sx + sy * sy + sz * sz) / 2);
}

TWorldParts SplitForDrawing(const TWorld3D& World, const std::vector<bool>& Translucent) {
    TWorldParts parts;
    for (TWorld3D* part : {&parts.Opaque, &parts.Translucent}) {
        part->FMaterials = World.FMaterials;
        part->FMaterialCount = World.FMaterialCount;
    }
    // Only the world's own materials count, whatever the list's length.
    std::vector<bool> translucent = Translucent;
    // Missing entries become opaque, and surplus ones are cut so that Classify treats the same
    // indices as unknown as DrawWorld does.
    translucent.resize(World.FMaterialCount, false);
    for (const T3DObject& object : World.FObjects) {
        // Both parts get an object even if it ends up without faces, so an index means the same
        // object in each.
        T3DObject opaque = WithoutFaces(object), seeThrough = WithoutFaces(object);
        std::vector<TFace> large;
        for (const auto& [face, part] : Classify(object, translucent)) {
            switch (part) {
            case TFacePart::Opaque:
                opaque.FFaces.push_back(*face);
                break;
            case TFacePart::Large:
                large.push_back(*face);
                break;
            case TFacePart::Translucent:
                seeThrough.FFaces.push_back(*face);
                break;
            }
        }
        // Faces in the order large A, small b, large C, small d become b, d, A, C.
        opaque.FFaces.insert(opaque.FFaces.end(), large.begin(), large.end());
        // The counts are taken once the lists are complete and before the objects are moved away.
        Finish(opaque);
        Finish(seeThrough);
        parts.Opaque.FObjects.push_back(std::move(opaque));
        parts.Translucent.FObjects.push_back(std::move(seeThrough));
    }
    parts.Opaque.FObjectCount = parts.Translucent.FObjectCount = uint16_t(World.FObjects.size());
    return parts;
}
