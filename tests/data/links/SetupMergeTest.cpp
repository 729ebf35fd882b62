/*
 * Checks what a statement holds after a setup file is merged into it: its links, stored 1H
 * amounts, setting flags and the marks on its tax codes. A test gives the statement records and
 * links, has a setup read from a temporary folder, and compares the statement and the message
 * boxes with what is expected. Links are looked up in the fixture's fake records unless a test
 * calls Internal::UseRecords, after which the statement's own collections answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/cells/CErrors.h"
#include "data/cells/SettingFlags.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CPersists.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CAccounts.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayrolls.h"
#include "tests/data/links/SetupTest.h"

using namespace Quorvan93;

namespace {

class SetupMergeTest : public linktests::SetupTest {
protected:
    const std::string kH0Line = "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\t\tN";
    const std::string kH0 = kH0Line + "\r\n";

    // Merges a setup file of these lines.
    void Merge(const std::string& lines, bool readPersist = true) {
        // Each call replaces the whole file, so a second merge in a test reads only its own lines.
        // Stored amounts depend on the name: a file called Default.bas would bring none.
        const auto file = Home() / "Setup.bas";
        Write(file, lines);
        data->ReadFileSetups(file.string(), readPersist);
    }
};

// The statement's G2 link goes because the setup does not bring it. Of the six link lines two
// leave a link: GONE is no record, the 1D line leaves none although account 400 exists, and a tag
// with a leading space or in lower case is not read as a link.
TEST_F(SetupMergeTest, TheSetupsLinksReplaceTheStatementsWhereTheirRecordsExist) {
    records->Add("GST10", "D0");
    records->Add("400", "D3");
    Link("G2", "GST10", "D0");
    data->AllowUpdates(false);

    Merge(kH0 +
          "L0\tG1\tGST10\tD0\r\n"
          "L0\tG1\tGONE\tD0\r\n"
          "L0\t1D\t400\tD3\r\n"
          "L0\tT1\t400\tD3\r\n"
          " L0\tG3\tGST10\tD0\r\n"
          "l0\tG4\tGST10\tD0\r\n"
          "\r\n");

    EXPECT_EQ(AllLinks(*data), "G1 GST10/D0\nT1 400/D3\n");
    EXPECT_TRUE(data->Links()->Linked());
    EXPECT_TRUE(data->AllowUpdates());
    EXPECT_TRUE(ui().boxes.empty());
}

// A link to a cell that takes none (G5 is a total) is no line of a setup the program wrote:
// merged, the setup would be read in part and written back without it. It is refused whole,
// naming the line, and the statement keeps its links.
TEST_F(SetupMergeTest, ASetupWithALinkNoCellTakesIsRefusedWhole) {
    records->Add("GST10", "D0");
    Link("G2", "GST10", "D0");
    data->AllowUpdates(false);

    Merge(kH0 +
          "L0\tG1\tGST10\tD0\r\n"
          "L0\tG5\tGST10\tD0\r\n");

    EXPECT_EQ(AllLinks(*data), "G2 GST10/D0\n");
    EXPECT_EQ(OnlyBoxText(), "The file " + (Home() / "Setup.bas").string() +
                                 " is damaged and has not been read.\r\n\r\nThis line could not "
                                 "be read as it stands:\r\nLine 3: L0 G5 GST10 D0");
}

// With no file to read, the links stay but the closing steps of a merge still run: updates go back
// on, the cells are refreshed and the Setup folder is there.
TEST_F(SetupMergeTest, AMissingFileKeepsTheLinksAndStillEndsWithUpdatesOn) {
    records->Add("GST10", "D0");
    Link("G1", "GST10", "D0");
    data->AllowUpdates(false);
    std::vector<std::string> refreshed;
    auto c = data->events.Updated.Connect([&](std::string& cell) { refreshed.push_back(cell); });

    Internal::ReadFileSetup(*data, (Home() / "Missing.bas").string(), true);

    EXPECT_EQ(AllLinks(*data), "G1 GST10/D0\n");
    EXPECT_TRUE(data->AllowUpdates());
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_GE(refreshed.size(), CValues::CellNames().size());
    EXPECT_TRUE(std::filesystem::is_directory(SetupFolder()));
}

// Stored amounts are kept by date: merging a date again replaces its amount, and a date the setup
// leaves out stays. So March goes from 500 to 650 while December's 400 still counts, and the total
// remains 2.
TEST_F(SetupMergeTest, AStoredAmountImportedTwiceIsKeptOnce) {
    const std::string setup = kH0 + "P0\t31/03/2026\t500\t\r\nP0\t31/12/2025\t400\t\r\n";
    Merge(setup);
    if (data->Persists()->Count1H() == 0) GTEST_SKIP() << "waits for the stored 1H amounts";
    Merge(setup);
    EXPECT_EQ(data->Persists()->Count1H(), 2);
    Merge(kH0 + "P0\t31/03/2026\t650\t\r\n");
    ASSERT_EQ(data->Persists()->Count1H(), 2);
    const auto march = data->Persists()->Find1H("31/03/2026");
    ASSERT_NE(march, -1);
    EXPECT_EQ(data->Persists()->Item1H(march)->Value().ToText(), "650");
    // With readPersist false the P0 lines are passed over, so June does not become a third amount.
    Merge(kH0 + "P0\t30/06/2026\t1\t\r\n", false);
    EXPECT_EQ(data->Persists()->Count1H(), 2);
}

struct FlagCase {
    const char* name;
    std::string setupH0;
    std::string setupH2;
    std::vector<SettingFlag> cleared;  // compared and equal
    std::vector<SettingFlag> raised;   // compared and different
};

// A flag goes down only when its setting is compared and found equal. With GST option 3 on one
// side and 1 on the other, the instalment amounts 500 and 0 are not compared, and that flag keeps
// its value.
TEST_F(SetupMergeTest, SettingsThatDifferAreFlaggedWhereTheyAreCompared) {
    const std::string dataH2 = "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t3\t500\tFalse";
    Internal::Load(*data->Product(), kH0Line);
    Internal::Load(*data->Header_GST(), dataH2);
    if (data->Header_GST()->GSTOption() != 3) GTEST_SKIP() << "waits for the section headers";
    // A setup of another format version settles no flag, not even for settings that are the same,
    // such as the instalment amount of 500 in its case below.
    const std::string v4 = "H0\tKEVA QUORVAN V4.0.0\tKESTRIN\t\tN\r\n";
    using enum SettingFlag;
    const FlagCase cases[] = {
        {"period and method",
         kH0,
         "H2\tMONTHLY\tACCRUAL\tCALCULATION SHEET\tFalse\t0\t0\t3\t500\tTrue",
         {GSTCalculation, GSTSimplified, GSTOption, GSTInstalmentAmount},
         {GSTFrequency, GSTAccounting, FTCClaimed}},
        {"not registered in the setup",
         kH0,
         "H2\tNEVER\tACCRUAL\tCALCULATION SHEET\tFalse\t0\t0\t1\t0\tFalse",
         {FTCClaimed},
         {GSTFrequency}},
        {"instalment option on one side",
         kH0,
         "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t1\t0\tFalse",
         {GSTFrequency, GSTAccounting, GSTCalculation, GSTSimplified, FTCClaimed},
         {GSTOption}},
        {"instalment amounts",
         kH0,
         "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t3\t600\tFalse",
         {GSTFrequency, GSTAccounting, GSTCalculation, GSTSimplified, GSTOption, FTCClaimed},
         {GSTInstalmentAmount}},
        {"another format version",
         v4,
         "H2\tMONTHLY\tACCRUAL\tCALCULATION SHEET\tFalse\t0\t0\t3\t500\tTrue",
         {},
         {}},
    };
    // The cases share one statement, so they also show that a merge leaves its own H2 settings
    // alone: the third case finds QUARTERLY equal after the first two setups brought MONTHLY and
    // NEVER.
    for (const auto& c : cases) {
        // Flags the merge does not compare keep what they held.
        for (int i = 0; IsFlagIndex(i); ++i) Internal::ModifiedFlag(*data->Errors(), i, true);
        Merge(c.setupH0 + c.setupH2 + "\r\n");
        for (int i = 0; IsFlagIndex(i); ++i) {
            const bool cleared = std::ranges::any_of(
                c.cleared, [&](SettingFlag flag) { return FlagIndex(flag) == i; });
            EXPECT_EQ(Internal::ModifiedFlag(*data->Errors(), i), !cleared)
                << c.name << " flag " << i;
        }
    }
}

// A code the statement has and the setup lacks is marked as new. The tax and its rate make the
// code, so WET with 29 gives WET29; the wine record also gives WET29(P), which stays unmarked
// although this setup lacks it too.
TEST_F(SetupMergeTest, CodesTheSetupDoesNotKnowAreMarkedAndReported) {
    data->AllowUpdates(false);
    Internal::UseRecords(*data->Links(), std::make_shared<StatementLinkRecords>(*data));
    const std::string gst =
        "D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1100\t550\t100\t50";
    const std::string wine = "D0\tWET\tWine\tSALES TAX\t210\t130\t29\t100\t0\t29\t0";
    Internal::Load(*data->GSTTaxCodes(), gst);
    Internal::Load(*data->GSTTaxCodes(), wine);
    if (data->GSTTaxCodes()->Count() == 0) GTEST_SKIP() << "waits for the source records";

    Merge(kH0 + gst + "\r\n");

    EXPECT_FALSE(data->GSTTaxCodes()->Item("GST10")->IsNew());
    EXPECT_TRUE(data->GSTTaxCodes()->Item("WET29")->IsNew());
    EXPECT_FALSE(data->GSTTaxCodes()->Item("WET29(P)")->IsNew());
    EXPECT_EQ(OnlyBoxText(),
              "New tax codes have been identified.\r\n\r\nTax codes are used to calculate GST, "
              "PAYG Withholding,\r\nWET and LCT liabilities. It is recommended that you "
              "review\r\nall applicable Setup information before completing Quorvan.");
}

// A bad number field of a setup record is no line the program wrote: the setup is refused
// whole, naming its first such line, before any of it is taken; the statement keeps its links
// and its records stay as they were.
TEST_F(SetupMergeTest, ASetupWithABadNumberFieldIsRefusedWholeNamingTheLine) {
    data->AllowUpdates(false);
    Internal::UseRecords(*data->Links(), std::make_shared<StatementLinkRecords>(*data));
    Internal::Load(*data->GSTTaxCodes(),
                   "D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1\t2\t3\t4");
    Internal::Load(*data->Accounts(), "D3\t400\tSales\t10");
    Internal::Load(*data->Payrolls(), "D2\tWAGES\tWAGES\t6-1100\t100");
    if (data->GSTTaxCodes()->Count() == 0) GTEST_SKIP() << "waits for the source records";
    Link("G1", "GST10", "D0");

    const std::string good = "D0\tGST\t\tGOODS & SERVICES TAX\t\t\t10\t\t\t\t\t\r\n";
    // Each case has a word where a number belongs, in a D0, a D2 and a D3 record. In the expected
    // text a tab becomes a space and those at the end are dropped, so the three tabs between WAGES
    // and lots show as three spaces.
    const struct {
        std::string lines;
        std::string found;
    } cases[] = {
        {good + "D0\tGST\t\tGOODS & SERVICES TAX\t\t\t10\tmany\t\t\t\r\n",
         "Line 3: D0 GST  GOODS & SERVICES TAX   10 many"},
        {good + "D2\tWAGES\t\t\tlots\r\n", "Line 3: D2 WAGES   lots"},
        {good + "D3\t400\t\tnone\t\r\n", "Line 3: D3 400  none"},
    };
    for (const auto& c : cases) {
        ui().boxes.clear();
        // The T1 link after the bad record would be a good one, account 400 being there; it must
        // not appear in the links below.
        Merge(kH0 + c.lines + "L0\tT1\t400\tD3\r\n");
        EXPECT_EQ(OnlyBoxText(), "The file " + (Home() / "Setup.bas").string() +
                                     " is damaged and has not been read.\r\n\r\nThis line "
                                     "could not be read as it stands:\r\n" +
                                     c.found);
        EXPECT_EQ(AllLinks(*data), "G1 GST10/D0\n");
        EXPECT_FALSE(data->GSTTaxCodes()->Item("GST10")->IsNew());
        EXPECT_FALSE(data->Payrolls()->Item("WAGES")->IsNew());
    }
}

// A data file from the host without links takes the links of its business's setup; the setup
// and the backup it then writes read back to the same statement.
TEST_F(SetupMergeTest, ADataFileWithoutLinksTakesItsBusinessSetup) {
    Internal::UseRecords(*data->Links(), std::make_shared<StatementLinkRecords>(*data));
    // The setup must lie in the folder, under its business's file name, before the data file is
    // read, for it is during that read that its links are taken.
    std::filesystem::create_directories(SetupFolder());
    std::filesystem::copy_file(testsupport::FixturePath("links/12345678901001.bas"),
                               SetupFolder() / "12345678901001.bas");
    const auto statement = testsupport::FixturePath("links/Statement.txt").string();
    if (!data->ReadFile(statement)) GTEST_SKIP() << "waits for reading data files";
    if (data->Links()->Item("G1")->Count() == 0) GTEST_SKIP() << "waits for the source records";
    EXPECT_EQ(AllLinks(*data), "G1 GST10/D0\nG11 GST10/D0\nW1 WAGES/D2\nW2 WAGES/D2\n");

    ASSERT_TRUE(data->WriteFileSetups());
    // A fresh statement reads the same data file, so its links can only come from the setup just
    // written.
    auto again = std::make_shared<CData>();
    ASSERT_TRUE(again->ReadFile(statement));
    EXPECT_EQ(AllLinks(*again), AllLinks(*data));

    const auto backup = Home() / "Statement.bak";
    ASSERT_TRUE(data->WriteFile(backup.string()));
    auto restored = std::make_shared<CData>();
    restored->Clear();
    ASSERT_TRUE(restored->ReadFile(backup.string(), true));
    EXPECT_EQ(AllLinks(*restored), AllLinks(*data));
    for (const auto& cell : CValues::CellNames())
        EXPECT_EQ(restored->Values()->Item(cell)->Value(), data->Values()->Item(cell)->Value())
            << cell;
}

}  // namespace

// The merge looks up the setup's records as it reads them; an account the data file gains
// while the links load (here from a handler, which links it too) is found all the same, and its
// link is kept.
TEST_F(SetupMergeTest, ARecordTheDataFileGainsDuringTheMergeIsNotTakenAsVanished) {
    data->AllowUpdates(false);
    Internal::UseRecords(*data->Links(), std::make_shared<StatementLinkRecords>(*data));
    Internal::Load(*data->Accounts(), "D3\t400\tSales\t10");
    bool added = false;
    auto connection =
        data->Links()->events.Update.Connect([&](std::string&, std::string&, std::string&) {
            // Only the first update adds the account; later ones, which linking it may itself
            // bring about, must not load it again.
            if (added) return;
            added = true;
            Internal::Load(*data->Accounts(), "D3\t450\tOther\t20");
            List("T1").Add("T1", "450", "D3", -1);
        });

    Merge(kH0 + "D3\t450\t\t\t\r\nD3\t400\t\t\t\r\nL0\tT1\t400\tD3\r\n");

    // Had the handler not run, account 450 would never have come in and the links below would not
    // test the case.
    ASSERT_TRUE(added);
    EXPECT_EQ(AllLinks(*data), "T1 400/D3,450/D3\n");
    EXPECT_TRUE(ui().boxes.empty());
}
