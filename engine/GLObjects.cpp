// GLObjects.cpp -- scene objects: draw order, rotation, and the drawing of sprites and
// models in the object pass. Tile maps are in GLTileMaps.cpp.
#include "engine/GLObjects.h"

#include <GL/gl.h>

#include <memory>

#include "engine/ObjectPass.h"
#include "engine/Ombrix.h"
#include "renderkit/AniFile.h"
#include "world/T3DWorld.h"

namespace {

// A frame of this many pixels fills the sprite quad's 2 units, so a frame is drawn at
// 80 pixels per unit whatever its size.
constexpr float SpriteFramePixels = 160;

} // namespace

void TGLObject::SetDrawOrder(float Value) {
    FDrawOrder = Value;
    if (Engine) Engine->SortObjects();
}

void TGLObject::ApplyRotation() const {
    if (AngleZ != 0) glRotatef(AngleZ, 0, 0, 1);
    if (AngleX != 0) glRotatef(AngleX, 1, 0, 0);
    if (AngleY != 0) glRotatef(AngleY, 0, 1, 0);
}

void TGLSprite::Draw(TObjectPass& Pass) const {
    glEnable(GL_TEXTURE_2D); // left on afterwards; the pass does not restore it
    Pass.SetWire(false);
    const TAniFile& Ani = Pass.Engine.AniFile;
    if (Anim < 0 || Anim >= Ani.Count()) return;
    const float Scale = Ani.Pics()[Anim].FrameSize / SpriteFramePixels;
    glScalef(Scale, Scale, 1);
    Ani.BindFrame(uint16_t(Anim), Frame);
    glCallList(Pass.Engine.SpriteList());
}

TGLModel::~TGLModel() {
    if (DisplayList != 0) glDeleteLists(DisplayList, 1);
    if (BlendedList != 0) glDeleteLists(BlendedList, 1);
}

void TGLModel::LoadFromFile(const std::string& FileName) {
    std::unique_ptr<TWorld3D> World = TWorld3D::CreateFromFile(FileName);
    // The colour is baked in here; changing it later only changes what the pass sets
    // before calling the list.
    for (TMaterial& M : World->FMaterials) {
        M.FAlpha *= ColorA;
        M.FColor[0] *= ColorR;
        M.FColor[1] *= ColorG;
        M.FColor[2] *= ColorB;
    }
    Mode = ModelTextured;
    if (Texture != 0)
        for (TMaterial& M : World->FMaterials) {
            M.FTexture = Texture;
            M.FTextureFile = "-"; // any non-empty name makes the material bind FTexture
        }
    World->BuildDisplayList(DisplayList, true);
    if (!BlendEveryMaterial && World->HasOpaqueMaterial())
        World->BuildDisplayList(BlendedList, false, /*BlendAll*/ true);
}

void TGLModel::Draw(TObjectPass& Pass) const {
    Pass.SetWire(Wireframe);
    const uint32_t list = Pass.Additive && BlendedList != 0 ? BlendedList : DisplayList;
    switch (Mode) {
    case ModelUntextured:
        glDisable(GL_TEXTURE_2D);
        glCallList(list);
        glEnable(GL_TEXTURE_2D);
        break;
    case ModelTextured:
        // Texture 0 is bound too: the materials bind their own textures inside the list.
        glBindTexture(GL_TEXTURE_2D, Texture);
        glCallList(list);
        break;
    case ModelEyeLinear:
    case ModelObjectLinear:
        glBindTexture(GL_TEXTURE_2D, Texture);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        // Only s gets a mode; t generates with whatever mode it has.
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE,
                  Mode == ModelEyeLinear ? GL_EYE_LINEAR : GL_OBJECT_LINEAR);
        glCallList(list);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        break;
    default:
        break;
    }
}
