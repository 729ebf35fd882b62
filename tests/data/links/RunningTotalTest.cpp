// The lists' running total must give, step by step, what reading the Double total back as a
// currency and adding each amount gives, on both sides of where it stops reading back.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "data/records/RunningTotal.h"
#include "platform/Currency.h"
#include "platform/Error.h"

using platform::Currency;
using Quorvan93::records::RunningTotal;

namespace {

// The slow reference way: the Double is rounded to a currency at every step, before the amount is
// added. From 0.1 + 0.2, a little over 0.3, adding 0.1 gives exactly the Double of 0.4.
double ReadBackAndAdd(double total, Currency amount) {
    return (Currency::FromDouble(total) + amount).ToDouble();
}

// The amounts are raw currency counts of ten-thousandths, so 12345 is 1.2345; the start is a
// Double because it need not be a currency's.
struct Steps {
    const char* name;
    double start;
    std::vector<std::int64_t> raws;
};

TEST(RunningTotalTest, EachStepGivesWhatReadingTheTotalBackGives) {
    // Near 9E+11, where the fourth case climbs, neighbouring Doubles lie about 0.00012 apart, more
    // than one ten-thousandth, so a total may no longer read back as the sum it came from.
    const std::vector<Steps> cases = {
        {"cents and ten-thousandths", 0, {1, 12345, -3, 99999999, 7, -100000000, 5}},
        {"a start that is no currency's Double", 0.1 + 0.2, {1000, 1, 3333}},
        {"around 1E+14 ten-thousandths",
         0,
         {99'999'999'999'999, 1, 1, -2, 3, 123'456'789'012'345, -123'456'789'012'346, 7}},
        {"beyond 1E+15",
         0,
         {4'000'000'000'000'001, 3, 5'000'000'000'000'007, -9'000'000'000'000'000, 11}},
        {"negative sums", -12.3456, {-99'999'999'999'998, -1, -1, 1, 2}},
    };
    for (const auto& steps : cases) {
        RunningTotal running(steps.start);
        // Carries its own result forward, so a difference at one step is not hidden by the next.
        double expected = steps.start;
        for (const auto raw : steps.raws) {
            running.Add(Currency::FromRaw(raw));
            expected = ReadBackAndAdd(expected, Currency::FromRaw(raw));
            EXPECT_EQ(running.Total(), expected) << steps.name << " after " << raw;
        }
    }
}

TEST(RunningTotalTest, AnOverflowFailsAndLeavesTheTotal) {
    RunningTotal running(0);
    // Leaves room for only 10 more ten-thousandths, so the next amount must overflow.
    running.Add(Currency::FromRaw(std::numeric_limits<std::int64_t>::max() - 10));
    const double before = running.Total();
    EXPECT_THROW(running.Add(Currency::FromRaw(std::numeric_limits<std::int64_t>::max())),
                 platform::Error);
    EXPECT_EQ(running.Total(), before);
}

}  // namespace
