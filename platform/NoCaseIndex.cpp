/*
 * Add and Find split names by length in the same way: those of up to seven bytes are packed into
 * an integer key, longer ones go through NoCaseKey, so a name is looked up only in the map that
 * could hold it.
 */
#include "platform/NoCaseIndex.h"

#include "platform/Digits.h"
#include "platform/Regional.h"

namespace platform {

std::uint64_t NoCaseIndex::ShortKey(std::string_view name) {
    // Needs at most seven bytes, as an eighth would overlap the length: "ab" gives
    // 0x0200000000004241.
    std::uint64_t key = static_cast<std::uint64_t>(name.size()) << 56;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(ToUpper(name[i]));
        key |= static_cast<std::uint64_t>(c) << (8 * i);
    }
    return key;
}

void NoCaseIndex::Add(std::string_view name, std::size_t position) {
    if (name.size() <= kShortName)
        short_.emplace(ShortKey(name), position);
    else
        long_.emplace(NoCaseKey(name), position);
}

std::optional<std::size_t> NoCaseIndex::Find(std::string_view name) const {
    if (name.size() <= kShortName) {
        const auto found = short_.find(ShortKey(name));
        if (found != short_.end()) return found->second;
    } else {
        const auto found = long_.find(NoCaseKey(name));
        if (found != long_.end()) return found->second;
    }
    return std::nullopt;
}

}  // namespace platform
