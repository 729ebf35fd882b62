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

}  // namespace platform
