// WorkerPool.cpp -- the threads and their queue.
#include "util/WorkerPool.h"

#include <utility>

TWorkerPool::TWorkerPool(unsigned Threads, std::function<void()> OnThreadEnd)
    : FOnThreadEnd(std::move(OnThreadEnd)) {
    for (unsigned i = 0; i < Threads; ++i)
        FThreads.emplace_back([this] { Work(); });
}

TWorkerPool::~TWorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        // Set under the mutex so that a worker cannot test the wait condition, miss this change
        // and then sleep through the notify.
        FStopping = true;
    }
    FReady.notify_all();
    for (std::thread& thread : FThreads)
        thread.join();
}

void TWorkerPool::Submit(std::function<void()> Job) {
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FJobs.push_back(std::move(Job));
    }
    FReady.notify_one();
}

void TWorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(FMutex);
            FReady.wait(lock, [this] { return FStopping || !FJobs.empty(); });
            // FStopping alone does not end a thread: with two jobs queued at shutdown, both are
            // still taken before this breaks.
            if (FJobs.empty()) break; // stopping, and nothing left to run
            job = std::move(FJobs.front());
            FJobs.pop_front();
        }
        // Runs with the mutex released, so other workers can take jobs meanwhile and the job
        // itself can call Submit without deadlock.
        job();
    }
    if (FOnThreadEnd) FOnThreadEnd();
}
