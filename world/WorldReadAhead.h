// WorldReadAhead.h -- w3d files read ahead on worker threads while the main thread makes
// the window and the GL context, so that loading them later only takes what was read.
//
// The owner asks for files, then installs the read-ahead (SetWorldReadAhead) on the
// thread that loads: TWorld3D::ReadFromFile (and so LoadFromFile) on that thread then
// takes a file's world from it, waiting for the read if it is not done, instead of
// reading the file again. Each request serves one read; a file read a second time is
// read from disk as usual. Read errors are kept and raised where the file is taken,
// so they reach the loading where reading the file would have raised them. The pool
// must end (running what it has queued) before the read-ahead goes.
#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "util/WorkerPool.h"
#include "world/T3DWorld.h"

class TWorldReadAhead {
public:
    // Then runs on the worker with the world just read, when the read succeeded (to ask
    // for its textures, say).
    using TThen = std::function<void(const TWorld3D& World)>;

    // Reads FileName on one of Pool's threads, if the file exists; nothing when it was
    // asked for already.
    void Request(TWorkerPool& Pool, const std::string& FileName, TThen Then = {});
    // The world read from FileName, waiting for its read, into World, and its file's
    // version into Version. False when it was not asked for (or was taken already). A
    // read that failed raises its error, World left cleared.
    bool Take(const std::string& FileName, TWorld3D& World, int32_t& Version);

private:
    struct TRead {
        std::unique_ptr<TWorld3D> World;
        int32_t Version = 1;
    };
    std::mutex FMutex;
    std::map<std::string, std::shared_future<std::shared_ptr<TRead>>> FReads;
};

// The read-ahead that ReadFromFile consults on the calling thread, and only there (null:
// none). The caller keeps it alive until it installs null again.
void SetWorldReadAhead(TWorldReadAhead* ReadAhead);
// What ReadFromFile does with it: true when World (and Version) came from the installed
// read-ahead.
bool TakeReadAhead(const std::string& FileName, TWorld3D& World, int32_t& Version);
