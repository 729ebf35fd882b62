// The checks that run after one cell changed.
#include <gtest/gtest.h>

#include "data/cells/CValues.h"
#include "data/model/Internal.h"
#include "tests/data/checks/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using checktest::CheckedList;
using checktest::FakeStatement;
using checktest::Findings;

// Each test gets a new list bound to its own fake statement. A test sets plain fields through s,
// runs Internal::CheckCell for one cell and reads what is left in errors; changing a field of s
// rechecks nothing by itself.
class CellChecksTest : public testsupport::UiTest {
protected:
    // Must be declared before errors and s, which are bound to parts of it. The error list owns
    // the statement, so s is valid only as long as list is.
    CheckedList list;
    CErrors& errors = list.errors;
    FakeStatement& s = *list.statement;
};

// Which checks a change runs, and in which order: over a statement where every check passes,
// a list holding every finding a cell check can make loses exactly the findings of the checks
// that ran, one RemoveError each, in the order they ran.
TEST_F(CellChecksTest, EachCellRunsItsOwnChecksInOrder) {
    const std::vector<ERROR_TYPE> kinds = {ET_TRUNCATE, ET_NEGATIVE, ET_VALUE_BLANK,
                                           ET_LINK,     ET_REASON,   ET_MISSING};
    for (const auto& cell : CValues::CellNames()) {
        s.Use({{cell.c_str(), "10"}});
        s.links[cell] = 1;
    }
    // Has to follow the loop above, which gave these three reason cells "10" like the rest.
    for (const char* reason : {"G24", "T4", "F4"}) s.values[reason] = "22";

    // A check that passes removes its finding, so each removal shows a check that ran. The handler
    // is connected only after the list is filled, so it records nothing but the work of CheckCell.
    // An entry is the cell and the number of the ERROR_TYPE: T5/40 is the ET_VALUE_BLANK finding
    // of T5.
    auto checksOf = [&](const std::string& changed) {
        errors.Clear();
        for (const auto& cell : CValues::CellNames())
            for (ERROR_TYPE kind : kinds) errors.Add(cell, "x", kind, "");
        // The rate finding is expected at T2 alone, so it is added once and not for each cell.
        errors.Add("T2", "x", ET_T_RATES, "");
        std::vector<std::string> ran;
        auto c = errors.events.RemoveError.Connect([&](std::shared_ptr<CError>& e) {
            ran.push_back(e->cell() + "/" + std::to_string(e->ErrorType()));
        });
        Internal::CheckCell(errors, changed);
        return ran;
    };
    using Ran = std::vector<std::string>;
    auto sizeAndSign = [](const std::string& cell) { return Ran{cell + "/0", cell + "/1"}; };
    auto with = [](Ran first, const Ran& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };

    // The rows a cell triggers, in the findings table's order.
    std::map<std::string, Ran> expected = {
        {"T2", {"T2/40", "T2/4"}},
        {"T3", {"T4/3", "T2/4", "T3/14"}},
        {"T4", {"T4/3", "T2/4", "T9/14", "T8/14", "T3/14", "T6/14"}},
        {"G24", {"G24/3", "G22/14", "G23/14"}},
        {"F4", {"F4/3", "F2/14", "F3/14"}},
        {"T5", with(sizeAndSign("T5"), {"T5/40"})},
        {"T6", with(sizeAndSign("T6"), {"T4/3", "T6/14"})},
        {"T7", with(sizeAndSign("T7"), {"T7/40"})},
        {"T1", with(sizeAndSign("T1"), {"T1/40", "T2/4"})},
        {"F1", with(sizeAndSign("F1"), {"F1/40"})},
        {"F2", with(sizeAndSign("F2"), {"F4/3", "F2/14", "F3/14"})},
        {"F3", with(sizeAndSign("F3"), {"F4/3", "F2/14", "F3/14"})},
        {"G21", with(sizeAndSign("G21"), {"G21/40"})},
        {"G22", with(sizeAndSign("G22"), {"G24/3", "G22/14", "G23/14"})},
        {"G23", with(sizeAndSign("G23"), {"G24/3", "G22/14", "G23/14"})},
        {"T8", with(sizeAndSign("T8"), {"T4/3", "T9/14", "T8/14"})},
        {"T9", with(sizeAndSign("T9"), {"T4/3", "T9/14", "T8/14"})},
        {"7Z", with(sizeAndSign("7Z"), {"7D/2"})},  // 7Z's link finding is at 7D
        {"9", {"9/0"}},
    };
    // Cells whose own link is checked after size and sign. 1H is not among them although the fake
    // calls it link only: here a change to it is expected to run size and sign alone.
    for (std::string cell : {"1F", "5A", "5B", "6A", "6B", "7", "7A", "7C"})
        expected[cell] = with(sizeAndSign(cell), {cell + "/2"});
    // A cell without an entry in the table is expected to run just size and sign. 7D is one: its
    // link finding must stay when 7D itself changes.
    for (const auto& cell : CValues::CellNames()) {
        auto found = expected.find(cell);
        EXPECT_EQ(checksOf(cell), found != expected.end() ? found->second : sizeAndSign(cell))
            << cell;
    }
}

