// The whole-statement check run over statements of several form types.
#include <gtest/gtest.h>

#include "data/cells/CValues.h"
#include "data/cells/SettingFlags.h"
#include "data/model/Internal.h"
#include "tests/data/checks/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using checktest::CheckedList;
using checktest::FakeStatement;
using checktest::Findings;

namespace {

// The cells of each section; the summary cells belong to none and are on every form.
const std::map<std::string, std::vector<std::string>> kSectionCells = {
    {"H2", {"G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",
            "G10", "G11", "G12", "G13", "G14", "G15", "G16", "G17", "G18",
            "G19", "G20", "G21", "G22", "G23", "G24", "1A",  "1B",  "1H"}},
    {"H3", {"W1", "W2", "W3", "W4", "W5", "4"}},
    {"H4", {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T11", "5A", "5B"}},
    {"H7", {"F1", "F2", "F3", "F4", "6A", "6B", "1C", "1D", "1E", "1F"}},
};
// Carry marks these used whichever sections it is given, so their checks apply on each form tested
// here.
const std::vector<std::string> kSummaryCells = {"2A", "2B", "7", "7A", "7C", "7D", "8A", "8B", "9"};

// A statement of form `style` carrying `sections`, with every cell of them used and showing
// a value, the reason cells holding a code and the key cells linked: nothing to find.
void Carry(FakeStatement& s, enumStyle30 style, std::initializer_list<const char*> sections) {
    s.style = style;
    // The fake counts a section as used unless it is listed here, so all four are listed first and
    // the carried ones taken out again.
    s.unusedSections = {"H2", "H3", "H4", "H7"};
    for (const char* section : sections) {
        s.unusedSections.erase(section);
        for (const auto& cell : kSectionCells.at(section)) s.Use({{cell.c_str(), "10"}});
    }
    for (const auto& cell : kSummaryCells) s.Use({{cell.c_str(), "10"}});
    // Must come after the loops, which put "10" in the reason cells of carried sections. A reason
    // cell of a section not carried gets a value too but is not marked used.
    for (const char* reason : {"G24", "T4", "F4"}) s.values[reason] = "22";
    // Comes last because it goes by usedCells. A test then breaks a single link by erasing its
    // entry.
    for (const auto& cell : s.usedCells) s.links[cell] = 1;
}

}  // namespace

// Works like the fixture for single cells, but the tests here run errors.LogError, which checks
// the whole statement and answers whether the list holds findings.
class LogErrorTest : public testsupport::UiTest {
protected:
    CheckedList list;
    CErrors& errors = list.errors;
    FakeStatement& s = *list.statement;
};

// The baseline for the tests that start from Carry: with all four sections on form C it leaves
// nothing to report, so what they find comes from what they change.
TEST_F(LogErrorTest, ACleanStatementHasNothingToFind) {
    Carry(s, enS30_C, {"H2", "H3", "H4", "H7"});
    EXPECT_FALSE(errors.LogError());
    EXPECT_EQ(errors.Count(), 0);
}

// Breaks one thing for each check and compares the complete list, so the expected order is the
// order of the run and not that of the assignments below.
TEST_F(LogErrorTest, EveryCheckRunsInItsFixedOrder) {
    Carry(s, enS30_A, {"H2", "H3", "H4"});
    // One above the fake's limit of 999999999.
    s.values["G2"] = "1000000000";  // size
    s.values["W2"] = "-4";          // sign
    s.values["T7"] = "0";           // blank
    s.links.erase("5A");            // link
    // With the credits claimed, the unlinked 7D is reported as account codes not set up (type 46)
    // and not as an ordinary link finding (type 2).
    s.ftc = true;                   // fuel tax credits
    s.links.erase("7D");
    // T6, T8 and T9 still hold "10" from Carry, so a variation is present and needs a code.
    s.values["T4"] = " ";  // reason
    // One zero gives two findings: T2 is blank (type 40) and the instalment rate is missing (type
    // 4).
    s.values["T2"] = "0";  // instalment rate, blank T2
    // Four cells without links give a single finding, which names section H3 and no cell.
    for (const char* cell : {"W1", "W2", "W3", "W4"}) s.links.erase(cell);     // H3 setup
    // The fake's minutes are already 0, so no time at all is left.
    s.hours = 0;                                                               // time
    s.abn = "";                                                                // ABN
    s.branch = "12345";                                                        // branch
    s.phone = "";                                                              // phone
    s.contact = "";                                                            // contact
    // G24 keeps its code "22", and a reason code without the estimate in G22 is what gets
    // reported.
    s.values["G22"] = "0";                                                     // missing
    // Not empty, so it is reported as invalid and not as blank.
    s.din = "1";                                                               // DIN
    // Settings are flagged on the error list itself, not on the statement; the finding has neither
    // cell nor section.
    Internal::ModifiedFlag(errors, FlagIndex(SettingFlag::FTCClaimed), true);  // settings

    EXPECT_TRUE(errors.LogError());

    EXPECT_EQ(Findings(errors),
              (std::vector<std::string>{
                  "G2|0||Value is greater than  $999,999,999",
                  "W2|1||Value is negative",
                  "T2|40||Commissioner's rate is missing.",
                  "T7|40||ATO instalment amount is missing.",
                  "5A|2||Linked account not selected",
                  "7D|46||Account codes not setup for Fuel tax credit.",
                  "T4|3||Reason code for variation is missing",
                  "T2|4||Instalment Rate is missing",
                  "|6|H3|Tax codes / wages not setup within PAYG tax withheld.",
                  "Time|9||The time taken to complete the form has not been entered.",
                  "ABN|11||ABN field is blank",
                  "Branch|13||The ABN Branch is invalid.",
                  "Phone|17||The Contact phone number field is blank.",
                  "Contact|18||The Contact person who completed the form field is blank.",
                  "G22|14||Estimated net GST for the year is missing.",
                  "DIN|10||The Document Identification Number is invalid.",
                  "|45||The Fuel Tax Credits selection has been modified.",
              }));
}

TEST_F(LogErrorTest, SizeAndSignChecksCoverTheirCellsInOrder) {
    // Gives every cell the same value, runs the whole check and keeps the cells of one finding
    // type. The filter is needed because the same values set off other checks too, and the list is
    // cleared so that the second call does not see findings of the first.
    auto cellsFound = [&](const std::string& value, ERROR_TYPE type) {
        errors.Clear();
        for (const auto& cell : CValues::CellNames()) s.Use({{cell.c_str(), value.c_str()}});
        errors.LogError();
        std::vector<std::string> cells;
        // Items are numbered from 1 to Count inclusive.
        for (std::int32_t i = 1; i <= errors.Count(); ++i)
            if (errors.Item(i)->ErrorType() == type) cells.push_back(errors.Item(i)->cell());
        return cells;
    };
    // Every cell but the reason codes and 7Z.
    EXPECT_EQ(cellsFound("1,000,000,000", ET_TRUNCATE),
              (std::vector<std::string>{
                  "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10", "G11",
                  "G12", "G13", "G14", "G15", "G16", "G17", "G18", "G19", "G20", "G21", "G22",
                  "G23", "W1",  "W2",  "W3",  "W4",  "W5",  "T1",  "T2",  "T3",  "T5",  "T6",
                  "T7",  "T8",  "T9",  "T11", "F1",  "F2",  "F3",  "1A",  "1B",  "1C",  "1D",
                  "1E",  "1F",  "1H",  "2A",  "2B",  "4",   "5A",  "5B",  "6A",  "6B",  "7",
                  "7A",  "7C",  "7D",  "8A",  "8B",  "9"}));
    // Not the rates, the instalment amounts, the FBT cells or the net amount.
    EXPECT_EQ(cellsFound("-1", ET_NEGATIVE),
              (std::vector<std::string>{
                  "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10",
                  "G11", "G12", "G13", "G14", "G15", "G16", "G17", "G18", "G19", "G20",
                  "G21", "G22", "G23", "W1",  "W2",  "W3",  "W4",  "W5",  "T1",  "T11",
                  "1A",  "1B",  "1C",  "1D",  "1E",  "1F",  "1H",  "2A",  "2B",  "4",
                  "5A",  "5B",  "6A",  "6B",  "7",   "7A",  "7C",  "7D",  "8A",  "8B"}));
}

// Text that is not a number must not end the run. G1 and 9 each get one finding under the size
// type, with a message of its own, and the setting finding at the end shows that the later checks
// still ran.
TEST_F(LogErrorTest, BadInputIsAFindingAndTheRunGoesOn) {
    Carry(s, enS30_A, {"H2", "H3", "H4"});
    s.values["G1"] = "twelve";
    s.values["9"] = "n/a";
    s.abn = "ABC DEF GHI JK";
    s.din = "12A 456 789";
    // The last check of the run.
    Internal::ModifiedFlag(errors, FlagIndex(SettingFlag::GSTFrequency), true);

    EXPECT_TRUE(errors.LogError());

    EXPECT_EQ(Findings(errors), (std::vector<std::string>{
                                    "G1|0||Value is not a number.",
                                    "9|0||Value is not a number.",
                                    "ABN|11||The ABN is invalid.",
                                    "DIN|10||The Document Identification Number is invalid.",
                                    "|19||The GST reporting frequency has been modified.",
                                }));
}

// Findings are not piled up from run to run: the second run removes the two whose causes are gone,
// and LogError then answers false.
TEST_F(LogErrorTest, RunAgainItFollowsTheStatement) {
    Carry(s, enS30_A, {"H2", "H3", "H4"});
    s.values["G2"] = "-1";
    s.phone = "";
    errors.LogError();
    ASSERT_EQ(errors.Count(), 2);

    s.values["G2"] = "1";
    s.phone = "9999 9999";
    EXPECT_FALSE(errors.LogError());
}

TEST_F(LogErrorTest, AnswersTrueForFindingsNoCheckOfTheRunTouches) {
    Carry(s, enS30_A, {"H2", "H3", "H4"});
    s.values["T5"] = "-5";  // the run does not check the sign of T5
    // Puts the finding in the list the way a change to T5 would. LogError neither clears the list
    // first nor visits this finding, so it stays and the answer is true.
    checktest::Check(errors, ET_NEGATIVE, "T5");
    EXPECT_TRUE(errors.LogError());
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"T5|1||Value is negative"});
}

