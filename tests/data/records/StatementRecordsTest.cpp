// A data file with a realistic mix of tax codes, payroll categories and accounts, handed to the
// lists line by line as the data file reader does, then sorted.
#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "data/model/CProduct.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;

namespace {

// Each test runs on a new fixture object, so the whole data file is loaded again for it and no
// test sees records another has changed.
class StatementRecordsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();

    StatementRecordsTest() {
        // What the product line of the file sets before the codes arrive.
        data->Product()->ProductID(enPCorvet);
        // The positions the tests expect are those after sorting, so this load has to leave the
        // lists sorted; in the order of the lines, the numbers below would not hold.
        testsupport::LoadRecordLines(*data, testsupport::FixtureLines("records/statement.txt"));
    }

    // Lists count from 1, so the loop runs up to and including Count(). The key is a parameter
    // because the lists hold unrelated record types.
    template <class List, class Key>
    static std::vector<std::string> Keys(const List& list, Key key) {
        std::vector<std::string> keys;
        for (int i = 1; i <= list.Count(); ++i) keys.push_back(key(*list.Item(i)));
        return keys;
    }

    // Collects what GenerateList raises for one cell as "position key". The handler writes into a
    // local vector by reference, so it must be connected before GenerateList runs, and the events
    // must have been raised by the time that call returns. The position is the record's place in
    // the whole list: WET29 is the sixth base code, so it is announced as 3 * 5 + 1 = 16.
    template <class Record, class Key>
    std::vector<std::string> Announced(
        platform::Event<std::shared_ptr<Record>, std::int16_t>& event, const std::string& cell,
        Key key) {
        std::vector<std::string> announced;
        auto connection = event.Connect([&](std::shared_ptr<Record>& record, std::int16_t& index) {
            announced.push_back(std::to_string(index) + " " + key(*record));
        });
        data->GenerateList(cell);
        return announced;
    }
};

const auto kUniversal = [](const auto& record) { return record.UniversalCode(); };

}  // namespace

TEST_F(StatementRecordsTest, TheListsAreSortedAsTheStatementShowsThem) {
    std::vector<std::string> baseCodes;
    // Each base code is followed by its (P) and (S) variants, so steps of three from 1 visit the
    // base codes alone.
    for (int i = 1; i <= data->GSTTaxCodes()->Count(); i += 3)
        baseCodes.push_back(data->GSTTaxCodes()->Item(i)->UniversalCode());
    EXPECT_EQ(baseCodes, (std::vector<std::string>{"CAP10", "GST10", "EXP0", "FRE0", "WEG12.9",
                                                   "WET29", "INP0", "VW20", "LCT25", "CON0"}));
    EXPECT_EQ(Keys(*data->FBTTaxCodes(), kUniversal), Keys(*data->GSTTaxCodes(), kUniversal));
    // By rate, VOL5 goes ahead of VW20. VW20 also stands in the GST list, because the D5 line is
    // read by both.
    EXPECT_EQ(Keys(*data->WithholdingTaxCodes(), kUniversal),
              (std::vector<std::string>{"VOL5", "VW20", "ABN46.5"}));
    EXPECT_EQ(Keys(*data->Payrolls(), kUniversal),
              (std::vector<std::string>{"Bonus", "Wages", "Salary sacrifice", "PAYG withholding",
                                        "Superannuation"}));
    // Account 4-1000 stands here twice: this list keeps records with equal numbers, where the tax
    // code lists drop the second.
    EXPECT_EQ(
        Keys(*data->Accounts(), kUniversal),
        (std::vector<std::string>{"1-1100", "2-1310", "4-1000", "4-1000", "6-1100", "8-2000"}));
    EXPECT_EQ(Keys(*data->FTCCodes(), kUniversal), (std::vector<std::string>{"6-5100"}));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(StatementRecordsTest, EachCellListsItsCandidates) {
    // The withholding agreement's D5 line, read in the GST layout, holds purchases of -400.
    EXPECT_EQ(Announced(data->events.ListGSTTaxCode, "G1", kUniversal),
              (std::vector<std::string>{"1 CAP10", "2 CAP10(P)", "4 GST10", "7 EXP0", "10 FRE0",
                                        "13 WEG12.9", "16 WET29", "22 VW20", "23 VW20(P)"}));
    EXPECT_EQ(Announced(data->events.ListGSTTaxCode, "1C", kUniversal),
              (std::vector<std::string>{"16 WET29"}));
    // Position 4, PAYG withholding, is no candidate for W1. The gap in the numbers shows that they
    // are places in the list and not a count of the candidates.
    EXPECT_EQ(
        Announced(data->events.ListPayroll, "W1", kUniversal),
        (std::vector<std::string>{"1 Bonus", "2 Wages", "3 Salary sacrifice", "5 Superannuation"}));
    EXPECT_EQ(Announced(data->events.ListWithholdingsTaxCode, "W3", kUniversal),
              (std::vector<std::string>{"3 ABN46.5"}));
    EXPECT_EQ(Announced(data->events.ListAccount, "T1", kUniversal),
              (std::vector<std::string>{"3 4-1000", "4 4-1000", "6 8-2000"}));
    EXPECT_EQ(Announced(data->events.ListFTCCode, "7D", kUniversal),
              (std::vector<std::string>{"1 6-5100"}));
}

TEST_F(StatementRecordsTest, TheRecordsAnswerTheirAmounts) {
    const auto& gst = *data->GSTTaxCodes();
    EXPECT_DOUBLE_EQ(gst.Item("CAP10(P)")->Value("G1"), 4400);
    EXPECT_DOUBLE_EQ(gst.Item("GST10")->Value("G10"), 11000);
    EXPECT_DOUBLE_EQ(gst.Item("FRE0")->Value("G2"), 5000);
    EXPECT_DOUBLE_EQ(gst.Item("WET29")->Value("1C"), 290);
    EXPECT_EQ(gst.Item("GST10")->Amount("G1"), Currency::FromDouble(22000));

    const auto& payrolls = *data->Payrolls();
    EXPECT_EQ(payrolls.Item("Wages")->Amount("W1"), Currency::FromDouble(56000));
    // A deduction counts against W1, so its amount comes back negative.
    EXPECT_EQ(payrolls.Item("Salary sacrifice")->Amount("W1"), Currency::FromDouble(-1500));
    EXPECT_EQ(payrolls.Item("PAYG withholding")->TaxAmount("W2"), Currency::FromDouble(12500));

    EXPECT_DOUBLE_EQ(data->WithholdingTaxCodes()->Item("ABN46.5")->Value("W4"), 372);
    EXPECT_EQ(data->Accounts()->Find("8-2000"), 6);
    EXPECT_EQ(data->Accounts()->Item("1-1100")->Amount("T1"), Currency::FromDouble(15234.56));
    // One term for each of the six accounts, both 4-1000 records included, which makes 46114.11.
    // The comparison allows for the rounding that the order of adding brings.
    EXPECT_DOUBLE_EQ(data->Accounts()->Sum(), 15234.56 - 22000 - 120.45 + 56000 - 2000 - 1000);
    EXPECT_TRUE(ui().boxes.empty());
}
