// WorldParts.h -- a world's faces split for drawing in the order that shades least on a
// rasteriser whose early depth test skips hidden fragments: the opaque faces first, the
// large ones last among them, and the translucent faces apart, to be drawn after what
// must show through them. GL-free: which materials are translucent comes in.
#pragma once
#include <vector>

#include "world/T3DWorld.h"

// A face is large when its area is at least this share of its object's largest face.
// Such a face (the ground under a building) lies mostly behind the smaller faces that
// stand on it; drawn after them, its hidden part costs nothing but the depth test.
extern const float LargeFaceShare;

struct TWorldParts {
    TWorld3D Opaque;      // every object, with only its opaque faces, the large ones last
    TWorld3D Translucent; // every object, with only its translucent faces
};

// Translucent has one entry per material (TranslucentMaterials in world/gl). Both parts
// keep every object's placement, vertices, normals and the world's materials; faces
// keep their order within each group. A face whose material is not in the list draws
// with the material before it, so it goes where the face before it in its object went
// (with the opaque faces when none did). Faces of fewer than 3 corners are dropped.
// The world is left alone: its face order is the one collisions scan.
TWorldParts SplitForDrawing(const TWorld3D& World, const std::vector<bool>& Translucent);

// Area of a face in file units squared: the sum of the triangles of its fan, 0 for
// fewer than 3 corners.
float FaceArea(const T3DObject& Object, const TFace& Face);
