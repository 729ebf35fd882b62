#include "platform/FreedMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A large statement's worth of memory is taken from the heap and, once let go, stays there for
// the next statement instead of going back to the system page by page.
TEST(FreedMemory, ALargeBlockComesFromTheHeapAndStaysThereWhenLetGo) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocator of this build is not glibc's";
#else
    platform::KeepFreedMemory();
    constexpr std::size_t kStatementBytes = 8 * 1024 * 1024;
    const struct mallinfo2 before = mallinfo2();
    struct mallinfo2 holding {};
    {
        const std::vector<char> statement(kStatementBytes, 'x');
        holding = mallinfo2();
    }
    const struct mallinfo2 after = mallinfo2();
    EXPECT_EQ(holding.hblkhd, before.hblkhd) << "the block was mapped on its own";
    EXPECT_GE(holding.arena, kStatementBytes);
    EXPECT_EQ(after.arena, holding.arena) << "the heap gave memory back when the block went";
#endif
}
