#pragma once
// The few untyped values the system passes around (collection items, the operands of the
// generic helpers): empty, null, whole numbers, doubles, amounts, texts and truth values,
// with the platform's comparison and addition.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/Currency.h"

namespace platform {

struct Null {
    friend bool operator==(Null, Null) = default;
};

class Variant {
public:
    using Value = std::variant<std::monostate, Null, std::int16_t, std::int32_t, double, Currency,
                               std::string, bool>;

    Variant() = default;
    Variant(Null n) : value_(n) {}
    Variant(std::int16_t v) : value_(v) {}
    Variant(std::int32_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(Currency v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(bool v) : value_(v) {}

    const Value& Get() const { return value_; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNull() const { return std::holds_alternative<Null>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    // A 16-bit or 32-bit whole number: what collections take as a position.
    bool IsWholeNumber() const;
    // "Empty", "Null", "Integer", "Long", "Double", "Currency", "String", "Boolean".
    std::string TypeName() const;

    // The number it holds or its text read as a number; a type mismatch (13) otherwise.
    double ToDouble() const;
    std::string ToText() const;

    // The platform's comparison: numbers by value, texts exactly, a number below any text,
    // empty as 0 or as the empty text; nothing (empty optional) when either side is null.
    static std::optional<int> Compare(const Variant& a, const Variant& b);
    // Equality as `Compare`; null is never equal.
    static bool Equal(const Variant& a, const Variant& b);
    // The platform's addition: numbers add (whole numbers widen rather than overflow), texts
    // join, a text and a number add as numbers when the text reads as one.
    static Variant Add(const Variant& a, const Variant& b);

    friend bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }

private:
    Value value_;
};

}  // namespace platform
