#pragma once
// How many enumerators an enumeration declares in a run of values, read from its declaration, so
// that a table that needs a row for each is sized by the enumeration and not by a number kept
// beside it. C++20 cannot list an enumeration's enumerators, but GCC and Clang write a template
// argument of enumeration type into a function's signature by the enumerator's name where the
// value has one, and as a cast ("(Quorvan93::enumStyle30)17") where it has none.

#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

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

namespace enumeratorcount {

// The enumeration's value at `value`, or its type's last value where `value` lies beyond it.
template <typename Enumeration>
constexpr Enumeration ValueOrLast(long long value) {
    using Underlying = std::underlying_type_t<Enumeration>;
    constexpr auto kLast = static_cast<long long>(std::numeric_limits<Underlying>::max());
    return static_cast<Enumeration>(static_cast<Underlying>(value < kLast ? value : kLast));
}

}  // namespace enumeratorcount

// No enumerator of kFirst's enumeration lies within kReach values past the run that
// EnumeratorsFrom counts (as far as its type reaches): an enumerator set apart from the others by
// a gap would be left out of the count, and so out of every table sized by it.
template <auto kFirst, std::size_t kReach = 256>
constexpr bool NoEnumeratorPastTheRun() {
    using Enumeration = decltype(kFirst);
    using Underlying = std::underlying_type_t<Enumeration>;
    constexpr auto kPastTheRun =
        static_cast<long long>(kFirst) + static_cast<long long>(EnumeratorsFrom<kFirst>()) + 1;
    if constexpr (kPastTheRun > static_cast<long long>(std::numeric_limits<Underlying>::max())) {
        return true;
    } else {
        return []<std::size_t... kOffsets>(std::index_sequence<kOffsets...>) {
            return (!enumeratorcount::IsNamed<enumeratorcount::ValueOrLast<Enumeration>(
                        kPastTheRun + static_cast<long long>(kOffsets))>() &&
                    ...);
        }
        (std::make_index_sequence<kReach>{});
    }
}

}  // namespace Quorvan93
