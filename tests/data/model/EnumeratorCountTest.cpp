#include "data/model/EnumeratorCount.h"

#include <gtest/gtest.h>

namespace {

using Quorvan93::EnumeratorsFrom;

enum Listed : int { kNone = -1, kFirst = 0, kSecond, kThird, kFar = 7 };
enum class Scoped : unsigned char { One = 1, Two };

// Counted at compile time: the test is that this file compiles.
TEST(EnumeratorCount, CountsTheEnumeratorsFromTheFirstValueToTheFirstValueWithoutOne) {
    static_assert(EnumeratorsFrom<kFirst>() == 3);
    static_assert(EnumeratorsFrom<kNone>() == 4);
    static_assert(EnumeratorsFrom<kFar>() == 1);
    static_assert(EnumeratorsFrom<static_cast<Listed>(3)>() == 0);
    static_assert(EnumeratorsFrom<Scoped::One>() == 2);
}

}  // namespace
