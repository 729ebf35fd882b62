// The formulas of the totals under both calculation methods and the GST and instalment options,
// and how their amounts are stored. Expected figures are worked out by hand.
#include "data/model/CellFormulas.h"

#include <gtest/gtest.h>

#include "tests/data/calc/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace calctest;

namespace {

// The text of the amount a computed figure is stored as.
std::string StoredText(double amount) {
    // The amount is cut before it becomes text, so the second call gets a figure that is already
    // whole and only adds the written form, such as 1122.27 becoming "1,122".
    return platform::CutToWholeDollarText(platform::CutToWholeDollarAmount(amount).ToDouble());
}

// What UpdateCell would store for the cell.
std::string Stored(const FakeStatement& s, const std::string& cell) {
    // The formula runs on a const statement, so nothing is written back and no recalculation
    // starts. A formula that reads a stored total sees the text the test put in values.
    return StoredText(CellFormulas::Amount(s, cell));
}

}  // namespace

// Supplies ui(), which records the error boxes a failing calculation would raise.
class CellFormulasTest : public testsupport::UiTest {};

// Cutting differs from rounding down below zero: -2.09 gives "-2", not "-3", and -0.5 gives "0"
// with no minus sign left over.
TEST(CellFormulas, AmountsAreStoredCutTowardZeroToWholeDollars) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {1122.27, "1,122"},
        {250, "250"},
        {-2.09, "-2"},
        {10000 * 2.3 / 100, "230"},  // 229.99999999999997 is 230 to 15 digits
        {-0.5, "0"},
        {12345.0 / 11, "1,122"},
        {5.55e-17, "0"},
        {9999999999, "9,999,999,999"},
        {-29999999997, "-29,999,999,997"},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredText(c.amount), c.text) << c.amount;
}

TEST_F(CellFormulasTest, TheWorksheetAddsUpToTheGSTOnSalesAndPurchases) {
    // Enter stores with updates on, so each entry recomputes the totals below it. Only the figures
    // left after the last entry are checked.
    FakeStatement s;
    // G5 is 1,000, so G6 and G8 are 11,000 - 1,000 = 10,000, and G9 is 10,000 / 11 = 909.09,
    // stored as 909.
    s.Enter({{"G1", "11,000"}, {"G2", "1,000"}, {"G3", "0"}, {"G4", "0"}, {"G7", "0"}});
    // G12 is 5,500 + 6,000 = 11,500, less the 1,100 at G16 leaves 10,400, and 10,400 / 11 = 945.45
    // is stored as 945.
    s.Enter({{"G10", "5,500"}, {"G11", "6,000"}, {"G13", "1,100"}, {"G14", "0"}, {"G18", "0"}});
    const std::pair<const char*, const char*> expected[] = {
        {"G5", "1,000"},   {"G6", "10,000"},  {"G8", "10,000"}, {"G9", "909"},
        {"1A", "909"},     {"G12", "11,500"}, {"G16", "1,100"}, {"G17", "10,400"},
        {"G19", "10,400"}, {"G20", "945"},    {"1B", "945"},
    };
    for (const auto& [cell, text] : expected) EXPECT_EQ(s.values[cell], text) << cell;
    // A formula that fails shows a box and keeps its old total, so an empty list means that each
    // one ran through.
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CellFormulasTest, G9IsTheGSTContainedInG8) {
    struct Case {
        const char* g8;
        const char* g9;
    } cases[] = {{"12,345", "1,122"}, {"1", "0"}, {"0", "0"}, {"23", "2"}, {"-23", "-2"}};
    for (const auto& c : cases) {
        FakeStatement s;
        // Written straight into the map, bypassing StoreValue, so that G8 keeps this figure
        // instead of being worked out from G6 and G7.
        s.values["G8"] = c.g8;
        EXPECT_EQ(Stored(s, "G9"), c.g9) << c.g8;
    }
}

TEST_F(CellFormulasTest, TheDerivedMethodTakesTheGSTFromTheLinkedCodes) {
    FakeStatement s;
    s.method = enCMDerived;
    const char* inputs[] = {"G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",
                            "G10", "G11", "G12", "G13", "G14", "G15", "G16", "G17", "G18"};
    // The same non-zero amount everywhere makes a formula that still read the worksheet show up,
    // because its result would not match the figures below.
    for (const char* cell : inputs) s.values[cell] = "1,100";
    // Keyed by the cell whose linked codes are asked and the cell the tax is for.
    s.taxes[{"G1", "G9"}] = 2000.99;
    s.taxes[{"G10", "G20"}] = 100.75;
    s.taxes[{"G11", "G20"}] = 200.50;
    for (const char* worksheet : {"G5", "G6", "G8", "G16", "G17", "G19"})
        EXPECT_EQ(Stored(s, worksheet), "0") << worksheet;
    // G12 still adds G10 and G11 under this method: 1,100 + 1,100.
    EXPECT_EQ(Stored(s, "G12"), "2,200");
    EXPECT_EQ(Stored(s, "G9"), "2,000");
    // The stored G9 is 1,100 here, so 2,000 shows that 1A works the tax out from the codes and
    // does not read the stored total.
    EXPECT_EQ(Stored(s, "1A"), "2,000");
    // The cents are cut after adding: 100.75 + 200.50 = 301.25 gives 301, where cutting each part
    // first would give 300.
    EXPECT_EQ(Stored(s, "G20"), "301");
    EXPECT_EQ(Stored(s, "1B"), "301");
}

