// RandomizeSourceTest.cpp -- reproducible runs: Randomize takes its seed from a set
// source instead of the clock, and goes back to the clock when the source is cleared.
#include <gtest/gtest.h>

#include "platform/core/Random.h"

TEST(RandomizeSource, SeedsFromTheSourceUntilCleared) {
    int calls = 0;
    SetRandomizeSource([&calls] {
        ++calls;
        return 4242u;
    });
    SetRandSeed(1);
    Randomize();
    EXPECT_EQ(RandSeed(), 4242u);
    const int32_t first = Random(1000000);
    Randomize();
    EXPECT_EQ(Random(1000000), first);
    EXPECT_EQ(calls, 2);

    SetRandomizeSource(nullptr);
    Randomize();
    EXPECT_EQ(calls, 2);
}
