// WorldDraw.cpp -- the drawing walk of a world: objects, materials and primitives in
// the order a display list issues them, told to a sink. GL-free; world/gl/ gives the
// sink that makes the OpenGL calls.
#include "world/WorldDraw.h"

namespace {

// A primitive of more corners than this is a polygon of its own.
constexpr int MaxSharedCorners = 4;

} // namespace

void DrawWorld(const TWorld3D& World, TWorldDrawSink& Sink) {
    // No material is current at first: faces whose material is not in the list draw
    // with whatever state OpenGL has, or with the material before them.
    int CurrentMaterial = -1;
    for (const T3DObject& Object : World.FObjects) {
        Sink.BeginObject(Object);
        int Open = 0; // corner count of the open primitive; 0 = none
        for (const TFace& Face : Object.FFaces) {
            if (Face.FCount < 3) continue;
            if (Face.FMaterial < World.FMaterialCount && Face.FMaterial != CurrentMaterial) {
                if (Open != 0) Sink.EndPrimitive();
                Open = 0;
                Sink.ApplyMaterial(World.FMaterials[Face.FMaterial]);
                CurrentMaterial = Face.FMaterial;
            } else if (Face.FCount != Open || Open > MaxSharedCorners) {
                if (Open != 0) Sink.EndPrimitive();
                Open = 0;
            }
            if (Open == 0) Sink.BeginPrimitive(Face.FCount);
            for (int C = 0; C < Face.FCount; ++C)
                Sink.Corner(Object.FNormals[Face.FNormalIndex[C]], Face.FU[C], Face.FV[C],
                            Object.FVertices[Face.FVertexIndex[C]]);
            Open = Face.FCount;
        }
        if (Open != 0) Sink.EndPrimitive();
        Sink.EndObject();
    }
}
