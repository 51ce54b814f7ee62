// Material.cpp -- a material's texture and the OpenGL state it sets for its faces.
// Both operations need the OpenGL context to be current.
#include <GL/gl.h>

#include "platform/core/Files.h"
#include "renderkit/Textures.h"
#include "util/FileSearch.h"
#include "world/T3DWorld.h"

void TMaterial::LoadMaterialTexture(const std::string& Folder) {
    const std::string& Dir = Folder.empty() ? TextureFolder : Folder;
    const std::string FileName = Dir + NativePath(FTextureFile);
    if (FTextureFile.empty() || !FileExists(FileName)) {
        // Without its image the material draws untextured; FTexture keeps its name.
        FTextureFile.clear();
        FAlphaFile.clear();
        FAlphaMode = 0;
        return;
    }
    const std::string AlphaFile = FAlphaFile.empty() ? "" : Dir + NativePath(FAlphaFile);
    // On failure the loader leaves FTexture as it was; the material binds that name.
    LoadTexture(FileName, FTexture, FAlphaMode, AlphaFile);
}

void TMaterial::Apply() const {
    // The diffuse colour reaches lighting through the current colour (colour material).
    if (ColourTranslucent())
        glColor4f(FColor[0], FColor[1], FColor[2], FAlpha);
    else
        // glColor3f, spelled with its implied alpha of 1: with colour material enabled,
        // Mesa (22.x) keeps the previous alpha on glColor3f after a glColor4f, so opaque
        // faces after translucent ones would draw translucent from the second frame on.
        glColor4f(FColor[0], FColor[1], FColor[2], 1.0f);

    const bool BlackSpecular = FSpecular[0] == 0 && FSpecular[1] == 0 && FSpecular[2] == 0;
    GLfloat Specular[4] = {0, 0, 0, 1};
    if (FShininess > 0 || BlackSpecular) {
        glMaterialf(GL_FRONT, GL_SHININESS, FShininess);
        Specular[0] = FSpecular[0];
        Specular[1] = FSpecular[1];
        Specular[2] = FSpecular[2];
    }
    glMaterialfv(GL_FRONT, GL_SPECULAR, Specular);
    const GLfloat Ambient[4] = {FAmbient[0], FAmbient[1], FAmbient[2], 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, Ambient);
    glBindTexture(GL_TEXTURE_2D, FTextureFile.empty() ? 0 : FTexture);
}

void TWorld3D::LoadMaterialTextures() {
    for (TMaterial& Material : FMaterials)
        Material.LoadMaterialTexture("");
}
