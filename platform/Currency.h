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

// Whole dollars and cents by the rules the program uses, each named for how it treats what it
// drops; no amount is rounded or cut by any other means. Each rule decides on the amount as its
// text writes it, to 15 significant digits, so that a sum lying a hair under a whole dollar
// (229.99999999999997) or a half (2.4999999999999996) is the figure it stands for. A 0 comes
// back without a sign.
//
// The statement's rule: the cents cut off toward zero (1122.27 gives 1122, -2.09 gives -2,
// 0.99 gives 0). Every figure the statement holds is cut so.
double CutToWholeDollars(double amount);
// The same figure as an amount, for a cell to hold.
Currency CutToWholeDollarAmount(double amount);
// The same rule on an amount held exactly, which needs no text to decide on.
Currency CutToWholeDollars(Currency amount);
// The same figure as text grouped by thousands, as the statement shows it ("1,122", "-2", "0").
std::string CutToWholeDollarText(double amount);
// To the nearest whole dollar, a half away from zero (2.5 gives 3, -2.5 gives -3): a figure
// held with cents, made whole to be edited, and the whole dollars a record's rounding is
// measured from.
double RoundHalfAwayToWholeDollars(double amount);
// To the nearest whole dollar, a half to the even one (2.5 gives 2, 3.5 gives 4, -2.5 gives
// -2): the payment or refund question's comparison of two totals, and a voluntary or accrued
// withholding's tax in whole dollars.
double RoundHalfEvenToWholeDollars(double amount);
// To the nearest cent, a half cent away from zero (0.125 gives 0.13, -0.125 gives -0.13): a tax
// worked out from an amount, and the cents a record's rounding is measured to.
double RoundHalfAwayToCents(double amount);

}  // namespace platform
