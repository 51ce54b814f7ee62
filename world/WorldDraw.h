// WorldDraw.h -- the drawing walk of a world, separated from the OpenGL calls it makes:
// TWorld3D::Draw sends the commands to OpenGL, tests can record them.
#pragma once
#include "world/T3DWorld.h"

class TWorldDrawSink {
public:
    virtual ~TWorldDrawSink() = default;
    // Pushes the matrix and places the object (position / 100, rotations in degrees).
    virtual void BeginObject(const T3DObject& Object) = 0;
    virtual void EndObject() = 0;
    virtual void ApplyMaterial(const TMaterial& Material) = 0;
    // Opens triangles (3 corners), quads (4) or one polygon (more).
    virtual void BeginPrimitive(int Corners) = 0;
    virtual void Corner(const TNormal& Normal, float U, float V, const TVertex& Vertex) = 0;
    virtual void EndPrimitive() = 0;
};

// Walks the objects and faces in list order: faces of fewer than 3 corners are skipped;
// a face whose material is in the list and differs from the current one closes the open
// primitive and applies it (the current material carries over between objects);
// consecutive triangles, or quads, share one primitive; every larger polygon has its own.
void DrawWorld(const TWorld3D& World, TWorldDrawSink& Sink);
