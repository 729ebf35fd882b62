// A set of cells asked by the cell's id must answer exactly as comparing the name with each of
// its names does, letter case and stray names included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cells/CellIds.h"
#include "data/records/CellSets.h"

using namespace Quorvan93;

namespace {

TEST(CellSetTest, AnswersAsComparingTheNamesDoes) {
    constexpr CellSet set = {"G1", "G10", "G20", "W4", "T11", "1D", "7Z", "9"};
    const auto named = [](const std::string& cell) {
        return IsOneOf(cell, {"G1", "G10", "G20", "W4", "T11", "1D", "7Z", "9"});
    };
    std::vector<std::string> names(kCellNames.begin(), kCellNames.end());
    for (const char* other : {"", "g1", "1d", "G1 ", " G1", "G01", "G100", "T10", "99", "W44"})
        names.emplace_back(other);
    names.emplace_back(std::string("G1\0", 3));
    for (const auto& name : names) EXPECT_EQ(set.Has(name), named(name)) << '"' << name << '"';
}

}  // namespace
