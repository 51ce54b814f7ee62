// WorkerPoolTest.cpp -- jobs run on the pool's threads, jobs may submit jobs, and the
// pool runs everything queued before it ends.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "util/WorkerPool.h"

// Runs real pools and checks their effects through counters and a list declared outside the block
// that holds the pool. Results are read only after that block closes, because the pool's
// destructor is what waits for the queued jobs.
TEST(WorkerPool, RunsEveryJobIncludingJobsSubmittedByJobsBeforeItEnds) {
    std::atomic<int> ran{0};
    std::atomic<bool> onMain{false};
    const std::thread::id main = std::this_thread::get_id();
    {
        TWorkerPool pool(2);
        for (int i = 0; i < 50; ++i)
            pool.Submit([&] {
                if (std::this_thread::get_id() == main) onMain = true;
                ++ran;
                pool.Submit([&] { ++ran; });
            });
    }
    // 50 outer jobs each submit one more, so 50 + 50 = 100.
    EXPECT_EQ(ran, 100);
    EXPECT_FALSE(onMain);
}

TEST(WorkerPool, EachThreadEndsWithTheEndHook) {
    std::atomic<int> ended{0};
    std::atomic<int> ran{0};
    {
        TWorkerPool pool(3, [&] { ++ended; });
        for (int i = 0; i < 4; ++i)
            pool.Submit([&] { ++ran; });
    }
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(ended, 3);
}

TEST(WorkerPool, OneThreadRunsJobsInTheOrderGiven) {
    std::vector<int> order;
    {
        // With a single thread, the unlocked push_back has no competitor.
        TWorkerPool pool(1);
        for (int i = 0; i < 10; ++i)
            pool.Submit([&order, i] { order.push_back(i); });
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}
