// The audit amounts of the cells, with the worked examples of the audit report's figures.
#include "data/cells/AuditAmounts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "platform/Error.h"
#include "tests/data/calc/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace calctest;
using namespace Quorvan93::AuditAmounts;

namespace {

using Four = std::array<double, 4>;  // ExAmount, GSTIncAmount, GSTTaxAmount, IncAmount

// Files the four amounts under the cell in the order of Four, the order in which Base reads them
// back, so that a test can compare whole arrays.
void Link(FakeStatement& s, const std::string& cell, Four amounts) {
    s.linkTotals[{LinkAmount::Ex, cell}] = amounts[0];
    s.linkTotals[{LinkAmount::GSTInc, cell}] = amounts[1];
    s.linkTotals[{LinkAmount::GSTTax, cell}] = amounts[2];
    s.linkTotals[{LinkAmount::Inc, cell}] = amounts[3];
}

Four Base(const FakeStatement& s, const std::string& cell) {
    return {ExAmount(s, cell), GSTIncAmount(s, cell), GSTTaxAmount(s, cell), IncAmount(s, cell)};
}

// Each read starts with a fresh tax cell; one left over from an earlier read would be passed down
// the worksheet and change which taxes are looked up.
double Tax(const FakeStatement& s, const std::string& cell) {
    std::string at;
    return TaxAmount(s, cell, at);
}

double Expected(const FakeStatement& s, const std::string& cell) {
    std::string at;
    return ExpectedTax(s, cell, at);
}

// Answers 0 when nothing was thrown, so an expected error number also proves that there was an
// error. Exceptions of other types pass through and fail the test.
long ErrorNumberOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const platform::Error& error) {
        return error.Number();
    }
    return 0;
}

// Links at the sales and purchases worksheets, withholding, wine tax and fuel tax credits, and
// links at cells whose audit amounts ignore them (G7, G18 and cells without a row).
FakeStatement LinkedStatement() {
    FakeStatement s;
    Link(s, "G1", {11000, 12100, 1100, 12200});
    Link(s, "G2", {1000, 1100, 100, 1150});
    Link(s, "G3", {500, 550, 50, 575});
    Link(s, "G7", {999, 999, 999, 999});
    Link(s, "G10", {300, 330, 30, 340});
    Link(s, "G11", {2000, 2200, 200, 2250});
    Link(s, "G13", {100, 110, 10, 115});
    Link(s, "G18", {999, 999, 999, 999});
    Link(s, "W2", {5000, 0, 0, 5000});
    Link(s, "W3", {200, 0, 0, 200});
    Link(s, "1C", {40, 44, 4, 44});
    Link(s, "1D", {20, 22, 2, 22});
    Link(s, "7D", {70, 70, 70, 75});
    Link(s, "T1", {40000, 40000, 40000, 40000});
    for (const char* noRow : {"G21", "T2", "F1", "1H", "7Z"}) Link(s, noRow, {555, 555, 555, 555});
    return s;
}

}  // namespace

class AuditAmountsTest : public testsupport::UiTest {};

