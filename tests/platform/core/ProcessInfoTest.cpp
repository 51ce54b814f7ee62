// ProcessInfoTest.cpp -- large blocks keep pages of their own after a larger one was
// freed, so the heap does not fill with them.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/ProcessInfo.h"

namespace {

// The C library's own heap only: a sanitizer brings an allocator of its own.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// How many blocks the C library holds in pages of their own.
size_t BlocksApart() {
    return mallinfo2().hblks;
}

// Touched and seen to escape, so that the compiler keeps the block (a malloc freed
// unread may be left out altogether).
void* Allocate(size_t Bytes) {
    void* block = std::malloc(Bytes);
    if (block) std::memset(block, 1, Bytes);
    asm volatile("" : : "g"(block) : "memory");
    return block;
}

TEST(KeepLargeBlocksApart, AfterABigBlockIsFreedASmallerLargeOneStillGetsItsOwnPages) {
    KeepLargeBlocksApart();
    // Freeing a 24 MiB block would raise the library's own threshold to 24 MiB. The
    // sizes are far above anything the suite's other tests leave free in the heap,
    // which could serve a request without new pages.
    std::free(Allocate(24 << 20));
    const size_t before = BlocksApart();
    void* large = Allocate(16 << 20);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(BlocksApart(), before + 1);
    std::free(large);
    EXPECT_EQ(BlocksApart(), before);
    // Small blocks stay in the heap.
    void* small = Allocate(size_t(LargeBlockBytes) / 4);
    EXPECT_EQ(BlocksApart(), before);
    std::free(small);
}
#endif

} // namespace
