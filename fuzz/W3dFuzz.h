// W3dFuzz.h -- what the w3d fuzz target does with one input: read it as a model file
// and, when it reads, run every GL-free operation of the world over what was read.
// The corpus replay test in tests/world runs the very same function.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Errors.h"
#include "world/FaceQueries.h"
#include "world/T3DWorld.h"
#include "world/WorldDraw.h"

// Reads every value the drawing walk hands out, so that an index outside its list
// shows up as a bad read.
class TFuzzDrawSink : public TWorldDrawSink {
public:
    double Sum = 0;
    void BeginObject(const T3DObject& Object) override { Sum += Object.FX + Object.FRotZ; }
    void EndObject() override {}
    void ApplyMaterial(const TMaterial& Material) override { Sum += Material.FAlpha; }
    void BeginPrimitive(int Corners) override { Sum += Corners; }
    void Corner(const TNormal& Normal, float U, float V, const TVertex& Vertex) override {
        Sum += Normal.FX + U + V + Vertex.FZ;
    }
    void EndPrimitive() override {}
};

// Returns whether the input read as a world.
inline bool FuzzW3dInput(const uint8_t* Data, size_t Size) {
    TWorld3D World;
    try {
        World.ReadFromText(std::string(reinterpret_cast<const char*>(Data), Size), "fuzz.w3d");
    } catch (const EConvertError&) {
        return false;
    } catch (const EFileError&) {
        return false;
    }
    TFuzzDrawSink Sink;
    DrawWorld(World, Sink);
    World.SortFaces();
    for (T3DObject& Object : World.FObjects) {
        for (int F = 0; F < Object.FFaceCount; ++F) {
            TVector3 Normal;
            Object.FaceNormal(uint16_t(F), Normal);
            const TVector3 Near = ClosestPointOnFace(Object, F, MakeVector(1, 2, 3));
            Sink.Sum += Near.x;
        }
        if (Object.FFaceCount > 0) Object.CalcCornerNormals(0);
        Object.RecalcNormals();
        Object.FitToSize(10);
    }
    DrawWorld(World, Sink);
    while (World.FObjectCount > 0)
        World.DeleteObject(0);
    return true;
}
