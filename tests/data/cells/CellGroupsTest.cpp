// The cell groups: a set asked by the cell's id answers exactly as comparing the name with each
// of its names does, and the groups the windows place cells by cover the form as it stands.

#include "data/cells/CellGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/cells/CValues.h"
#include "data/records/CLinks.h"

using namespace Quorvan93;

namespace {

TEST(CellGroupsTest, ASetAnswersAsComparingTheNamesDoes) {
    constexpr CellSet set = {"G1", "G10", "G20", "W4", "T11", "1D", "7Z", "9"};
    const std::vector<std::string> members = {"G1", "G10", "G20", "W4", "T11", "1D", "7Z", "9"};
    std::vector<std::string> names(kCellNames.begin(), kCellNames.end());
    for (const char* other : {"", "g1", "1d", "G1 ", " G1", "G01", "G100", "T10", "99", "W44"})
        names.emplace_back(other);
    names.emplace_back(std::string("G1\0", 3));
    for (const auto& name : names) {
        const bool named = std::find(members.begin(), members.end(), name) != members.end();
        EXPECT_EQ(set.Has(name), named) << '"' << name << '"';
    }
    EXPECT_EQ(set.Names(), members);  // the form's order
}

TEST(CellGroupsTest, EveryCellSitsInExactlyOneSectionGroup) {
    const CellSet* sections[] = {&kGSTSectionCells, &kWithholdingSectionCells,
                                 &kInstalmentSectionCells, &kFBTSectionCells, &kSummaryCells};
    for (const auto& cell : CValues::CellNames()) {
        const auto in = std::count_if(std::begin(sections), std::end(sections),
                                      [&](const CellSet* group) { return group->Has(cell); });
        EXPECT_EQ(in, 1) << cell;
    }
    EXPECT_EQ(kAllCells.Names(), CValues::CellNames());
}

TEST(CellGroupsTest, TheLinkGroupsFollowTheLinkSet) {
    EXPECT_EQ(kLinkableCells.Names(), CLinks::CellNames());
    for (const auto& cell : kLinkOnlyCells.Names()) EXPECT_TRUE(kLinkableCells.Has(cell)) << cell;
}

}  // namespace