TEST_F(CellFormulasTest, GSTInstalmentsGive1AFromG23OrG21OnQuarterlyFormsOnly) {
    struct Case {
        enumStyle30 style;
        const char* g23;
        bool g23ZeroShown;
        const char* oneA;
        const char* oneB;
    } cases[] = {
        {enS30_A, "0", false, "1,800", "0"},  // G23 not filled in: G21
        {enS30_A, "0", true, "0", "0"},       // G23 of 0 shown as "0"
        {enS30_C, "2,500", false, "2,500", "0"},
        {enS30_P, "2,500", false, "1,000", "1,500"},  // annual returns follow the worksheet
        {enS30_Z, "0", false, "1,000", "1,500"},
    };
    for (const auto& c : cases) {
        FakeStatement s;
        s.style = c.style;
        s.gstOption = 3;
        // Worksheet figures that differ from the instalment: 11,000 / 11 = 1,000 for 1A, and
        // 16,500 / 11 = 1,500 for 1B.
        s.values["G8"] = "11,000";
        s.values["G19"] = "16,500";
        s.values["G21"] = "1,800";
        s.values["G23"] = c.g23;
        // The value "0" alone reads as not filled in; the show-zero flag makes it a varied amount
        // of nil.
        if (c.g23ZeroShown) s.zeroShown.insert("G23");
        EXPECT_EQ(Stored(s, "1A"), c.oneA) << c.style;
        EXPECT_EQ(Stored(s, "1B"), c.oneB) << c.style;
        // G20 keeps the worksheet's GST even where 1B is 0, so the option takes effect at 1B and
        // not before.
        EXPECT_EQ(Stored(s, "G20"), "1,500") << c.style;
    }
}

TEST_F(CellFormulasTest, T11AppliesTheInstalmentRateToTheIncome) {
    struct Case {
        int option;
        enumStyle30 style;
        const char* t3;
        bool t3ZeroShown;
        const char* t11;
    } cases[] = {
        {1, enS30_A, "3.1", false, "0"},   {2, enS30_A, "0", false, "250"},  // T3 not filled in: T2
        {2, enS30_A, "", false, "250"},    {2, enS30_A, "3.1", false, "310"},
        {2, enS30_A, "0", true, "0"},       // a varied rate of 0 shown as "0"
        {2, enS30_N, "3.1", false, "250"},  // form N has no varied rate
        {3, enS30_A, "3.1", false, "0"},
    };
    for (const auto& c : cases) {
        FakeStatement s;
        s.instalmentOption = c.option;
        s.style = c.style;
        // 10,000 at 2.5 percent is 250 and at 3.1 percent is 310, so the result tells which rate
        // was used.
        s.values["T1"] = "10,000";
        s.values["T2"] = "2.5";
        s.values["T3"] = c.t3;
        if (c.t3ZeroShown) s.zeroShown.insert("T3");
        EXPECT_EQ(Stored(s, "T11"), c.t11) << c.option << " " << c.style << " " << c.t3;
    }
}

TEST_F(CellFormulasTest, FiveAIsTheInstalmentOfTheOptionAndNeverNegative) {
    struct Case {
        int option = 0;
        enumStyle30 style{};
        const char* varied = nullptr;  // T9, or T6 on form N
        const char* fiveA = nullptr;
        bool zeroShown = false;  // the varied instalment's 0 was typed
    } cases[] = {
        {1, enS30_A, "0", "6,000"},    // T9 not filled in: T7
        {1, enS30_A, "0", "0", true},  // T9 filled in with 0 pays nothing
        {1, enS30_A, "4,000", "4,000"}, {1, enS30_A, "-50", "0"},
        {1, enS30_N, "0", "1,500"},  // T6 not filled in: T5
        {1, enS30_N, "0", "0", true},   {1, enS30_N, "900", "900"},
        {2, enS30_A, "4,000", "250"},   {3, enS30_A, "4,000", "0"},
    };
    for (const auto& c : cases) {
        FakeStatement s;
        s.instalmentOption = c.option;
        s.style = c.style;
        // T5 and T7 differ so that falling back to the wrong form's instalment would show.
        s.values["T5"] = "1,500";
        s.values["T7"] = "6,000";
        const char* varied = c.style == enS30_N ? "T6" : "T9";
        s.values[varied] = c.varied;
        if (c.zeroShown) s.zeroShown.insert(varied);
        // T1 and T2 stay "0", so the 250 expected under option 2 can only come from this stored
        // text.
        s.values["T11"] = "250";
        EXPECT_EQ(Stored(s, "5A"), c.fiveA)
            << c.option << " " << c.style << " " << c.varied << " " << c.zeroShown;
    }
}

