// TextureReadAhead.h -- texture images decoded ahead of their loading, on worker threads,
// while the main thread makes the window and the GL context; loading then only uploads,
// on the GL thread and in its own order.
//
// The owner asks for the loads to come, then installs the read-ahead (SetTextureReadAhead)
// on the thread that loads: LoadTexture there takes the image of a load asked for (the
// same file, alpha mode and alpha file), waiting for its decoding if it is not done,
// instead of decoding the files again. A load asked for N times is decoded once and
// handed out N times; the last hand-out gives the pixels up, so nothing stays behind.
// Decoding errors are kept and raised where the image is taken, as decoding there would.
// The pool must end (running what it has queued) before the read-ahead goes.
#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "renderkit/TextureImage.h"
#include "util/WorkerPool.h"

class TTextureReadAhead {
public:
    // Any thread. Loads that could need a message box (a missing file) or that no loader
    // takes are left to LoadTexture.
    void Request(TWorkerPool& Pool, const std::string& FileName, uint8_t AlphaMode,
                 const std::string& AlphaFile);
    // Built and Image as BuildTextureImage(Load, Image) would give them; false when the
    // load was not asked for, or has been handed out as often as asked.
    bool Take(const TTextureLoad& Load, bool& Built, TTextureImage& Image);

private:
    struct TDecoded {
        bool Built = false;
        TTextureImage Image;
    };
    struct TEntry {
        std::shared_future<std::shared_ptr<TDecoded>> Decoded;
        int Remaining = 0; // hand-outs still to come
    };
    std::mutex FMutex;
    std::map<std::string, TEntry> FEntries;
};

// The read-ahead LoadTexture consults on the calling thread, and only there (null: none).
// The caller keeps it alive until it installs null again.
void SetTextureReadAhead(TTextureReadAhead* ReadAhead);
// What LoadTexture does with it: true when Built and Image came from the installed one.
bool TakeTextureReadAhead(const TTextureLoad& Load, bool& Built, TTextureImage& Image);
