#include "platform/Variant.h"

#include <cmath>
#include <limits>

#include "platform/Error.h"
#include "platform/Regional.h"

namespace platform {

bool Variant::IsWholeNumber() const {
    return std::holds_alternative<std::int16_t>(value_) ||
           std::holds_alternative<std::int32_t>(value_);
}

std::string Variant::TypeName() const {
    // index() picks the name, so this list must keep the order of value_'s alternatives.
    static constexpr const char* kNames[] = {"Empty",  "Null",     "Integer", "Long",
                                             "Double", "Currency", "String",  "Boolean"};
    return kNames[value_.index()];
}

double Variant::ToDouble() const {
    struct {
        double operator()(std::monostate) const { return 0; }
        double operator()(Null) const { throw Error(kErrTypeMismatch); }
        double operator()(std::int16_t v) const { return v; }
        double operator()(std::int32_t v) const { return v; }
        double operator()(double v) const { return v; }
        double operator()(Currency v) const { return v.ToDouble(); }
        double operator()(const std::string& v) const { return TextToDouble(v); }
        // True is -1, so it compares equal to the number -1, and adding it to 1 gives 0.
        double operator()(bool v) const { return v ? -1 : 0; }
    } visitor;
    return std::visit(visitor, value_);
}

std::string Variant::ToText() const {
    struct {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(Null) const { throw Error(kErrTypeMismatch); }
        std::string operator()(std::int16_t v) const { return std::to_string(v); }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return DoubleToText(v); }
        std::string operator()(Currency v) const { return v.ToText(); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return BoolToText(v); }
    } visitor;
    return std::visit(visitor, value_);
}

std::optional<int> Variant::Compare(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return std::nullopt;
    // Empty beside text counts as text and reads as "", so it equals an empty string; beside a
    // number it reads as 0.
    const bool aText = a.IsText() || (a.IsEmpty() && b.IsText());
    const bool bText = b.IsText() || (b.IsEmpty() && a.IsText());
    if (aText && bText) {
        const int c = a.ToText().compare(b.ToText());
        return (c > 0) - (c < 0);
    }
    if (aText) return 1;  // a number is below any text
    if (bText) return -1;
    const double x = a.ToDouble(), y = b.ToDouble();
    return (x > y) - (x < y);
}

bool Variant::Equal(const Variant& a, const Variant& b) {
    auto c = Compare(a, b);
    // No answer counts as not equal, so even two Nulls are not equal.
    return c && *c == 0;
}

Variant Variant::Add(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant(Null{});
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    if (a.IsText() && b.IsText()) return Variant(a.ToText() + b.ToText());
    if (a.IsWholeNumber() && b.IsWholeNumber()) {
        // The sum is taken in 64 bits, where two 32-bit values cannot overflow, and then typed by
        // its size: Integers 30000 and 10000 make the Long 40000, while an Integer and a Long stay
        // Long however small the sum.
        const long long sum =
            static_cast<long long>(a.ToDouble()) + static_cast<long long>(b.ToDouble());
        if (sum >= std::numeric_limits<std::int16_t>::min() &&
            sum <= std::numeric_limits<std::int16_t>::max() &&
            std::holds_alternative<std::int16_t>(a.value_) &&
            std::holds_alternative<std::int16_t>(b.value_))
            return Variant(static_cast<std::int16_t>(sum));
        if (sum >= std::numeric_limits<std::int32_t>::min() &&
            sum <= std::numeric_limits<std::int32_t>::max())
            return Variant(static_cast<std::int32_t>(sum));
        // Two Longs of 2000000000 end here as the Double 4000000000.
        return Variant(static_cast<double>(sum));
    }
    if (std::holds_alternative<Currency>(a.value_) && std::holds_alternative<Currency>(b.value_))
        return Variant(std::get<Currency>(a.value_) + std::get<Currency>(b.value_));
    // Text beside a number is converted here, so it adds instead of joining.
    const double sum = a.ToDouble() + b.ToDouble();
    if (!std::isfinite(sum)) throw Error(kErrOverflow);
    return Variant(sum);
}

}  // namespace platform
