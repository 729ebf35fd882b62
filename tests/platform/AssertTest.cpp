#include <gtest/gtest.h>

#include "platform/Assert.h"
#include "platform/Error.h"

using namespace platform;

// The debug build, which `make test` runs, stops at a failed assertion naming the condition, its
// file and line; a release build throws the run-time error the assertion stands for. A kept
// assertion does nothing.
TEST(AssertTest, AFailedAssertionStopsTheRunOrThrowsItsError) {
#ifndef NDEBUG
    EXPECT_TRUE(AssertionsStop());
#endif
    const int two = 2;
    QUORVAN_ASSERT(two == 2, kErrObjectNotSet);
    if (AssertionsStop()) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(QUORVAN_ASSERT(two == 3, kErrObjectNotSet),
                     "Assertion failed: two == 3, file .*AssertTest\\.cpp, line [0-9]+");
    } else {
        try {
            QUORVAN_ASSERT(two == 3, kErrObjectNotSet);
            ADD_FAILURE() << "a failed assertion went on";
        } catch (const Error& error) {
            EXPECT_EQ(error.Number(), kErrObjectNotSet);
        }
    }
}
