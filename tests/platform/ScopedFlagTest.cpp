/*
 * Checks that a scoped flag holds a bool true while it lives and puts back the value it found.
 */
#include "platform/ScopedFlag.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ScopedFlag, ANestedFlagLeavesTheOuterOneSetAndAnErrorClearsIt) {
    bool flag = false;
    {
        platform::ScopedFlag outer(flag);
        {
            platform::ScopedFlag inner(flag);
            EXPECT_TRUE(flag);
        }
        EXPECT_TRUE(flag) << "still inside the outer scope";
    }
    EXPECT_FALSE(flag);

    // Unwinding destroys the guard before the handler's body runs.
    try {
        platform::ScopedFlag during(flag);
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(flag);
}
