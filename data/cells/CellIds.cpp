#include "data/cells/CellIds.h"

#include <array>

#include "data/cells/CValues.h"

namespace Quorvan93 {

namespace {

// A name of one to three bytes with its length, never 0.
std::uint32_t KeyOf(std::string_view name) {
    std::uint32_t key = static_cast<std::uint32_t>(name.size()) << 24;
    for (std::size_t i = 0; i < name.size(); ++i)
        key |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    return key;
}

// An open-addressed table a few times larger than the 65 names: a name is found in about one
// probe, without building or hashing a text.
constexpr std::size_t kSlots = 256;

std::size_t SlotOf(std::uint32_t key) { return (key * 2654435761u) >> 24; }

struct Slots {
    std::array<std::uint32_t, kSlots> keys{};
    std::array<CellId, kSlots> ids{};
};

const Slots& Table() {
    static const Slots table = [] {
        Slots slots;
        const auto& names = CValues::CellNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::uint32_t key = KeyOf(names[i]);
            std::size_t slot = SlotOf(key);
            while (slots.keys[slot] != 0) slot = (slot + 1) % kSlots;
            slots.keys[slot] = key;
            slots.ids[slot] = static_cast<CellId>(i);
        }
        return slots;
    }();
    return table;
}

}  // namespace

std::optional<CellId> CellIdOf(std::string_view name) {
    if (name.empty() || name.size() > 3) return std::nullopt;
    const std::uint32_t key = KeyOf(name);
    const Slots& table = Table();
    for (std::size_t slot = SlotOf(key); table.keys[slot] != 0; slot = (slot + 1) % kSlots)
        if (table.keys[slot] == key) return table.ids[slot];
    return std::nullopt;
}

const std::string& CellName(CellId id) { return CValues::CellNames()[IndexOf(id)]; }

}  // namespace Quorvan93
