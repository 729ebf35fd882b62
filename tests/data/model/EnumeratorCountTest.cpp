#include "data/model/EnumeratorCount.h"

#include <gtest/gtest.h>

namespace {

using Quorvan93::EnumeratorsFrom;
using Quorvan93::NoEnumeratorPastTheRun;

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

// An enumerator set apart by a gap is found past the run; one beyond the reach looked at is
// not. The test is that this file compiles.
TEST(EnumeratorCount, FindsAnEnumeratorPastAGap) {
    static_assert(!NoEnumeratorPastTheRun<kFirst>());
    static_assert(!NoEnumeratorPastTheRun<kNone>());
    static_assert(NoEnumeratorPastTheRun<kFar>());
    static_assert(NoEnumeratorPastTheRun<Scoped::One>());
    static_assert(NoEnumeratorPastTheRun<kFirst, 3>());
    static_assert(!NoEnumeratorPastTheRun<kFirst, 4>());
}

}  // namespace