TEST_F(AuditAmountsTest, BaseAmountsAddUpTheLinkedRecordsCellByCell) {
    const FakeStatement s = LinkedStatement();
    // The totals follow from the links: G5 is G2 + G3 + G4 = 1000 + 500 + 0, G6 is G1 less G5 =
    // 9500, and 2A adds 1C's 40 to make 9540. 8A adds the 5200 of cell 4 to that, 14740, and 9 is
    // 8A less 8B: 14740 - 2220 = 12520. 7D keeps only its last amount, 75, though its link holds
    // 70 in the other three, so 8B gains 75 in that column alone: 2497 + 75 = 2572.
    const std::pair<const char*, Four> expected[] = {
        {"G1", {11000, 12100, 1100, 12200}},
        {"G5", {1500, 1650, 150, 1725}},
        {"G6", {9500, 10450, 950, 10475}},
        {"G7", {0, 0, 0, 0}},
        {"G8", {9500, 10450, 950, 10475}},
        {"G9", {9500, 10450, 950, 10475}},  // G8 unchanged, no division by 11
        {"1A", {9500, 10450, 950, 10475}},
        {"G12", {2300, 2530, 230, 2590}},
        {"G16", {100, 110, 10, 115}},
        {"G17", {2200, 2420, 220, 2475}},
        {"G18", {0, 0, 0, 0}},
        {"G20", {2200, 2420, 220, 2475}},
        {"1B", {2200, 2420, 220, 2475}},
        {"4", {5200, 0, 0, 5200}},
        {"T1", {40000, 40000, 40000, 40000}},
        {"2A", {9540, 10494, 954, 10519}},
        {"2B", {2220, 2442, 222, 2497}},
        {"7D", {0, 0, 0, 75}},
        {"8A", {14740, 10494, 954, 15719}},
        {"8B", {2220, 2442, 222, 2572}},
        {"9", {12520, 8052, 732, 13147}},
        {"G21", {0, 0, 0, 0}},
        {"T2", {0, 0, 0, 0}},
        {"F1", {0, 0, 0, 0}},
        {"1H", {0, 0, 0, 0}},
        {"7Z", {0, 0, 0, 0}},
    };
    for (const auto& [cell, amounts] : expected) EXPECT_EQ(Base(s, cell), amounts) << cell;
    // Every read, however deep it went, leaves the pointer as it found it.
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
    // Shows that the reads did change the pointer, so the check above sees it restored and not
    // merely left alone.
    EXPECT_FALSE(ui().pointerHistory.empty());
}

// With option 3 the second and fourth amounts are the figure shown in the cell, 1500 at 1A and 700
// at 1B, while the amount without GST and the tax still come from the worksheet. With option 2 the
// same shown figures are ignored.
TEST_F(AuditAmountsTest, UnderGSTInstalmentsTheAmountsWithGSTAreTheShownInstalment) {
    struct Case {
        int option;
        Four oneA;
        Four oneB;
    } cases[] = {
        {3, {9500, 1500, 950, 1500}, {2200, 700, 220, 700}},
        {2, {9500, 10450, 950, 10475}, {2200, 2420, 220, 2475}},
    };
    for (const auto& c : cases) {
        FakeStatement s = LinkedStatement();
        s.gstOption = c.option;
        s.values["1A"] = "1,500";
        s.values["1B"] = "700";
        EXPECT_EQ(Base(s, "1A"), c.oneA) << c.option;
        EXPECT_EQ(Base(s, "1B"), c.oneB) << c.option;
    }
}

TEST_F(AuditAmountsTest, NineIsNegativeWhenTheCreditsAreLarger) {
    FakeStatement s;
    Link(s, "G11", {2000, 2200, 200, 2250});
    // Nothing feeds 8A here, so 9 is 0 less the 2000 that G11 brings to 8B, and likewise in the
    // other three columns.
    EXPECT_EQ(Base(s, "9"), (Four{-2000, -2200, -200, -2250}));
}

TEST_F(AuditAmountsTest, TheCalculatedGSTFollowsTheMethod) {
    FakeStatement s;
    // By the worksheet G9 is a division by 11: 1100.50 / 11 = 100.04545, whose part below a dollar
    // is the rounding, and G20 is 2200 / 11 = 200. The taxes are keyed by the cell holding the
    // records and the cell the tax is for; the derived method adds those up instead, 10.25 + 20.5
    // = 30.75 at G20.
    s.linkTotals[{LinkAmount::Total, "G1"}] = 1100.50;
    s.linkTotals[{LinkAmount::Total, "G11"}] = 2200;
    s.taxes[{"G1", "G9"}] = 99.99;
    s.taxes[{"G10", "G20"}] = 10.25;
    s.taxes[{"G11", "G20"}] = 20.5;

    EXPECT_NEAR(CalcAmount(s, "G9"), 100.0454545454545, 1e-9);
    EXPECT_NEAR(Rounding(s, "G9"), 0.0454545454545, 1e-9);
    EXPECT_DOUBLE_EQ(CalcAmount(s, "G20"), 200);

    s.method = enCMDerived;
    EXPECT_DOUBLE_EQ(CalcAmount(s, "G9"), 99.99);
    EXPECT_DOUBLE_EQ(CalcAmount(s, "G20"), 30.75);
    EXPECT_DOUBLE_EQ(CalcAmount(s, "1A"), 99.99);
}

