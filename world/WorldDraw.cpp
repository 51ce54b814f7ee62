// WorldDraw.cpp -- the drawing walk of a world, its OpenGL commands and its compilation
// into a display list. Drawing needs the OpenGL context to be current.
#include "world/WorldDraw.h"

#include <GL/gl.h>

#include <utility>
#include <vector>

#include "world/MaterialBlending.h"

namespace {

// File units per OpenGL unit.
constexpr float FileUnits = 100.0f;

// A primitive of more corners than this is a polygon of its own.
constexpr int MaxSharedCorners = 4;

class TGLDrawSink : public TWorldDrawSink {
public:
    // Translucent: per material, whether it draws blended (empty: every one does).
    TGLDrawSink(const TWorld3D& World, std::vector<bool> Translucent)
        : FWorld(World), FTranslucent(std::move(Translucent)) {}

    void BeginObject(const T3DObject& Object) override {
        glPushMatrix();
        glTranslatef(Object.FX / FileUnits, Object.FY / FileUnits, Object.FZ / FileUnits);
        // Degrees; a vertex is turned about z first, then x, then y.
        glRotatef(Object.FRotY, 0, 1, 0);
        glRotatef(Object.FRotX, 1, 0, 0);
        glRotatef(Object.FRotZ, 0, 0, 1);
    }
    void EndObject() override { glPopMatrix(); }
    void ApplyMaterial(const TMaterial& Material) override {
        if (!FTranslucent.empty()) {
            const size_t index = size_t(&Material - FWorld.FMaterials.data());
            SetBlending(FTranslucent[index]);
        }
        Material.Apply();
    }
    // Blending is on outside lists (the fixed state): put it back.
    void Finish() { SetBlending(true); }
    void BeginPrimitive(int Corners) override {
        glBegin(Corners == 3 ? GL_TRIANGLES : Corners == 4 ? GL_QUADS : GL_POLYGON);
    }
    void Corner(const TNormal& N, float U, float V, const TVertex& P) override {
        glNormal3f(N.FX, N.FY, N.FZ);
        glTexCoord2f(U, V);
        glVertex3f(P.FX / FileUnits, P.FY / FileUnits, P.FZ / FileUnits);
    }
    void EndPrimitive() override { glEnd(); }

private:
    void SetBlending(bool On) {
        if (On == FBlending) return;
        FBlending = On;
        if (On)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }

    const TWorld3D& FWorld;
    const std::vector<bool> FTranslucent;
    bool FBlending = true;
};

// Draws the world; Blended is false where a material draws with blending off.
void DrawWithBlending(const TWorld3D& World, std::vector<bool> Blended) {
    TGLDrawSink Sink(World, std::move(Blended));
    DrawWorld(World, Sink);
    Sink.Finish();
}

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

void TWorld3D::Draw() const {
    DrawWithBlending(*this, BlendEveryMaterial ? std::vector<bool>() : TranslucentMaterials(*this));
}

void TWorld3D::BuildDisplayList(uint32_t& ListName, bool Sort) {
    BuildDisplayList(ListName, Sort, BlendEveryMaterial);
}

void TWorld3D::BuildDisplayList(uint32_t& ListName, bool Sort, bool BlendAll) {
    if (ListName == 0) ListName = glGenLists(1);
    if (Sort) SortFaces();
    // Asked before compiling: GL answers about textures only outside glNewList.
    std::vector<bool> blended = BlendAll ? std::vector<bool>() : TranslucentMaterials(*this);
    glNewList(ListName, GL_COMPILE);
    DrawWithBlending(*this, std::move(blended));
    glEndList();
}
