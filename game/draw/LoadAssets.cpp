// LoadAssets.cpp -- the view's loading: the font texture and the unit quad for its first
// frame; then the laser and smoke textures, the building (read and set up for play by the
// rules, LoadBaseWorld, and compiled here), the craft, the sky and the three fly frames.
// Runs once per view, with its context current; the lists and textures live as long as
// the view.
#include <GL/gl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GLObjects.h"
#include "game/draw/AssetFiles.h"
#include "game/draw/FlyDetail.h"
#include "game/draw/GameText.h"
#include "game/draw/LoadAssets.h"
#include "game/rules/Building.h"
#include "platform/core/Files.h"
#include "renderkit/GLContext.h"
#include "renderkit/GLText.h"
#include "renderkit/Textures.h"
#include "util/FileSearch.h"
#include "world/T3DWorld.h"

namespace {

constexpr float CraftSize = 10; // largest side 0.1 world units
constexpr float FlySize = 20;   // largest side 0.2 world units

// The building's display lists from the rules' building, with its materials' textures.
// The state's building keeps its materials as read: the texture names belong to the
// view and die with it, and the compiled lists hold all they need of them. The rules
// sorted the faces already, in the order the collision scan visits them. Drawn with the
// sky first, the building is one list in that order.
void BuildBaseList(TWorld3D& Building, TGameAssets& Assets, const TDrawOptions& Options) {
    std::vector<TMaterial> asRead = Building.FMaterials;
    Building.LoadMaterialTextures();
    if (Options.SkyAfterOpaque)
        Building.BuildSplitDisplayLists(Assets.BaseList, Assets.BaseTranslucentList);
    else
        Building.BuildDisplayList(Assets.BaseList, /*Sort*/ false);
    Building.FMaterials = std::move(asRead);
}

// The width of a texture's image in texels; 0 for no texture.
int TextureWidth(uint32_t Texture) {
    if (Texture == 0) return 0;
    GLint bound = 0, width = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, Texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    return width;
}

} // namespace

void LoadFirstFrameAssets(TGameAssets& Assets) {
    BuildFontTexture(Assets.FontTexture, GameFontName, GameFontTextureSize, GameFontSize, true);
    BuildQuadList(Assets.QuadList, /*Textured*/ true, /*WithNormals*/ false, /*DoubleSided*/ true,
                  /*Mirrored*/ false);
}

void LoadAssetFiles(TGameState& Game, TGameAssets& Assets, TOmbrix& View,
                    const TDrawOptions& Options) {
    LoadFirstFrameAssets(Assets);
    LoadPlayAssetFiles(Game, Assets, View, Options);
}

void LoadPlayAssetFiles(TGameState& Game, TGameAssets& Assets, TOmbrix& View,
                        const TDrawOptions& Options) {
    const std::string& dir = Game.ExeDir;

    LoadTexture(dir + NativePath(LaserTextureName), Assets.LaserTexture, LaserAlphaMode, "");
    LoadTexture(dir + NativePath(SmokeTextureName), Assets.SmokeTexture, SmokeAlphaMode, "");
    Assets.SmokeTextureSide = TextureWidth(Assets.SmokeTexture);
    LoadBaseWorld(Game, dir + NativePath(BuildingModelName));
    BuildBaseList(*Game.BaseWorld, Assets, Options);

    auto scratch = std::make_unique<TWorld3D>();
    const std::string craftFile = dir + NativePath(CraftModelName);
    scratch->LoadFromFile(craftFile);
    CheckModel(*scratch, craftFile);
    scratch->FObjects[0].FitToSize(CraftSize);
    scratch->BuildDisplayList(Assets.CraftList, /*Sort*/ true);

    View.AddObject<TGLModel>().LoadFromFile(dir + NativePath(SkyModelName));

    Assets.FlyRadius = 0;
    for (int k = 1; k <= FlyFrameCount; ++k) {
        // A missing frame leaves the scratch world as it was: that frame repeats the
        // model loaded before it, fitted again.
        scratch->LoadFromFile(dir + NativePath(FlyModelName(k)));
        // (A frame file that loads without objects has nothing to fit.)
        float fit = 0;
        if (scratch->FObjectCount > 0) {
            fit = scratch->FObjects[0].FitScale(FlySize);
            scratch->FObjects[0].FitToSize(FlySize);
        }
        scratch->BuildDisplayList(Assets.FlyLists[k - 1], /*Sort*/ true);
        Assets.FlyRadius = std::max(Assets.FlyRadius, scratch->DrawnRadius());
        LoadFlyDetail(Game, Assets, *scratch, k, fit);
    }
}