TEST_F(AuditAmountsTest, UnderGSTInstalmentsTheCalculated1AIsTheInstalmentOnceItIsLinked) {
    struct Case {
        int option;
        bool annual;
        int links;
        const char* g23;
        double oneA;
        double oneB;
    } cases[] = {
        {3, false, 0, "2,500", 0, 0},  // no link at 1A: 0 even with G21 filled in
        {3, false, 1, "2,500", 2500, 0},  {3, false, 1, "0", 1800, 0},  // G23 blank: G21
        {3, true, 1, "2,500", 1000, 300}, {1, false, 1, "2,500", 1000, 300},
    };
    // Only option 3, not annual and with a link at 1A, gives the instalment: G23, or G21's 1800
    // when G23 is 0. The annual case and option 1 fall back on the worksheet, 11000 / 11 = 1000
    // and 3300 / 11 = 300. Under option 3 without annual, 1B is 0 although G11 has an amount.
    for (const auto& c : cases) {
        FakeStatement s;
        s.gstOption = c.option;
        s.annual = c.annual;
        s.linkCounts["1A"] = c.links;
        s.linkTotals[{LinkAmount::Total, "G1"}] = 11000;
        s.linkTotals[{LinkAmount::Total, "G11"}] = 3300;
        s.values["G21"] = "1,800";
        s.values["G23"] = c.g23;
        EXPECT_DOUBLE_EQ(CalcAmount(s, "1A"), c.oneA) << c.option << c.annual << c.links << c.g23;
        EXPECT_DOUBLE_EQ(CalcAmount(s, "1B"), c.oneB) << c.option << c.annual;
    }
}

TEST_F(AuditAmountsTest, TheCalculatedPAYGInstalmentTakesTheFirstGroupOfTCellsThatHoldsAnAmount) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> cells;
        double fiveA;
    } cases[] = {
        {{{"T1", "40000"}, {"T2", "3.5"}}, 1400},
        {{{"T1", "40000"}, {"T2", "3.5"}, {"T3", "2"}}, 800},
        {{{"T1", "40000"}, {"T2", "3.5"}, {"T4", "21"}}, 0},
        {{{"T5", "1500"}}, 1500},
        {{{"T5", "1500"}, {"T6", "900"}}, 900},
        {{{"T6", "900"}}, 900},
        {{{"T5", "1500"}, {"T4", "21"}}, 0},
        {{{"T7", "6000"}}, 6000},
        {{{"T7", "6000"}, {"T8", "20000"}}, 0},
        {{{"T7", "6000"}, {"T9", "4500"}}, 4500},
        {{{"T7", "6000"}, {"T4", "21"}}, 0},
        {{}, 0},
    };
    // T1 works with a rate: 40000 x 3.5 / 100 = 1400, and a rate at T3 takes the place of T2's,
    // 40000 x 2 / 100 = 800. In the same way T6 goes before T5 and T9 before T7. T4 without such a
    // replacing figure gives 0, and so does T8 beside T7 without T9. The tax of 5A is the same
    // figure.
    for (const auto& c : cases) {
        FakeStatement s;
        for (const auto& [cell, text] : c.cells) s.values[cell] = text;
        EXPECT_DOUBLE_EQ(CalcAmount(s, "5A"), c.fiveA) << c.fiveA;
        EXPECT_DOUBLE_EQ(Tax(s, "5A"), c.fiveA);
    }
}

