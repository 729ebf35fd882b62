#pragma once
// Positions of names that are found whatever their letter case (A to Z folded, as EqualsNoCase
// compares), the way the system's keyed collections find their items. Short names, such as
// every cell name, are found without building a text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class NoCaseIndex {
public:
    // A name already present keeps its first position.
    void Add(std::string_view name, std::size_t position);
    std::optional<std::size_t> Find(std::string_view name) const;

private:
    static constexpr std::size_t kShortName = 7;
    // A name of up to seven bytes, folded, with its length in the top byte.
    static std::uint64_t ShortKey(std::string_view name);

    std::unordered_map<std::uint64_t, std::size_t> short_;
    std::unordered_map<std::string, std::size_t> long_;
};

}  // namespace platform
