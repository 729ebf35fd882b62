#pragma once
// The 65 cells of a statement by their place in the form's order (CValues::CellNames), so that
// the paths taken for every loaded link find a cell by its index instead of by its name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// The name of each cell, written beside its id.
struct CellNameRow {
    CellId id;
    std::string_view name;
};

// clang-format off
inline constexpr CellNameRow kCellNameRows[] = {
    {CellId::G1, "G1"}, {CellId::G2, "G2"}, {CellId::G3, "G3"}, {CellId::G4, "G4"},
    {CellId::G5, "G5"}, {CellId::G6, "G6"}, {CellId::G7, "G7"}, {CellId::G8, "G8"},
    {CellId::G9, "G9"}, {CellId::G10, "G10"}, {CellId::G11, "G11"}, {CellId::G12, "G12"},
    {CellId::G13, "G13"}, {CellId::G14, "G14"}, {CellId::G15, "G15"}, {CellId::G16, "G16"},
    {CellId::G17, "G17"}, {CellId::G18, "G18"}, {CellId::G19, "G19"}, {CellId::G20, "G20"},
    {CellId::G21, "G21"}, {CellId::G22, "G22"}, {CellId::G23, "G23"}, {CellId::G24, "G24"},
    {CellId::W1, "W1"}, {CellId::W2, "W2"}, {CellId::W3, "W3"}, {CellId::W4, "W4"},
    {CellId::W5, "W5"}, {CellId::T1, "T1"}, {CellId::T2, "T2"}, {CellId::T3, "T3"},
    {CellId::T4, "T4"}, {CellId::T5, "T5"}, {CellId::T6, "T6"}, {CellId::T7, "T7"},
    {CellId::T8, "T8"}, {CellId::T9, "T9"}, {CellId::T11, "T11"}, {CellId::F1, "F1"},
    {CellId::F2, "F2"}, {CellId::F3, "F3"}, {CellId::F4, "F4"}, {CellId::Box1A, "1A"},
    {CellId::Box1B, "1B"}, {CellId::Box1C, "1C"}, {CellId::Box1D, "1D"}, {CellId::Box1E, "1E"},
    {CellId::Box1F, "1F"}, {CellId::Box1H, "1H"}, {CellId::Box2A, "2A"}, {CellId::Box2B, "2B"},
    {CellId::Box4, "4"}, {CellId::Box5A, "5A"}, {CellId::Box5B, "5B"}, {CellId::Box6A, "6A"},
    {CellId::Box6B, "6B"}, {CellId::Box7, "7"}, {CellId::Box7A, "7A"}, {CellId::Box7C, "7C"},
    {CellId::Box7D, "7D"}, {CellId::Box7Z, "7Z"}, {CellId::Box8A, "8A"}, {CellId::Box8B, "8B"},
    {CellId::Box9, "9"},
};
// clang-format on

// A table of the cells' names holds one row for each id, at the place of its value, and each
// name once: a row left out, one too many, one in another's place or a name written twice stops
// the build where the table asserts it.
template <typename Table>
constexpr bool NamesEachCellOnce(const Table& rows) {
    if (std::size(rows) != kCellCount) return false;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i || rows[i].name.empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].name == rows[i].name) return false;
    }
    return true;
}
static_assert(NoEnumeratorPastTheRun<CellId::G1>(), "the cell ids run from G1 without a gap");
static_assert(NamesEachCellOnce(kCellNameRows), "a name for each cell id, in its place, once");

// The cell names in the order of the ids.
inline constexpr std::array<std::string_view, kCellCount> kCellNames = [] {
    std::array<std::string_view, kCellCount> names{};
    for (std::size_t i = 0; i < kCellCount; ++i) names[i] = kCellNameRows[i].name;
    return names;
}();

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