TEST_F(AuditAmountsTest, CellsOfTheirOwnFigureHaveNoTax) {
    FakeStatement s = LinkedStatement();
    s.values["6A"] = "1,234";
    s.linkTotals[{LinkAmount::Total, "T1"}] = 40000;
    s.values["T1"] = "40,000";
    // Taxes are on file for both cells, so the zeros below come from the rule for these cells and
    // not from a lack of records.
    s.taxes[{"G7", "G7"}] = 77;
    s.taxes[{"T1", "T1"}] = 77;
    EXPECT_DOUBLE_EQ(CalcAmount(s, "6A"), 1234);
    EXPECT_DOUBLE_EQ(CalcAmount(s, "T1"), 40000);
    EXPECT_DOUBLE_EQ(CalcAmount(s, "G7"), 0);
    for (const char* cell : {"6A", "T1", "G7", "G18"}) {
        EXPECT_DOUBLE_EQ(Tax(s, cell), 0) << cell;
        EXPECT_DOUBLE_EQ(Expected(s, cell), 0) << cell;
    }
    // 5A: 40000 x 0.012345 / 100 = 4.938 reported, and 4.94 expected in whole cents.
    s.values["T2"] = "0.012345";
    EXPECT_NEAR(Tax(s, "5A"), 4.938, 1e-12);
    EXPECT_DOUBLE_EQ(Expected(s, "5A"), 4.94);
}

TEST_F(AuditAmountsTest, TheTaxCellIsPassedDownTheWorksheetAndFreshAtEachSummaryTerm) {
    FakeStatement s;
    s.taxes[{"G1", "G9"}] = 1000;
    s.taxes[{"G2", "G9"}] = 100;
    s.taxes[{"G3", "G9"}] = 10;
    s.taxes[{"1C", "1C"}] = 4;
    s.taxes[{"1E", "1E"}] = 2;

    std::string at;
    // The first cell asked for becomes the tax cell and goes down with the terms: G2, G3 and G4
    // are each looked up at G5. Each entry in the log reads as record cell, then tax cell.
    TaxAmount(s, "G5", at);
    EXPECT_EQ(at, "G5");
    EXPECT_EQ(s.taxQueries, (std::vector<std::string>{"G2@G5", "G3@G5", "G4@G5"}));

    s.taxQueries.clear();
    // 1A goes through G9, so its four terms are looked up there, while 1C and 1E each start with a
    // tax cell of their own. If G9 were carried over to them, their 4 and 2 would not be found.
    // The sum is 896.
    EXPECT_DOUBLE_EQ(Tax(s, "2A"), 1000 - 110 + 4 + 2);
    EXPECT_EQ(s.taxQueries,
              (std::vector<std::string>{"G1@G9", "G2@G9", "G3@G9", "G4@G9", "1C@1C", "1E@1E"}));

    // Derived from accounts, the reported tax of G9 is the tax of the G1 codes; the expected tax
    // still goes through the worksheet.
    s.method = enCMDerived;
    s.taxQueries.clear();
    EXPECT_DOUBLE_EQ(Tax(s, "G9"), 1000);
    EXPECT_EQ(s.taxQueries, std::vector<std::string>{"G1@G9"});
    s.taxQueries.clear();
    Expected(s, "G9");
    EXPECT_EQ(s.taxQueries, (std::vector<std::string>{"G1@G9", "G2@G9", "G3@G9", "G4@G9"}));

    // The method is still the derived one here: under option 3 the figure shown at 1A goes before
    // it, for the reported and the expected tax alike.
    s.gstOption = 3;
    s.values["1A"] = "1,500";
    EXPECT_DOUBLE_EQ(Tax(s, "1A"), 1500);
    EXPECT_DOUBLE_EQ(Expected(s, "1A"), 1500);
}

