// RandomTest.cpp -- the one generator: same seed, same numbers on every machine; ranges.
#include <gtest/gtest.h>

#include "platform/core/Random.h"

TEST(Random, SequenceIsFixedBySeed) {
    // The LCG state after one step from seed 1 is 134775813 + 1; the mapping to [0, n)
    // takes the high 32 bits of state * n. Pinned so a changed generator cannot pass.
    SetRandSeed(1);
    EXPECT_EQ(Random(1000), int32_t((uint64_t(134775814u) * 1000u) >> 32));
    EXPECT_EQ(RandSeed(), 134775814u);
    SetRandSeed(0xDEADBEEF);
    const double x = Random();
    EXPECT_EQ(x, double(0xDEADBEEFu * 134775813u + 1u) / 4294967296.0);
}

TEST(Random, RandSeedCapturesTheWholeState) {
    SetRandSeed(12345);
    Random(10);
    const uint32_t saved = RandSeed();
    const int32_t a = Random(1000000);
    const double b = Random();
    SetRandSeed(saved);
    EXPECT_EQ(Random(1000000), a);
    EXPECT_EQ(Random(), b);
}

TEST(Random, StaysInRange) {
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-7), 0);
    SetRandSeed(7);
    bool sawTop = false, sawZero = false;
    for (int i = 0; i < 10000; ++i) {
        const int32_t r = Random(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        sawTop |= r == 4;
        sawZero |= r == 0;
        EXPECT_EQ(Random(1), 0);
        const double f = Random();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
    EXPECT_TRUE(sawTop && sawZero);
    // The largest state maps just below the top, never onto it.
    SetRandSeed(0x4D60AE66u); // the state whose successor is 0xFFFFFFFF
    EXPECT_EQ(Random(0x7FFFFFFF), 0x7FFFFFFE);
}
