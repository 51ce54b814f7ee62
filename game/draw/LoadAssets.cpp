// LoadAssets.cpp -- the view's loading: the font, laser and smoke textures, the
// unit quad, the building (with the flies' spawn points taken from its markers), the
// craft, the sky and the three fly frames. Runs once, with the new view's context
// current; the lists and textures live as long as the view.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/GLObjects.h"
#include "game/draw/AssetFiles.h"
#include "game/draw/FlyDetail.h"
#include "game/draw/GameText.h"
#include "game/draw/LoadAssets.h"
#include "game/rules/Building.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "renderkit/GLContext.h"
#include "renderkit/GLText.h"
#include "renderkit/Textures.h"
#include "util/FileSearch.h"
#include "world/FaceIndex.h"
#include "world/T3DWorld.h"

namespace {

constexpr float BuildingScale = 20; // the building (and the sky) at 20/100 of file size
constexpr float CraftSize = 10;     // largest side 0.1 world units
constexpr float FlySize = 20;       // largest side 0.2 world units

// The building and the craft are indispensable: the simulation and the drawing use
// their object 0. A missing file loads as a world without objects, so both cases are
// caught by the count; the message tells which of the two it was.
void CheckModel(const TWorld3D& World, const std::string& FileName) {
    if (World.FObjectCount > 0) return;
    throw EFileError(FileExists(FileName) ? FileName + ": no object in this model"
                                          : FileName + " not found!");
}

} // namespace

void LoadAssetFiles(TGameState& Game, TOmbrix& View) {
    TGameState& game = Game;
    const std::string& dir = game.ExeDir;

    BuildFontTexture(game.FontTexture, GameFontName, GameFontTextureSize, GameFontSize, true);
    LoadTexture(dir + NativePath(LaserTextureName), game.LaserTexture, LaserAlphaMode, "");
    LoadTexture(dir + NativePath(SmokeTextureName), game.SmokeTexture, SmokeAlphaMode, "");
    BuildQuadList(game.QuadList, /*Textured*/ true, /*WithNormals*/ false, /*DoubleSided*/ true,
                  /*Mirrored*/ false);

    const std::string buildingFile = dir + NativePath(BuildingModelName);
    // The index points into the building it was built over: drop it before that goes.
    game.BaseIndex.reset();
    game.BaseWorld = TWorld3D::CreateFromFile(buildingFile);
    CheckModel(*game.BaseWorld, buildingFile);
    game.BaseWorld->FObjects[0].Scale(BuildingScale, BuildingScale, BuildingScale);
    TakeSpawnPoints(game);
    game.BaseWorld->BuildDisplayList(game.BaseList, /*Sort*/ true);
    // Built after the sort above: the scan's face order is the display list's.
    IndexBaseWorld(game);

    auto scratch = std::make_unique<TWorld3D>();
    const std::string craftFile = dir + NativePath(CraftModelName);
    scratch->LoadFromFile(craftFile);
    CheckModel(*scratch, craftFile);
    scratch->FObjects[0].FitToSize(CraftSize);
    scratch->BuildDisplayList(game.CraftList, /*Sort*/ true);

    View.AddObject<TGLModel>().LoadFromFile(dir + NativePath(SkyModelName));

    game.FlyRadius = 0;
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
        scratch->BuildDisplayList(game.FlyLists[k - 1], /*Sort*/ true);
        game.FlyRadius = std::max(game.FlyRadius, scratch->DrawnRadius());
        LoadFlyDetail(game, *scratch, k, fit);
    }
}
