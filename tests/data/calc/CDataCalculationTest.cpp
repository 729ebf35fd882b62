// The recalculation and the audit amounts on the statement root itself.
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CDataStatement.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/Internal.h"
#include "platform/Assert.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

class CDataCalculationTest : public testsupport::UiTest {
protected:
    CDataCalculationTest() {
        data->Clear();  // every amount "0" and updates on, as after reading a data file
        connection =
            data->events.Updated.Connect([this](std::string& cell) { updated.push_back(cell); });
    }

    void Set(const std::string& cell, const std::string& text) {
        data->Values()->Item(cell)->Value(text);
    }
    std::string ValueOf(const std::string& cell) { return data->Values()->Item(cell)->Value(); }

    // Marks every cell as on the form; answers whether the statement's used-cell query reads the
    // marks yet.
    bool UseEveryCell() {
        for (int i = 1; i <= Internal::Count(*data->Values()); ++i)
            Internal::IsUsed(*data->Values()->Item(i), true);
        return data->IsUsedCell("G5");
    }

    std::shared_ptr<CData> data = std::make_shared<CData>();
    std::vector<std::string> updated;
    platform::Connection connection;
};

TEST_F(CDataCalculationTest, SettingACellWithoutDependentsAnnouncesOnlyTheCell) {
    Set("7Z", "5");
    EXPECT_EQ(updated, std::vector<std::string>{"7Z"});
}

TEST_F(CDataCalculationTest, TotalsAStatementDoesNotUseAreOnlyPassedOver) {
    Set("G2", "1,000");
    EXPECT_EQ(updated, (std::vector<std::string>{"G5", "G2"}));
    EXPECT_EQ(ValueOf("G5"), "0");
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(CDataCalculationTest, WithUpdatesOffSettingACellRecalculatesNothing) {
    data->AllowUpdates(false);
    Set("G2", "1,000");
    Set("9", "1");
    EXPECT_TRUE(updated.empty());
}

TEST_F(CDataCalculationTest, ACellAnswersItsAuditAmountsFromTheStatement) {
    data->AllowUpdates(false);
    Set("T1", "40,000");
    Set("T2", "3.5");
    Set("5A", "1,300");
    Set("G21", "1,800");
    auto fiveA = data->Values()->Item("5A");
    EXPECT_DOUBLE_EQ(fiveA->CalcAmount(), 1400);
    std::string at;
    EXPECT_DOUBLE_EQ(fiveA->TaxAmount(at), 1400);
    EXPECT_EQ(at, "5A");
    EXPECT_DOUBLE_EQ(fiveA->ManualAdjustment(), -100);
    EXPECT_DOUBLE_EQ(data->Values()->Item("G21")->CalcAmount(), 0);
    EXPECT_DOUBLE_EQ(data->Values()->Item("G21")->ManualAdjustment(), 1800);
}

// Needs the statement's used-cell query (the form layout) to read the cells' used marks.
TEST_F(CDataCalculationTest, AChangeRecomputesEveryUsedTotalDownTo9) {
    if (!UseEveryCell()) GTEST_SKIP() << "waits for CData.IsUsedCell";
    Set("G1", "11,000");
    updated.clear();
    Set("G2", "1,000");
    EXPECT_EQ(updated, (std::vector<std::string>{"9", "9", "8A", "8A", "2A", "2A", "1A", "1A", "G9",
                                                 "G9", "G8", "G8", "G6", "G6", "G5", "G5", "G2"}));
    const std::pair<const char*, const char*> expected[] = {
        {"G5", "1,000"}, {"G6", "10,000"}, {"G8", "10,000"}, {"G9", "909"},
        {"1A", "909"},   {"2A", "909"},    {"8A", "909"},    {"9", "909"}};
    for (const auto& [cell, text] : expected) EXPECT_EQ(ValueOf(cell), text) << cell;
}

// A varied rate cleared holds 0 with its zero not shown: no varied rate, so the commissioner's
// rate counts again down to 9; a rate of 0 shown as "0" is a varied rate of 0.
TEST_F(CDataCalculationTest, TheVariedRateClearedGivesWayToTheCommissionersRateDownTo9) {
    if (!UseEveryCell()) GTEST_SKIP() << "waits for CData.IsUsedCell";
    data->Header_Instalments()->InstalmentOption(2);
    Set("T1", "10,000");
    Set("T2", "2.5");
    const struct {
        const char* t3;
        bool zeroShown;
        const char* payable;
    } cases[] = {{"3.1", true, "310"}, {"0", false, "250"}, {"0", true, "0"}, {"", false, "250"}};
    for (const auto& c : cases) {
        auto t3 = data->Values()->Item("T3");
        t3->AllowZero(c.zeroShown);
        t3->Value(c.t3);
        for (const char* cell : {"T11", "5A", "8A", "9"})
            EXPECT_EQ(ValueOf(cell), c.payable) << cell << " with T3 \"" << c.t3 << "\"";
    }
}

// The calculation names its cells and lists from its own formulas: one the statement does not
// have is a fault of the program, which stops the run where it is asked rather than becoming an
// error box.
TEST_F(CDataCalculationTest, ACellOrListTheCalculationLacksStopsTheRun) {
    if (!platform::AssertionsStop()) GTEST_SKIP() << "a release build throws the error";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const CDataStatement statement(*data);
    EXPECT_DEATH(statement.Value("Z9"), "Assertion failed: value != nullptr");
    EXPECT_DEATH(statement.LinkCount("G9"), "Assertion failed: list != nullptr");
}
