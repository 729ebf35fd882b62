#pragma once
// How many enumerators an enumeration declares in a run of values, read from its declaration, so
// that a table that needs a row for each is sized by the enumeration and not by a number kept
// beside it. C++20 cannot list an enumeration's enumerators, but GCC and Clang write a template
// argument of enumeration type into a function's signature by the enumerator's name where the
// value has one, and as a cast ("(Quorvan93::enumStyle30)17") where it has none.

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Quorvan93 {

namespace enumeratorcount {

// The value is one of its enumeration's enumerators: the compiler writes it other than as a cast
// of a number.
template <auto kValue>
constexpr bool IsNamed() {
    // "... [with auto kValue = Quorvan93::enS30_A]" (GCC), "... [kValue = Quorvan93::enS30_A]"
    // (Clang); without an enumerator "(Quorvan93::enumStyle30)17". An enumeration of an
    // anonymous namespace is written in brackets by Clang, so the cast is told by its number.
    std::string_view value = __PRETTY_FUNCTION__;
    value.remove_prefix(value.rfind("= ") + 2);
    value.remove_suffix(1);
    const std::size_t castEnd = value.rfind(')');
    if (value.empty() || value.front() != '(' || castEnd == std::string_view::npos) return true;
    std::string_view number = value.substr(castEnd + 1);
    if (!number.empty() && number.front() == '-') number.remove_prefix(1);
    return number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos;
}

enum class Probe { Named };
static_assert(IsNamed<Probe::Named>() && !IsNamed<static_cast<Probe>(1)>(),
              "the compiler writes an enumerator by its name and another value as a cast");

}  // namespace enumeratorcount

// The enumerators of kFirst's enumeration at kFirst and each value after it, up to the first
// value that has none.
template <auto kFirst>
constexpr std::size_t EnumeratorsFrom() {
    using Enumeration = decltype(kFirst);
    using Underlying = std::underlying_type_t<Enumeration>;
    if constexpr (enumeratorcount::IsNamed<kFirst>())
        return 1 + EnumeratorsFrom<static_cast<Enumeration>(static_cast<Underlying>(kFirst) + 1)>();
    else
        return 0;
}

}  // namespace Quorvan93
