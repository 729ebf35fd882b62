#include "data/cells/CellIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "data/cells/CValues.h"

using namespace Quorvan93;

TEST(CellIds, EachCellIsFoundByItsOwnSpellingOnly) {
    const auto& names = CValues::CellNames();
    ASSERT_EQ(names.size(), kCellCount);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto id = CellIdOf(names[i]);
        ASSERT_TRUE(id) << names[i];
        EXPECT_EQ(IndexOf(*id), i) << names[i];
        EXPECT_EQ(CellName(*id), names[i]);
    }
    // The ids the code names stand for the cells of those names.
    EXPECT_EQ(CellName(CellId::G24), "G24");
    EXPECT_EQ(CellName(CellId::T11), "T11");
    EXPECT_EQ(CellName(CellId::F4), "F4");
    EXPECT_EQ(CellName(CellId::Box1H), "1H");
    EXPECT_EQ(CellName(CellId::Box7Z), "7Z");
    EXPECT_EQ(CellName(CellId::Box9), "9");
    for (const char* other : {"", "g1", "7z", "G25", "T10", "G01", "9 ", "DIN"})
        EXPECT_FALSE(CellIdOf(other)) << other;
    EXPECT_FALSE(CellIdOf(std::string_view("G1\0", 3)));
}

namespace {

// The names' table with one change: the test is that this file compiles.
template <std::size_t kRows, typename Change>
constexpr bool NamedOnceAfter(Change change) {
    std::array<CellNameRow, kRows> rows{};
    for (std::size_t i = 0; i < std::min(kRows, kCellCount); ++i) rows[i] = kCellNameRows[i];
    change(rows);
    return NamesEachCellOnce(rows);
}

constexpr auto kUnchanged = [](auto&) {};

}  // namespace

TEST(CellIds, TheNamesTableNamesEachCellOnceInItsPlace) {
    static_assert(NamedOnceAfter<kCellCount>(kUnchanged));
    // Two rows swapped; the last row, or one between, left out; a row too many; a name written
    // twice; a name left empty.
    static_assert(!NamedOnceAfter<kCellCount>([](auto& rows) { std::swap(rows[3], rows[4]); }));
    static_assert(!NamedOnceAfter<kCellCount - 1>(kUnchanged));
    static_assert(!NamedOnceAfter<kCellCount - 1>([](auto& rows) {
        for (std::size_t i = 10; i + 1 < rows.size(); ++i) rows[i] = kCellNameRows[i + 1];
    }));
    static_assert(!NamedOnceAfter<kCellCount + 1>([](auto& rows) {
        rows.back() = {static_cast<CellId>(kCellCount), "G25"};
    }));
    static_assert(!NamedOnceAfter<kCellCount>([](auto& rows) { rows.back().name = "8B"; }));
    static_assert(!NamedOnceAfter<kCellCount>([](auto& rows) { rows[20].name = ""; }));
}
