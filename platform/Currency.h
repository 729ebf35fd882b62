#pragma once
// The platform's fixed-point currency type: a 64-bit integer scaled by 10,000, so that amounts
// carry exactly four decimal places and sums of amounts are exact.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    // To the nearest ten-thousandth, halves to the even one; out of range fails with an
    // overflow (6).
    static Currency FromDouble(double value);
    // The locale-aware reading of an amount; text that is not a number fails with a type
    // mismatch (13).
    static Currency FromText(std::string_view text);

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / kScale; }
    // Up to four decimals, no trailing zeros, no grouping ("1234.5", "-0.0001", "0").
    std::string ToText() const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Product with a number, rounded back to four places as FromDouble rounds.
    Currency operator*(double factor) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    std::int64_t raw_ = 0;
};

// Whole dollars by the two rules the program uses, each named for how it treats the cents.
//
// The statement's rule: the cents cut off toward zero (1122.27 gives 1122, -2.09 gives -2),
// after the amount is taken to the 15 significant digits its text is written with, so that a
// sum lying a hair under a whole dollar (229.99999999999997) keeps the dollar it stands for.
// Every figure the statement holds is cut so; 0 comes back without a sign.
double CutToWholeDollars(double amount);
// The same figure as text grouped by thousands, as the statement shows it ("1,122", "-2", "0").
std::string CutToWholeDollarText(double amount);
// To the nearest whole dollar, a half to the even one (2.5 gives 2, 3.5 gives 4): the payment
// or refund question's comparison of two totals.
double RoundedToWholeDollars(double amount);

}  // namespace platform