TEST_F(LogErrorTest, FormBInstalmentsWithATaxFileNumber) {
    Carry(s, enS30_B, {"H4"});
    s.formType = enFTIAS;
    s.tfn = true;
    // Nine digits that do not pass as a tax file number. Because tfn is set, the finding leads to
    // the field TFN and not ABN.
    s.abn = "123 456 789";
    s.branch = "0001";  // a TFN has no branch to check
    s.instalmentOption = 2;
    s.links.erase("T1");
    // T4 still holds "22" from Carry, so the zero in T3 is a missing rate.
    s.values["T3"] = "0";  // a reason code without a varied rate

    EXPECT_TRUE(errors.LogError());

    EXPECT_EQ(Findings(errors), (std::vector<std::string>{
                                    "|7|H4|Account codes not setup for PAYG instalment income.",
                                    "TFN|11||The ABN or TFN is invalid.",
                                    "T3|14||The new varied rate is missing.",
                                }));
}

// An empty contact is a finding on form A but none here. The zero F2 and F3 are both reported
// because F4 holds a code, each with its own message under type 14.
TEST_F(LogErrorTest, FormGAsksForNoContact) {
    Carry(s, enS30_G, {"H2", "H3", "H4", "H7"});
    s.contact = "";
    s.values["F2"] = "0";
    s.values["F3"] = "0";

    EXPECT_TRUE(errors.LogError());

    EXPECT_EQ(Findings(errors), (std::vector<std::string>{
                                    "F2|14||Estimated FBT for the year is missing.",
                                    "F3|14||Varied amount for the quarter is missing.",
                                }));
}