TEST_F(AuditAmountsTest, ExpectedTaxIsWholeCentsAtEveryLevel) {
    FakeStatement s;
    // The terms are rounded before they are added: 0.33 + 0.33 = 0.66 at cell 4, where rounding
    // only the sum 0.666 would give 0.67. Half a cent goes away from zero on both sides; 0.125 is
    // exact in binary, so it is a true half.
    s.expectedTaxes[{"W2", "W2"}] = 0.333;
    s.expectedTaxes[{"W3", "W3"}] = 0.333;
    s.expectedTaxes[{"G1", "G1"}] = 0.125;
    s.expectedTaxes[{"G2", "G2"}] = -0.125;
    EXPECT_DOUBLE_EQ(Expected(s, "W2"), 0.33);
    EXPECT_DOUBLE_EQ(Expected(s, "W3"), 0.33);
    EXPECT_DOUBLE_EQ(Expected(s, "4"), 0.66);
    EXPECT_DOUBLE_EQ(Expected(s, "G1"), 0.13);
    EXPECT_DOUBLE_EQ(Expected(s, "G2"), -0.13);
}

TEST_F(AuditAmountsTest, DataEntryErrorIsExpectedLessReportedTaxInCents) {
    FakeStatement s;
    // The bare difference is 0.0051; the answer is a whole cent, 0.01.
    s.expectedTaxes[{"G1", "G1"}] = 90.91;
    s.taxes[{"G1", "G1"}] = 90.9049;
    EXPECT_NEAR(DataEntryError(s, "G1"), 0.01, 1e-9);
}

TEST_F(AuditAmountsTest, RoundingIsThePartBelowWholeDollars) {
    // The dollars are cut towards zero, so the rounding keeps the sign of the amount: -12.34
    // leaves -0.34, where rounding down to -13 would leave 0.66.
    struct Case {
        const char* sixA;
        double rounding;
    } cases[] = {{"1234.56", 0.56}, {"-12.34", -0.34}, {"500", 0}, {"0.75", 0.75}};
    for (const auto& c : cases) {
        FakeStatement s;
        s.values["6A"] = c.sixA;
        EXPECT_NEAR(Rounding(s, "6A"), c.rounding, 1e-9) << c.sixA;
    }

    // G1 and G5 equal in cents leave a tiny remainder at G6, which is all below a dollar.
    FakeStatement s;
    // In binary 0.1 + 0.2 comes out slightly above 0.3, so G6 is a tiny negative number instead of
    // 0. The assertion makes sure that this remainder is there before the rest is tested.
    s.linkTotals[{LinkAmount::Total, "G1"}] = 0.3;
    s.linkTotals[{LinkAmount::Total, "G2"}] = 0.1;
    s.linkTotals[{LinkAmount::Total, "G3"}] = 0.2;
    ASSERT_NE(CalcAmount(s, "G6"), 0);
    EXPECT_LT(std::abs(CalcAmount(s, "G6")), 1e-15);
    EXPECT_EQ(Rounding(s, "G6"), CalcAmount(s, "G6"));
    EXPECT_EQ(ManualAdjustment(s, "G6"), 0);
}

TEST_F(AuditAmountsTest, ManualAdjustmentIsTheShownFigureLessTheWholeDollarsCalculated) {
    struct Case {
        const char* shown;
        double adjustment;
    } cases[] = {{"1,300", 66}, {"1,234", 0}};
    // The calculated 1234.56 counts as 1234: 1300 - 1234 = 66, and a shown 1,234 needs no
    // adjustment.
    for (const auto& c : cases) {
        FakeStatement s;
        s.linkTotals[{LinkAmount::Total, "G1"}] = 1234.56;
        s.values["G1"] = c.shown;
        EXPECT_DOUBLE_EQ(ManualAdjustment(s, "G1"), c.adjustment) << c.shown;
    }
}

