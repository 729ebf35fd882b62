/*
 * Checks what a CData answers about which cells, sections and periods are in use. The tests start
 * from a new statement, set flags through Internal where needed, and expect a query that fails to
 * answer false and show one error box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/Internal.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

class CDataLayoutTest : public testsupport::UiTest {
protected:
    // GoogleTest builds a new fixture for each test, so flags set on this statement don't carry
    // over.
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

}  // namespace

TEST_F(CDataLayoutTest, ANewStatementUsesNothingYet) {
    EXPECT_EQ(data->Style(), enS30_A);
    for (const auto& cell : CValues::CellNames()) EXPECT_FALSE(data->IsUsedCell(cell)) << cell;
    for (const auto& section : {"H2", "H3", "H4", "H7"}) EXPECT_FALSE(data->IsUsedSection(section));
    // An empty section name and H5 count as used without any flag being set.
    EXPECT_TRUE(data->IsUsedSection(""));
    EXPECT_TRUE(data->IsUsedSection("H5"));
    EXPECT_TRUE(data->IsABN());
    EXPECT_FALSE(data->IsTFN());
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CDataLayoutTest, QueriesReadTheFlagsTheDerivationsSet) {
    Internal::IsUsed(*data->Values()->Item("7Z"), true);
    Internal::IsUsed(*data->Header_FBT(), true);
    EXPECT_TRUE(data->IsUsedCell("7Z"));
    // Cell names match in either case: 7z finds the flag set on 7Z.
    EXPECT_TRUE(data->IsUsedCell("7z"));
    EXPECT_TRUE(data->IsUsedSection("H7"));
    EXPECT_FALSE(data->IsUsedSection("H2"));
    EXPECT_EQ(data->GetSectionCell("1C"), "H7");
    EXPECT_TRUE(data->IsTotalCell("8A"));
}

TEST_F(CDataLayoutTest, AnUnknownCellIsReportedAndNotUsed) {
    EXPECT_FALSE(data->IsUsedCell("G99"));
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(91, "Object variable or With block variable not set",
                                        "CData:IsUsedCell"));
}

TEST_F(CDataLayoutTest, APeriodNeedingAStatementDateThatIsNotThereIsReported) {
    // A new statement has no statement date yet.
    ui().SetPointer(platform::kPointerDefault);
    EXPECT_TRUE(data->IsUsedPeriod(enRPMonthly));
    // False without a box is an ordinary answer; only the quarterly query below needs the missing
    // date and reports error 13.
    EXPECT_FALSE(data->IsUsedPeriod(enRPNever, "H4"));
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_FALSE(data->IsUsedPeriod(enRPQuarterly));
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(13, "Type mismatch", "CData:IsUsedPeriod"));
    EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}
