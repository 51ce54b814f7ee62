// AssetReadAhead.cpp -- which files the loading will read and which images it will upload.
#include "game/draw/AssetReadAhead.h"

#include <algorithm>
#include <thread>

#include "game/draw/AssetFiles.h"
#include "game/draw/FlyDetail.h"
#include "game/draw/GameText.h"
#include "platform/sdl/ThreadState.h"
#include "util/MathUtil.h"
#include "world/T3DWorld.h"

namespace {

// The main thread has the window and the GL driver to start meanwhile.
unsigned WorkerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1;
}

} // namespace

TAssetReadAhead::TAssetReadAhead(const std::string& DataDir)
    // BMP images are decoded through SDL, which keeps an error text for each thread.
    : FDataDir(DataDir), FPool(WorkerCount(), ReleaseSdlThreadState) {
    // The workers' worlds read it (a new world sets it only while it is empty); the
    // loading sets the same folder later, which then changes nothing.
    TextureFolder = DataDir + NativePath(MaterialTextureFolder);
    // In the loading's order, so the first things it takes are the first ready.
    FFont.Request(FPool, GameFontName, GameFontTextureSize, GameFontSize, true);
    FTextures.Request(FPool, DataDir + NativePath(LaserTextureName), LaserAlphaMode, "");
    FTextures.Request(FPool, DataDir + NativePath(SmokeTextureName), SmokeAlphaMode, "");
    RequestModel(BuildingModelName, true);
    RequestModel(CraftModelName, true);
    RequestModel(SkyModelName, true);
    for (int frame = 1; frame <= FlyFrameCount; ++frame) {
        RequestModel(FlyModelName(frame), true);
        // The levels take their textures from their full frame's materials.
        for (int level = 1; level < FlyDetailLevels; ++level)
            RequestModel(FlyDetailFileName(frame, level), false);
    }
}

// The pool, destroyed first, runs what is queued (reads may still ask for decodes).
TAssetReadAhead::~TAssetReadAhead() {
    if (!FInstalled) return;
    SetWorldReadAhead(nullptr);
    SetTextureReadAhead(nullptr);
    SetFontReadAhead(nullptr);
}

void TAssetReadAhead::Install() {
    SetWorldReadAhead(&FWorlds);
    SetTextureReadAhead(&FTextures);
    SetFontReadAhead(&FFont);
    FInstalled = true;
}

void TAssetReadAhead::RequestModel(const std::string& Name, bool WithTextures) {
    TWorldReadAhead::TThen then;
    if (WithTextures)
        then = [this](const TWorld3D& World) {
            // The loads TMaterial::LoadMaterialTexture will make, one per material.
            const std::string folder = FDataDir + NativePath(MaterialTextureFolder);
            for (const TMaterial& m : World.FMaterials) {
                if (m.FTextureFile.empty()) continue;
                const std::string alpha =
                    m.FAlphaFile.empty() ? "" : folder + NativePath(m.FAlphaFile);
                FTextures.Request(FPool, folder + NativePath(m.FTextureFile), m.FAlphaMode, alpha);
            }
        };
    FWorlds.Request(FPool, FDataDir + NativePath(Name), std::move(then));
}
