#pragma once
// The 65 cells of a statement by their place in the form's order (CValues::CellNames), so that
// the paths taken for every loaded link find a cell by its index instead of by its name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/EnumeratorCount.h"

namespace Quorvan93 {

// A cell whose name starts with a digit is Box and its name ("1A" is Box1A, "9" is Box9).
// Laid out by the form's sections rather than one name a line, so the order can be checked.
// clang-format off
enum class CellId : std::uint8_t {
    G1, G2, G3, G4, G5, G6, G7, G8, G9, G10, G11, G12, G13, G14, G15, G16, G17, G18, G19, G20,
    G21, G22, G23, G24,
    W1, W2, W3, W4, W5,
    T1, T2, T3, T4, T5, T6, T7, T8, T9, T11,
    F1, F2, F3, F4,
    Box1A, Box1B, Box1C, Box1D, Box1E, Box1F, Box1H, Box2A, Box2B, Box4, Box5A, Box5B, Box6A,
    Box6B, Box7, Box7A, Box7C, Box7D, Box7Z, Box8A, Box8B, Box9,
};
// clang-format on

// Counted from the ids themselves, as the form types are, so that a new cell needs no number
// kept by hand and stops the build at the names until it has its own.
inline constexpr std::size_t kCellCount = EnumeratorsFrom<CellId::G1>();

inline std::size_t IndexOf(CellId id) { return static_cast<std::size_t>(id); }

// The cell names in the order of the ids.
inline constexpr std::array<std::string_view, kCellCount> kCellNames = {
    "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10", "G11", "G12", "G13",
    "G14", "G15", "G16", "G17", "G18", "G19", "G20", "G21", "G22", "G23", "G24", "W1",  "W2",
    "W3",  "W4",  "W5",  "T1",  "T2",  "T3",  "T4",  "T5",  "T6",  "T7",  "T8",  "T9",  "T11",
    "F1",  "F2",  "F3",  "F4",  "1A",  "1B",  "1C",  "1D",  "1E",  "1F",  "1H",  "2A",  "2B",
    "4",   "5A",  "5B",  "6A",  "6B",  "7",   "7A",  "7C",  "7D",  "7Z",  "8A",  "8B",  "9"};
// A name left out would leave the last id without one.
static_assert(!kCellNames.back().empty(), "a name for each cell id");

namespace cellids {

// A name of one to three bytes with its length, never 0.
constexpr std::uint32_t KeyOf(std::string_view name) {
    std::uint32_t key = static_cast<std::uint32_t>(name.size()) << 24;
    for (std::size_t i = 0; i < name.size(); ++i)
        key |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    return key;
}

// An open-addressed table a few times larger than the 65 names, built by the compiler: a name
// is found in about one probe, without building or hashing a text. Inline, since it is asked
// several times for every change of a cell.
inline constexpr std::size_t kSlots = 256;

constexpr std::size_t SlotOf(std::uint32_t key) { return (key * 2654435761u) >> 24; }

struct Slots {
    std::array<std::uint32_t, kSlots> keys{};
    std::array<CellId, kSlots> ids{};
};

inline constexpr Slots kTable = [] {
    Slots slots;
    for (std::size_t i = 0; i < kCellNames.size(); ++i) {
        const std::uint32_t key = KeyOf(kCellNames[i]);
        std::size_t slot = SlotOf(key);
        while (slots.keys[slot] != 0) slot = (slot + 1) % kSlots;
        slots.keys[slot] = key;
        slots.ids[slot] = static_cast<CellId>(i);
    }
    return slots;
}();

}  // namespace cellids

// The cell spelled exactly so (letter case included); empty for any other text.
inline std::optional<CellId> CellIdOf(std::string_view name) {
    using namespace cellids;
    if (name.empty() || name.size() > 3) return std::nullopt;
    const std::uint32_t key = KeyOf(name);
    for (std::size_t slot = SlotOf(key); kTable.keys[slot] != 0; slot = (slot + 1) % kSlots)
        if (kTable.keys[slot] == key) return kTable.ids[slot];
    return std::nullopt;
}

// Every cell's name, in the order of the ids.
const std::vector<std::string>& CellNameTexts();
// The cell's own name.
inline const std::string& CellName(CellId id) { return CellNameTexts()[IndexOf(id)]; }

}  // namespace Quorvan93
