#include "data/records/RecordSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/model/CData.h"
#include "platform/Digits.h"
#include "platform/Regional.h"
#include "tools/clsParser.h"

namespace Quorvan93::records {

std::string NumberText(double value) { return platform::DoubleToText(value); }

namespace {

// A plain decimal: an optional minus sign, then digits with at most one point, 15 digits at
// most. N / 10^k is then the Double nearest to it, as the locale-aware reading gives it: N and
// 10^k are exact in a Double and the division rounds once.
struct Decimal {
    double value;
    int decimals;
};

std::optional<Decimal> PlainDecimal(std::string_view text) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Sixteen digits, or more characters than 15 digits and a point, are not plain: the digits
    // are counted once at the end, and the whole number always fits.
    if (text.size() > 16) return std::nullopt;
    std::int64_t whole = 0;
    std::size_t point = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (platform::IsDigit(c))
            whole = whole * 10 + (c - '0');
        else if (c == '.' && point == text.size())
            point = i;
        else
            return std::nullopt;
    }
    const bool hasPoint = point < text.size();
    const std::size_t digits = text.size() - (hasPoint ? 1 : 0);
    if (digits == 0 || digits > 15) return std::nullopt;
    const int decimals = hasPoint ? static_cast<int>(text.size() - point - 1) : 0;
    const double value = static_cast<double>(whole) / kPowers[decimals];
    return Decimal{negative ? -value : value, decimals};
}

// Whether the value's text reads back as the value itself, so that the way through the text
// can be skipped: so for the Double nearest to a decimal N / 10^k with N below 1E+15 and k at
// most 4 (most amounts and rates), whose text is that decimal, which either reader takes back
// to the nearest Double. Zero reads back as +0 whatever its sign, so it is left out here.
bool ReadsBackAsItself(double value) {
    static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    if (value == 0 || !(std::fabs(value) < 1e15)) return false;
    for (const double power : kPowers) {
        const double whole = std::nearbyint(value * power);
        if (std::fabs(whole) < 1e15 && whole / power == value) return true;
    }
    return false;
}

}  // namespace

double AmountThroughText(double number) {
    if (number == 0) return 0;
    if (ReadsBackAsItself(number)) return number;
    return platform::TextToDouble(NumberText(number));
}

double RateThroughText(double number) {
    if (number == 0) return 0;
    if (ReadsBackAsItself(number)) return number;
    return platform::Val(NumberText(number));
}

namespace {

// A number field kept through its text by `throughText`. A plain decimal of at most four
// decimals is read as the Double nearest to it, which ReadsBackAsItself: it is kept as read,
// without the way through its text.
template <class ThroughText>
double FieldThroughText(const Canvora93::clsParser& fields, int position, ThroughText throughText) {
    const std::string_view field = fields.FieldView(position);
    if (field.empty()) return 0;
    if (const auto plain = PlainDecimal(field); plain && plain->decimals <= 4)
        return plain->value == 0 ? 0 : plain->value;
    return throughText(NumberField(fields, position));
}

}  // namespace

double RateField(const Canvora93::clsParser& fields, int position) {
    return FieldThroughText(fields, position, RateThroughText);
}

double AmountField(const Canvora93::clsParser& fields, int position) {
    return FieldThroughText(fields, position, AmountThroughText);
}

double NumberField(const Canvora93::clsParser& fields, int position, bool* failed) {
    const std::string_view field = fields.FieldView(position);
    if (field.empty()) return 0;
    if (const auto plain = PlainDecimal(field)) return plain->value;
    const double number = fields.GetNumber(position);
    if (failed != nullptr && number == 0 && !platform::IsNumeric(field)) *failed = true;
    return number;
}

std::string CodeWithRate(const std::string& code, double rate) { return code + NumberText(rate); }

double RoundingOf(double amount) {
    return platform::RoundHalfAwayToCents(amount) - platform::RoundHalfAwayToWholeDollars(amount);
}

bool WritesLine(bool setup, bool isNew, const CData* statement, const char* section) {
    if (setup || !isNew) return true;
    if (statement == nullptr) throw platform::Error(platform::kErrObjectRequired);
    return statement->IsUsedSection(section);
}

}  // namespace Quorvan93::records
