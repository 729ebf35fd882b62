#pragma once
// A link list's sum of amounts, taken step by step as the lists have always added: the Double
// total so far read back as a currency, the amount added, the sum given back as a Double.
//
// Reading the total back is left out while it cannot change the sum: below 1E+14
// ten-thousandths a currency's Double is within 0.03 ten-thousandths of it, so
// Currency::FromDouble gives that very currency back. Beyond, or at the first step from a
// Double given, the total is read back from its Double as before.

#include <cstdint>

#include "platform/Currency.h"

namespace Quorvan93::records {

class RunningTotal {
public:
    explicit RunningTotal(double start) : total_(start) {}

    // Fails, leaving the total as it was, where reading back or adding fails.
    void Add(platform::Currency amount) {
        platform::Currency sum = exact_ ? sum_ : platform::Currency::FromDouble(total_);
        sum += amount;
        sum_ = sum;
        total_ = sum.ToDouble();
        exact_ = sum.Raw() > -kExactRaw && sum.Raw() < kExactRaw;
    }
    double Total() const { return total_; }

private:
    static constexpr std::int64_t kExactRaw = 100'000'000'000'000;

    double total_;
    platform::Currency sum_;
    // Whether sum_ is what reading total_ back gives.
    bool exact_ = false;
};

}  // namespace Quorvan93::records