TEST_F(CellFormulasTest, SixAIsTheVariedFBTInstalmentOrElseF1) {
    struct Case {
        const char* f3;
        bool zeroShown;
        const char* sixA;
    } cases[] = {{"0", true, "0"}, {"0", false, "700"}, {"300", false, "300"}, {"-10", false, "0"}};
    for (const auto& c : cases) {
        FakeStatement s;
        s.values["F1"] = "700";
        s.values["F3"] = c.f3;
        if (c.zeroShown) s.zeroShown.insert("F3");
        EXPECT_EQ(Stored(s, "6A"), c.sixA) << c.f3;
    }
}

// Summary totals read a total the form carries, or else the cells it would have added up.
TEST_F(CellFormulasTest, SummaryTotalsReadTheTotalsTheFormCarries) {
    struct Case {
        std::set<std::string> unused;
        const char* eightA;
        const char* eightB;
        const char* nine;
    } cases[] = {
        {{}, "1,860", "718", "1,142"},
        {{"2A", "4", "2B"}, "2,195", "328", "1,142"},  // 9 reads the stored 8A and 8B
        {{"8A", "8B"}, "1,860", "718", "1,119"},       // 9 without 7C and 7D
        {{"8A", "8B", "2A", "4", "2B"}, "2,195", "328", "1,844"},
    };
    for (const auto& c : cases) {
        FakeStatement s;
        s.unused = c.unused;
        const std::pair<const char*, const char*> cells[] = {
            {"2A", "1,000"}, {"1A", "900"},   {"1C", "200"}, {"1E", "300"}, {"4", "500"},
            {"W2", "400"},   {"W3", "30"},    {"W4", "5"},   {"5A", "200"}, {"6A", "100"},
            {"7", "10"},     {"7A", "20"},    {"7C", "30"},  {"2B", "700"}, {"1B", "100"},
            {"1D", "80"},    {"1F", "90"},    {"1H", "40"},  {"5B", "5"},   {"6B", "6"},
            {"7D", "7"},     {"8A", "1,860"}, {"8B", "718"}};
        // The stored 8A and 8B match the first case only, so in the second 9 stays at 1,860 - 718
        // = 1,142, although the recomputed sides would give 2,195 - 328 = 1,867.
        for (const auto& [cell, text] : cells) s.values[cell] = text;
        EXPECT_EQ(Stored(s, "8A"), c.eightA);
        EXPECT_EQ(Stored(s, "8B"), c.eightB);
        EXPECT_EQ(Stored(s, "9"), c.nine);
    }
}

TEST_F(CellFormulasTest, NineIsNegativeForARefund) {
    // Unlike 5A and 6A, the net amount is not held at zero: 1,200 - 3,500 stays negative.
    FakeStatement s;
    s.values["8A"] = "1,200";
    s.values["8B"] = "3,500";
    EXPECT_EQ(Stored(s, "9"), "-2,300");
}

TEST_F(CellFormulasTest, AmountsUpToTheLargestCellValueComputeExactly) {
    FakeStatement s;
    // Totals may exceed the largest single entry: G5 is three times 9,999,999,999, and G6 is G1
    // less that. G6 / 11 is exactly -1,818,181,818, so a lost digit could not hide in the cut.
    s.Enter({{"G1", "9,999,999,999"},
             {"G2", "9,999,999,999"},
             {"G3", "9,999,999,999"},
             {"G4", "9,999,999,999"},
             {"W2", "9,999,999,999"},
             {"W3", "9,999,999,999"},
             {"W4", "9,999,999,999"}});
    EXPECT_EQ(s.values["G5"], "29,999,999,997");
    EXPECT_EQ(s.values["G6"], "-19,999,999,998");
    EXPECT_EQ(s.values["G9"], "-1,818,181,818");
    EXPECT_EQ(s.values["4"], "29,999,999,997");
    // 8A = 2A (-1,818,181,818) + 4 (29,999,999,997)
    EXPECT_EQ(s.values["8A"], "28,181,818,179");
    EXPECT_EQ(s.values["9"], "28,181,818,179");
    EXPECT_TRUE(ui().boxes.empty());
}