TEST_F(LogErrorTest, FormNAnnualInstalments) {
    Carry(s, enS30_N, {"H4"});
    // Changes the wording for a blank T2: the annual statement says "ATO instalment rate is
    // missing." where form A above says "Commissioner's rate is missing."
    s.annual = true;
    s.formType = enFTIAS;
    s.abn = "51 824 753 556";  // eleven digits: an ABN on an IAS form
    s.values["T2"] = "0";

    EXPECT_TRUE(errors.LogError());

    EXPECT_EQ(Findings(errors), (std::vector<std::string>{
                                    "T2|40||ATO instalment rate is missing.",
                                    "T2|4||Instalment Rate is missing",
                                }));
}

TEST_F(LogErrorTest, FormPAnnualGSTInstalment) {
    Carry(s, enS30_P, {"H2"});
    s.annual = true;
    s.gstOption = 3;
    // The eight unlinked cells together give one finding for section H2, while 1H, unlinked below,
    // gets a link finding of its own that comes first.
    for (const char* cell : {"G1", "G2", "G3", "G4", "G10", "G11", "G13", "G14"})
        s.links.erase(cell);
    s.values["1H"] = "500";
    s.links.erase("1H");

    EXPECT_TRUE(errors.LogError());

    EXPECT_EQ(Findings(errors),
              (std::vector<std::string>{"1H|2||Linked account not selected",
                                        "|5|H2|Tax codes not setup within the GST worksheet."}));
}
