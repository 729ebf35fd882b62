#include "platform/Currency.h"

#include <cmath>
#include <limits>

#include "platform/Error.h"
#include "platform/Regional.h"

namespace platform {

Currency Currency::FromDouble(double value) {
    // Amounts are added up by the thousand, and most have at most four decimals: scaled, they
    // lie next to a whole number that the decimal text below (15 significant digits, less than
    // 0.06 away below 1E+14) could only round to that same number. Only a value near a half, or
    // one beyond 1E+14, needs the text.
    const double product = value * kScale;
    if (std::fabs(product) < 1e14) {
        const double whole = std::nearbyint(product);
        if (std::fabs(product - whole) <= 0.25) return FromRaw(static_cast<std::int64_t>(whole));
    }
    // Scale through the decimal text so that 0.1 becomes exactly 1,000 ten-thousandths.
    const double scaled = std::nearbyint(TextToDouble(DoubleToText(product)));
    if (!(std::fabs(scaled) < 9.2233720368547758e18)) throw Error(kErrOverflow);
    return FromRaw(static_cast<std::int64_t>(scaled));
}

Currency Currency::FromText(std::string_view text) { return FromDouble(TextToDouble(text)); }

std::string Currency::ToText() const {
    const bool negative = raw_ < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
    std::string out = (negative ? "-" : "") + std::to_string(magnitude / kScale);
    std::string fraction = std::to_string(magnitude % kScale);
    fraction = std::string(4 - fraction.size(), '0') + fraction;
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

Currency Currency::operator-() const {
    if (raw_ == std::numeric_limits<std::int64_t>::min()) throw Error(kErrOverflow);
    return FromRaw(-raw_);
}

Currency& Currency::operator+=(Currency other) {
    if (__builtin_add_overflow(raw_, other.raw_, &raw_)) throw Error(kErrOverflow);
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    if (__builtin_sub_overflow(raw_, other.raw_, &raw_)) throw Error(kErrOverflow);
    return *this;
}

Currency Currency::operator*(double factor) const { return FromDouble(ToDouble() * factor); }

namespace {

// The amount as its text writes it, to 15 significant digits.
double AsWritten(double amount) { return TextToDouble(DoubleToPlainText(amount)); }

// A whole amount of 0 is 0, whatever the sign of what it was made from.
double WithoutSignedZero(double whole) { return whole == 0 ? 0.0 : whole; }

}  // namespace

double CutToWholeDollars(double amount) {
    if (!std::isfinite(amount)) return amount;
    return WithoutSignedZero(std::trunc(AsWritten(amount)));
}

Currency CutToWholeDollarAmount(double amount) {
    return Currency::FromDouble(CutToWholeDollars(amount));
}

Currency CutToWholeDollars(Currency amount) {
    // Integer division truncates toward zero, as the rule cuts.
    return Currency::FromRaw(amount.Raw() / Currency::kScale * Currency::kScale);
}

std::string CutToWholeDollarText(double amount) {
    return FormatNumber(CutToWholeDollars(amount), "###,###,###,###,##0");
}

// A half below 2^52 is a double exactly, and the double nearest a 15-digit text lies closer to
// that text than any other 15-digit text does: the figure read back is a half exactly where its
// text is one, so rounding it decides as the text would.
double RoundHalfAwayToWholeDollars(double amount) {
    if (!std::isfinite(amount)) return amount;
    return WithoutSignedZero(std::round(AsWritten(amount)));
}

double RoundHalfEvenToWholeDollars(double amount) {
    if (!std::isfinite(amount)) return amount;
    return WithoutSignedZero(std::nearbyint(AsWritten(amount)));
}

// A hundredth is no double: the cents are decided on the decimal text, as the "0.00" layout
// decides them.
double RoundHalfAwayToCents(double amount) {
    if (!std::isfinite(amount)) return amount;
    return WithoutSignedZero(TextToDouble(FormatNumber(amount, "0.00")));
}

}  // namespace platform
