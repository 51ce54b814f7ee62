// TextureReadAhead.cpp -- decoding texture images on worker threads and handing them over.
#include "renderkit/TextureReadAhead.h"

#include <utility>

#include "platform/core/Files.h"

namespace {

// Decodes textures on pool threads and hands each result to the thread that loads it. Request
// files an entry under the load's key and queues one decoding; Take finds the entry by the same
// key, counts down its hand-outs and waits on its future. The mutex covers the map of entries,
// while decoding and waiting happen outside it. The installed pointer is separate for each thread.
thread_local TTextureReadAhead* InstalledReadAhead = nullptr;

// One key per distinct load: what BuildTextureImage reads and how.
std::string KeyOf(const TTextureLoad& Load) {
    // Limits are not part of the key, which is why TakeTextureReadAhead compares them before it
    // looks anything up.
    return std::to_string(int(Load.Loader)) + '|' + std::to_string(Load.AlphaMode) + '|' +
           (Load.UseAlpha ? '1' : '0') + '|' + Load.FileName + '|' + Load.AlphaFile;
}

} // namespace

void TTextureReadAhead::Request(TWorkerPool& Pool, const std::string& FileName, uint8_t AlphaMode,
                                const std::string& AlphaFile) {
    const TTextureLoad load = ChooseTextureLoader(FileName, AlphaMode, AlphaFile);
    if (load.Loader == TTextureLoader::None || !FileExists(load.FileName) ||
        (!load.AlphaFile.empty() && !FileExists(load.AlphaFile)))
        return;
    const std::string key = KeyOf(load);
    std::shared_ptr<std::promise<std::shared_ptr<TDecoded>>> promise;
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        TEntry& entry = FEntries[key];
        // Counted before the check for an existing decoding, so two requests for one load give
        // Remaining 2 but a single job.
        ++entry.Remaining;
        if (entry.Decoded.valid()) return; // decoded once for every hand-out
        promise = std::make_shared<std::promise<std::shared_ptr<TDecoded>>>();
        entry.Decoded = promise->get_future().share();
    }
    // The job holds the promise and its own copy of the load, not the entry, so Take may erase the
    // entry while the decoding still runs.
    Pool.Submit([promise, load] {
        try {
            auto decoded = std::make_shared<TDecoded>();
            decoded->Built = BuildTextureImage(load, decoded->Image);
            promise->set_value(std::move(decoded));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

bool TTextureReadAhead::Take(const TTextureLoad& Load, bool& Built, TTextureImage& Image) {
    std::shared_future<std::shared_ptr<TDecoded>> decoded;
    bool last = false;
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        const auto it = FEntries.find(KeyOf(Load));
        if (it == FEntries.end() || it->second.Remaining == 0) return false;
        decoded = it->second.Decoded;
        // The count falls before the result is known, so a decoding that raises an error uses up a
        // hand-out too.
        last = --it->second.Remaining == 0;
        if (last) FEntries.erase(it);
    }
    const std::shared_ptr<TDecoded>& done = decoded.get(); // raises the decoding's error
    Built = done->Built;
    if (last)
        Image = std::move(done->Image);
    else
        Image = done->Image;
    return true;
}

void SetTextureReadAhead(TTextureReadAhead* ReadAhead) {
    InstalledReadAhead = ReadAhead;
}

bool TakeTextureReadAhead(const TTextureLoad& Load, bool& Built, TTextureImage& Image) {
    // Decoded within the readers' own limits: a context that narrows them decodes anew.
    const TImageLimits workers;
    if (Load.Limits.MaxSide != workers.MaxSide || Load.Limits.MaxPixels != workers.MaxPixels)
        return false;
    return InstalledReadAhead && InstalledReadAhead->Take(Load, Built, Image);
}
