// AssetReadAhead.h -- the screens' assets read ahead: as soon as the program starts,
// worker threads build the font texture, read the model files LoadAssetFiles will load
// and decode the textures it will upload, while the main thread opens the window and
// makes the GL context. The
// loading, which must upload on the GL thread in its own order, then only uploads and
// compiles. Nothing changes in what is loaded, in what order, or in its errors.
#pragma once
#include <string>

#include "renderkit/GLText.h"
#include "renderkit/TextureReadAhead.h"
#include "util/WorkerPool.h"
#include "world/WorldReadAhead.h"

class TAssetReadAhead {
public:
    // Starts reading from DataDir (ending in '/'), where the assets will be loaded from.
    // The material textures are looked for where TextureFolder will point: DataDir's
    // "textures" folder, which this sets already, before any worker reads it.
    explicit TAssetReadAhead(const std::string& DataDir);
    // Stops taking part in loading, waits for the workers and frees what was not taken.
    ~TAssetReadAhead();
    TAssetReadAhead(const TAssetReadAhead&) = delete;
    TAssetReadAhead& operator=(const TAssetReadAhead&) = delete;

    // On the thread that loads, before LoadAssetFiles (or LoadFirstFrameAssets): its font,
    // reads and decodes come from here.
    void Install();

private:
    void RequestModel(const std::string& Name, bool WithTextures);

    std::string FDataDir;
    TWorldReadAhead FWorlds;
    TTextureReadAhead FTextures;
    TFontReadAhead FFont;
    TWorkerPool FPool; // last: it ends (running what is queued) before the rest goes
    bool FInstalled = false;
};
