// MaterialBlending.cpp -- which materials of a world need blending: the translucent ones,
// by their alpha or by their texture's alpha channel. Asks GL about the textures, so the
// context must be current, and never while a list is being compiled (binding a texture
// then would only be recorded, and the question would go to another texture).
#include <GL/gl.h>

#include "world/gl/MaterialBlending.h"

namespace {

bool TextureHasAlpha(uint32_t Texture) {
    if (Texture == 0 || !glIsTexture(Texture)) return false;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, Texture);
    GLint alphaBits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    return alphaBits > 0;
}

} // namespace

std::vector<bool> TranslucentMaterials(const TWorld3D& World) {
    std::vector<bool> translucent;
    for (const TMaterial& m : World.FMaterials) {
        // The texture Apply binds: none without a file name.
        const uint32_t texture = m.FTextureFile.empty() ? 0 : m.FTexture;
        translucent.push_back(m.ColourTranslucent() || TextureHasAlpha(texture));
    }
    return translucent;
}

bool TWorld3D::HasOpaqueMaterial() const {
    for (const bool translucent : TranslucentMaterials(*this))
        if (!translucent) return true;
    return false;
}
