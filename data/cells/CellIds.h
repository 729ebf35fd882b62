#pragma once
// The 65 cells of a statement by their place in the form's order (CValues::CellNames), so that
// the paths taken for every loaded link find a cell by its index instead of by its name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

inline constexpr std::size_t kCellCount = 65;

inline std::size_t IndexOf(CellId id) { return static_cast<std::size_t>(id); }

// The cell spelled exactly so (letter case included); empty for any other text.
std::optional<CellId> CellIdOf(std::string_view name);
// The cell's own name.
const std::string& CellName(CellId id);

}  // namespace Quorvan93