// The whole dollars of what a total works out to are those of its sum in cents, whatever hair
// the sum of the terms' cents falls under them in binary: the manual adjustment is the same for
// cents that meet at a whole dollar as for cents just past it, as the statement's own whole
// dollars are, and the voucher's adjustment lines with it.
TEST_F(AuditAmountsTest, ManualAdjustmentTakesTheWholeDollarsOfTheSumInCents) {
    struct Case {
        int g2, g3, g4;  // cents
    } cases[] = {{1, 201, 98}, {1, 201, 99}, {1, 203, 96}, {50, 50, 100}, {30, 170, 0}};
    bool aSumFallsUnder = false;
    // Take 1, 201 and 98 cents: the cells show 0 + 2 + 0 = 2 dollars, the sum is 300 cents or 3
    // dollars, and the adjustment is -1. Were a sum just under 3 cut to 2, the adjustment would be
    // 0 and the rounding nearly a whole dollar.
    for (const auto& c : cases) {
        FakeStatement s;
        s.linkTotals[{LinkAmount::Total, "G2"}] = c.g2 / 100.0;
        s.linkTotals[{LinkAmount::Total, "G3"}] = c.g3 / 100.0;
        s.linkTotals[{LinkAmount::Total, "G4"}] = c.g4 / 100.0;
        // The statement shows the sum of the whole dollars it shows at G2, G3 and G4.
        const int shown = c.g2 / 100 + c.g3 / 100 + c.g4 / 100;
        s.values["G5"] = std::to_string(shown);
        const int cents = c.g2 + c.g3 + c.g4;
        // Remembers whether at least one sum really fell under its whole dollars in binary; the
        // assertion after the loop fails otherwise, since the cases would then not reach what they
        // are for.
        aSumFallsUnder = aSumFallsUnder || CalcAmount(s, "G5") < cents / 100;
        EXPECT_DOUBLE_EQ(ManualAdjustment(s, "G5"), shown - cents / 100)
            << c.g2 << " " << c.g3 << " " << c.g4;
        EXPECT_NEAR(Rounding(s, "G5"), (cents % 100) / 100.0, 1e-9)
            << c.g2 << " " << c.g3 << " " << c.g4;
    }
    ASSERT_TRUE(aSumFallsUnder) << "no case sums a hair under its whole dollars";
}

TEST_F(AuditAmountsTest, ACellWithoutARowAnswersZeroButItsOwnFigureAsAdjustment) {
    FakeStatement s = LinkedStatement();
    // With 0 calculated, the whole shown figure is left as the adjustment: 1800 - 0.
    s.values["G21"] = "1,800";
    EXPECT_EQ(CalcAmount(s, "G21"), 0);
    EXPECT_EQ(Tax(s, "G21"), 0);
    EXPECT_EQ(Expected(s, "G21"), 0);
    EXPECT_EQ(Rounding(s, "G21"), 0);
    EXPECT_EQ(DataEntryError(s, "G21"), 0);
    EXPECT_EQ(ManualAdjustment(s, "G21"), 1800);
}

TEST_F(AuditAmountsTest, AFigureThatIsNotANumberFailsEveryReadAboveIt) {
    FakeStatement s;
    s.values["6A"] = "abc";
    EXPECT_EQ(ErrorNumberOf([&] { CalcAmount(s, "6A"); }), platform::kErrTypeMismatch);
    // 6A is one of the terms beneath 9, and its error comes up through the sums instead of
    // counting as 0.
    EXPECT_EQ(ErrorNumberOf([&] { CalcAmount(s, "9"); }), platform::kErrTypeMismatch);
    // A reason code holding its blank is no figure to adjust.
    EXPECT_EQ(ErrorNumberOf([&] { ManualAdjustment(s, "T4"); }), platform::kErrTypeMismatch);
    // The error goes to the caller alone; reading an amount puts no message box on the screen.
    EXPECT_TRUE(ui().boxes.empty());
}
