// WorldReadAhead.cpp -- reading w3d files on worker threads and handing the worlds over.
#include "world/WorldReadAhead.h"

#include <utility>

#include "platform/core/Files.h"

namespace {

// Per thread: the workers never see the loading thread's read-ahead.
thread_local TWorldReadAhead* InstalledReadAhead = nullptr;

} // namespace

void TWorldReadAhead::Request(TWorkerPool& Pool, const std::string& FileName, TThen Then) {
    if (!FileExists(FileName)) return;
    auto promise = std::make_shared<std::promise<std::shared_ptr<TRead>>>();
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        if (FReads.count(FileName)) return;
        FReads.emplace(FileName, promise->get_future().share());
    }
    Pool.Submit([promise, FileName, Then = std::move(Then)] {
        try {
            auto read = std::make_shared<TRead>();
            read->World = std::make_unique<TWorld3D>();
            // No read-ahead is installed on this thread: this reads the file itself.
            read->Version = read->World->ReadFromFile(FileName);
            if (Then) Then(*read->World);
            promise->set_value(std::move(read));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

bool TWorldReadAhead::Take(const std::string& FileName, TWorld3D& World, int32_t& Version) {
    std::shared_future<std::shared_ptr<TRead>> read;
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        const auto it = FReads.find(FileName);
        if (it == FReads.end() || !it->second.valid()) return false;
        read = it->second;
        it->second = {}; // taken: a second read goes to the file
    }
    try {
        const std::shared_ptr<TRead> done = read.get();
        World = std::move(*done->World);
        Version = done->Version;
    } catch (...) {
        World.Clear();
        throw;
    }
    return true;
}

void SetWorldReadAhead(TWorldReadAhead* ReadAhead) {
    InstalledReadAhead = ReadAhead;
}

bool TakeReadAhead(const std::string& FileName, TWorld3D& World, int32_t& Version) {
    return InstalledReadAhead && InstalledReadAhead->Take(FileName, World, Version);
}
