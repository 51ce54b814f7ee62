// WorldDrawGL.cpp -- a world's drawing walk sent to OpenGL, and its compilation into a
// display list. Needs the OpenGL context to be current.
#include <GL/gl.h>

#include <utility>
#include <vector>

#include "world/T3DWorld.h"
#include "world/WorldDraw.h"
#include "world/WorldParts.h"
#include "world/gl/MaterialBlending.h"

namespace {

// File units per OpenGL unit.
constexpr float FileUnits = 100.0f;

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

void TWorld3D::Draw() const {
    DrawWithBlending(*this, BlendEveryMaterial ? std::vector<bool>() : TranslucentMaterials(*this));
}

void TWorld3D::BuildDisplayList(uint32_t& ListName, bool Sort) {
    BuildDisplayList(ListName, Sort, BlendEveryMaterial);
}

void TWorld3D::BuildSplitDisplayLists(uint32_t& OpaqueList, uint32_t& TranslucentList) {
    TWorldParts parts = SplitForDrawing(*this, TranslucentMaterials(*this));
    parts.Opaque.BuildDisplayList(OpaqueList, /*Sort*/ false);
    parts.Translucent.BuildDisplayList(TranslucentList, /*Sort*/ false);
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
