// WorkerPool.h -- a few threads that run submitted jobs, first come first served. For
// start-up work that needs no GL context (reading models, decoding images) while the
// main thread makes the window and the context. A job must not throw: it hands its
// result, or its error, on through its own channel (a promise).
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TWorkerPool {
public:
    // OnThreadEnd runs on each thread as it ends (to free what libraries keep per thread).
    explicit TWorkerPool(unsigned Threads, std::function<void()> OnThreadEnd = {});
    // Runs the jobs still queued, then ends the threads.
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // Any thread, jobs included, may submit.
    void Submit(std::function<void()> Job);

private:
    void Work();

    std::mutex FMutex;
    std::condition_variable FReady;
    std::deque<std::function<void()>> FJobs;
    bool FStopping = false;
    std::function<void()> FOnThreadEnd;
    std::vector<std::thread> FThreads;
};
