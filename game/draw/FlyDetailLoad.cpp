// FlyDetailLoad.cpp -- loading the flies' lower levels of detail next to the full frames.
#include <algorithm>

#include "game/draw/FlyDetail.h"
#include "game/draw/GameAssets.h"
#include "game/rules/GameState.h"
#include "platform/core/Files.h"
#include "util/MathUtil.h"
#include "world/T3DWorld.h"

namespace {

// The full frame's texture for the same image, alpha image and alpha mode, or false.
bool FindLoadedTexture(const TWorld3D& Full, const TMaterial& Wanted, uint32_t& Texture) {
    for (const TMaterial& m : Full.FMaterials) {
        if (m.FTextureFile.empty() || m.FTextureFile != Wanted.FTextureFile ||
            m.FAlphaFile != Wanted.FAlphaFile || m.FAlphaMode != Wanted.FAlphaMode)
            continue;
        Texture = m.FTexture;
        return true;
    }
    return false;
}

void TakeTextures(const TWorld3D& Full, TWorld3D& Detail) {
    for (TMaterial& m : Detail.FMaterials)
        if (!FindLoadedTexture(Full, m, m.FTexture)) m.LoadMaterialTexture("");
}

} // namespace

void LoadFlyDetail(const TGameState& Game, TGameAssets& Assets, const TWorld3D& FullFrame,
                   int Frame, float Scale) {
    for (int level = 1; level < FlyDetailLevels; ++level) {
        const std::string file = Game.ExeDir + NativePath(FlyDetailFileName(Frame, level));
        // No file: that level draws at full detail. Something else in its place (a folder,
        // a FIFO) is read, and refused by name.
        if (!EntryExists(file)) continue;
        TWorld3D detail;
        detail.ReadFromFile(file);
        TakeTextures(FullFrame, detail);
        for (T3DObject& object : detail.FObjects)
            if (Scale > 0) object.Scale(Scale, Scale, Scale);
        detail.BuildDisplayList(Assets.FlyDetailLists[level - 1][Frame - 1], /*Sort*/ true);
        Assets.FlyRadius = std::max(Assets.FlyRadius, detail.DrawnRadius());
    }
}
