// ObjectPass.cpp -- the window component's per-frame pass over its scene objects, and
// the loading of its sprite animations.
#include <GL/gl.h>

#include <cmath>

#include "engine/GLObjects.h"
#include "engine/ObjectPass.h"
#include "engine/Ombrix.h"
#include "platform/core/Files.h"
#include "util/FileSearch.h"

namespace {

void SetCapability(GLenum Capability, bool On) {
    if (On)
        glEnable(Capability);
    else
        glDisable(Capability);
}

} // namespace

void TObjectPass::SetAdditive(bool Value) {
    if (Value == Additive) return;
    Additive = Value;
    glBlendFunc(GL_SRC_ALPHA, Value ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void TObjectPass::SetWire(bool Value) {
    if (Value == Wire) return;
    Wire = Value;
    glPolygonMode(GL_FRONT_AND_BACK, Value ? GL_LINE : GL_FILL);
}

void TObjectPass::SetLit(bool Value) {
    if (Value == Lit) return;
    Lit = Value;
    SetCapability(GL_LIGHTING, Value);
}

void TOmbrix::LoadAnimations() {
    std::string Name = FileName;
    if (!FileExists(Name)) Name = (DataFolder.empty() ? ExeFolder() : DataFolder) + Name;
    if (!FileExists(Name)) return;
    FileName = Name;
    AniFile.LoadFromFile(Name);
    // A bare name found in the working folder has no folder part; its sheets are
    // looked for in the working folder then, not nowhere.
    const std::string Folder = ExtractFilePath(Name);
    AniFile.LoadPictures(Folder.empty() ? "./" : Folder, false);
}

bool TOmbrix::ObjectShown(const TGLObject& O) const {
    if (!O.Visible) return false;
    if (!O.CulledByDistance()) return true;
    // Distance in the x-y plane only: height does not count.
    const double DX = double(O.X) - CameraX, DY = double(O.Y) - CameraY;
    return std::sqrt(DX * DX + DY * DY) < RenderDistance;
}

void TOmbrix::RenderObjects() {
    if (!Initialized()) return;
    SetCapability(GL_DEPTH_TEST, UseZBuffer);
    TObjectPass Pass{*this, false, false, Lighting()};
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    glTranslatef(-CameraX, -CameraY, -CameraZ);
    SetCapability(GL_LIGHTING, Lighting());

    // By index: an OnDraw handler may add objects or change draw orders meanwhile.
    for (size_t i = 0; i < FObjects.size(); ++i) {
        const TGLObject* O = FObjects[i].get();
        if (!O || !ObjectShown(*O)) continue;
        glPushMatrix();
        if (O->OnDraw) {
            // The handler draws on its own, with fill mode and normal blending.
            Pass.SetWire(false);
            Pass.SetAdditive(false);
            O->OnDraw(this);
        } else {
            glColor4f(O->ColorR, O->ColorG, O->ColorB, O->ColorA);
            glTranslatef(O->X, O->Y, O->Z);
            O->ApplyRotation();
            glScalef(O->ScaleX, O->ScaleY, O->ScaleZ);
            Pass.SetAdditive(O->Additive);
            if (Lighting()) Pass.SetLit(O->DrawnLit());
            O->Draw(Pass);
        }
        glPopMatrix();
    }

    glPopMatrix();
    Pass.SetWire(false);
    Pass.SetAdditive(false);
    SetCapability(GL_LIGHTING, Lighting());
}
