#include "data/cells/CellIds.h"

#include <gtest/gtest.h>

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