TEST_F(CellChecksTest, TypingAVariedRateClearsItsMissingFinding) {
    // T4 holds a reason code while the varied rate T3 is zero, so the check of T4 reports at T3,
    // not at T4.
    s.Use({{"T4", "21"}, {"T3", "0"}});
    Internal::CheckCell(errors, "T4");
    EXPECT_EQ(list.Message("T3", ET_MISSING), "The new varied rate is missing.");

    s.values["T3"] = "7.5";
    Internal::CheckCell(errors, "T3");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(CellChecksTest, TheReasonCodeStaysMissingWhileAnyVariationRemains) {
    // T4 is a blank reason. T3 and T6 are not zero and each asks for a code; T8 and T9 are zero
    // and do not.
    s.Use({{"T4", " "}, {"T3", "7.5"}, {"T6", "300"}, {"T8", "0"}, {"T9", "0"}});
    errors.LogError();
    ASSERT_EQ(list.Message("T4", ET_REASON), "Reason code for variation is missing");

    s.values["T6"] = "0";  // T3 still holds a varied rate
    Internal::CheckCell(errors, "T6");
    EXPECT_EQ(list.Message("T4", ET_REASON), "Reason code for variation is missing");

    // The last amount still varied goes to zero, so the finding at T4 must be removed by a change
    // to T3.
    s.values["T3"] = "0";
    Internal::CheckCell(errors, "T3");
    EXPECT_EQ(list.Message("T4", ET_REASON), "");

    s.values["T9"] = "200";  // a varied amount for the quarter asks for a reason as well
    Internal::CheckCell(errors, "T9");
    EXPECT_EQ(list.Message("T4", ET_REASON), "Reason code for variation is missing");
}

TEST_F(CellChecksTest, RatesAndReasonCodesGetNoSizeOrSignFindings) {
    // T2 is negative and T3 is above the limit of 999999999, so either would be reported if
    // CheckCell ran those checks on them. The whole-statement run does check the size of both.
    s.Use({{"T2", "-5"}, {"T3", "2000000000"}, {"T4", "21"}, {"F4", "22"}, {"G24", "22"}});
    for (const char* cell : {"T2", "T3", "T4", "F4", "G24"}) Internal::CheckCell(errors, cell);
    EXPECT_EQ(errors.Find("T2", "", ET_NEGATIVE, ""), -1);
    EXPECT_EQ(errors.Find("T3", "", ET_TRUNCATE, ""), -1);
}

TEST_F(CellChecksTest, ANetAmountIsCheckedForSizeOnly) {
    // The size check has no lower limit: -2000000000 passes, while 2000000000 below exceeds
    // 999999999.
    s.Use({{"9", "-2000000000"}});
    Internal::CheckCell(errors, "9");
    EXPECT_EQ(errors.Count(), 0);
    s.values["9"] = "2000000000";
    Internal::CheckCell(errors, "9");
    EXPECT_EQ(Findings(errors),
              std::vector<std::string>{"9|0||Value is greater than  $999,999,999"});
}

TEST_F(CellChecksTest, TheLinkFindingOf7DComesFrom7Z) {
    // 7D holds an amount and has no link, yet checking 7D finds nothing; only the check of 7Z
    // reports it, under the name 7D.
    s.Use({{"7Z", "0"}, {"7D", "400"}});
    Internal::CheckCell(errors, "7D");
    EXPECT_EQ(errors.Count(), 0);
    Internal::CheckCell(errors, "7Z");
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"7D|2||Linked account not selected"});
}

TEST_F(CellChecksTest, ShowingTheZeroOfT1ClearsItsBlankFinding) {
    // The blank check goes by what the cell displays. A stored "0" displays as an empty text until
    // T1 is in zeroShown, so the same value is first missing and then accepted.
    s.Use({{"T1", "0"}});
    Internal::CheckCell(errors, "T1");
    EXPECT_EQ(list.Message("T1", ET_VALUE_BLANK), "PAYG instalment income is missing.");
    s.zeroShown.insert("T1");
    Internal::CheckCell(errors, "T1");
    EXPECT_EQ(errors.Count(), 0);
}

// The sign check takes what the size check read of the cell, unless the size finding's event
// let a handler change the cell meanwhile: then it reads the cell again.
TEST_F(CellChecksTest, TheSignCheckSeesAChangeMadeOnTheSizeFinding) {
    s.Use({{"G1", "2000000000"}});
    // Runs inside CheckCell, between the size check that adds the finding and the sign check that
    // follows. A sign check using the earlier 2000000000 would find nothing negative.
    auto c =
        errors.events.AddError.Connect([&](std::shared_ptr<CError>&) { s.values["G1"] = "-5"; });
    Internal::CheckCell(errors, "G1");
    // The size finding remains although G1 is now -5, because size is not checked a second time in
    // the same call.
    EXPECT_NE(errors.Find("G1", "", ET_TRUNCATE, ""), -1);
    EXPECT_NE(errors.Find("G1", "", ET_NEGATIVE, ""), -1);
}
