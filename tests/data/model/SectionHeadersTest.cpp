// The GST, withholding, instalment and FBT section headers (H2, H3, H4, H7).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/Internal.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::ErrorBoxText;
using testsupport::WrittenText;

// Feeds single tab-separated header records to the four header classes and checks what they then
// hold and write. A record goes in through Internal::Load as one line without its line end, is
// looked at through the accessors, and comes out through Internal::Output, whose text WrittenText
// returns with "\r\n" behind it. Headers are local to their test or loop pass, so nothing carries
// over between cases except the message boxes ui() records. Those add up within a test, because no
// test here clears them.
class SectionHeadersTest : public testsupport::UiTest {};

// The fields behind H2 are period, accounting method, calculation method, simplified accounting,
// the two percentages, option, amount and fuel credits. The lines end after six, eight or nine of
// these, to show what a missing tail does to a header already filled.
TEST_F(SectionHeadersTest, GSTLoadByFieldCount) {
    // The values expected after the load. A DERIVED FROM ACCOUNTS line ends with simplified
    // accounting off and both percentages 0, although it says True, 50 and 25; the same line with
    // CALCULATION SHEET gives true, 50 and 25.
    struct Case {
        std::string line;
        enumCalcMethod method;
        bool simplified;
        double sales, purchases;
        // A half in the option's text goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        int option;
        double amount;
        bool fuel;
    };
    // The record starts with option 9, amount 99 and fuel credits claimed.
    const std::vector<Case> cases = {
        {"H2\tQUARTERLY\tACCRUAL\tDERIVED FROM ACCOUNTS\tTrue\t50\t25", enCMDerived, false, 0, 0, 9,
         99, false},
        {"H2\tQUARTERLY\tACCRUAL\tCALCULATION SHEET\tTrue\t50\t25", enCMCalculationSheet, true, 50,
         25, 9, 99, false},
        {"H2\tQUARTERLY\tACCRUAL\tCALCULATION SHEET\ttrue\t50%\t 2 5.5\t2.5\t1,500.25",
         enCMCalculationSheet, true, 50, 25.5, 2, 1500.25, false},
        {"H2\tQUARTERLY\tACCRUAL\tCALCULATION SHEET\t0\t0\t0\t3.5\t0\tTrue", enCMCalculationSheet,
         false, 0, 0, 4, 0, true},
    };
    for (const auto& c : cases) {
        CHeaderGST header;
        // These three differ from what a new header holds, so a field the line lacks shows whether
        // it was left alone or reset. The six-field lines leave 9 and 99 standing.
        header.GSTOption(9);
        header.GSTInstalmentAmount(platform::Currency::FromDouble(99));
        header.FuelTaxCreditClaimed(true);
        Internal::Load(header, c.line);
        EXPECT_EQ(header.ReportingPeriod(), enRPQuarterly) << c.line;
        EXPECT_EQ(header.AccountingMethod(), enAMAccrual) << c.line;
        EXPECT_EQ(header.CalculationMethod(), c.method) << c.line;
        EXPECT_EQ(header.SimplifiedAccounting(), c.simplified) << c.line;
        EXPECT_EQ(header.SalesPercentage(), c.sales) << c.line;
        EXPECT_EQ(header.PurchasesPercentage(), c.purchases) << c.line;
        EXPECT_EQ(header.GSTOption(), c.option) << c.line;
        EXPECT_EQ(header.GSTInstalmentAmount().ToDouble(), c.amount) << c.line;
        // Unlike the option and the amount, fuel credits don't survive a line without their field:
        // they were set to true above, yet the first three cases expect false.
        EXPECT_EQ(header.FuelTaxCreditClaimed(), c.fuel) << c.line;
    }
    EXPECT_TRUE(ui().boxes.empty());
}

// The truth value is converted even on a DERIVED FROM ACCOUNTS line. The three fields before it
// are already stored when the conversion fails, and those behind it are not reached.
TEST_F(SectionHeadersTest, GSTLoadStopsAtATruthValueThatDoesNotRead) {
    for (const std::string flag : {"", "Y"}) {
        CHeaderGST header;
        // The 7 shows that the load stopped before the percentages: had it gone on, the line's 50
        // or a reset to 0 would have replaced it.
        header.SalesPercentage(7);
        Internal::Load(header, "H2\tMONTHLY\tACCRUAL\tDERIVED FROM ACCOUNTS\t" + flag +
                                   "\t50\t25\t3\t1500\tTrue");
        EXPECT_EQ(header.ReportingPeriod(), enRPMonthly);
        EXPECT_EQ(header.AccountingMethod(), enAMAccrual);
        EXPECT_EQ(header.CalculationMethod(), enCMDerived);
        EXPECT_EQ(header.SalesPercentage(), 7);
        EXPECT_EQ(header.GSTOption(), 0);
        EXPECT_FALSE(header.FuelTaxCreditClaimed());
    }
    // One box for each pass of the loop, for the empty text and for "Y". The error is reported
    // from within Load and does not reach the test as an exception.
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>(2, ErrorBoxText(13, "Type mismatch", "CHeaderGST:Load")));
}

TEST_F(SectionHeadersTest, GSTWritesAndReadsBack) {
    CHeaderGST header;
    Internal::Load(header,
                   "H2\tYEARLY\tACCRUAL\tCALCULATION SHEET\tTrue\t12.5\t50\t3\t1250.75\tTrue");
    const std::string written = WrittenText([&](auto& file) { Internal::Output(header, file); });
    EXPECT_EQ(written,
              "H2\tYEARLY\tACCRUAL\tCALCULATION SHEET\tTrue\t12.5\t50\t3\t1250.75\tTrue\r\n");
    CHeaderGST restored;
    // The last two bytes are the "\r\n" that Output adds; Load is given the record without it.
    Internal::Load(restored, written.substr(0, written.size() - 2));
    EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(restored, file); }), written);
    // The strings for display differ from the words in the file: ACCRUAL shows as "Non-cash
    // (Accruals)", CALCULATION SHEET as "Calculation worksheet".
    EXPECT_EQ(restored.ReportingPeriodString(), "Yearly");
    EXPECT_EQ(restored.AccountingMethodString(), "Non-cash (Accruals)");
    EXPECT_EQ(restored.CalculationMethodString(), "Calculation worksheet");
}

// G3 stands for the sales percentage and G14 for the purchases percentage. Setting another cell,
// as G1 here, changes neither, and asking for one gives 100, the full amount. Names are matched by
// case, so "g3" counts as another cell.
TEST_F(SectionHeadersTest, GSTSimplifiedAccountingPercentageByCell) {
    CHeaderGST header;
    header.SimplifiedAccountingPercentage("G3", 40);
    header.SimplifiedAccountingPercentage("G14", 60);
    header.SimplifiedAccountingPercentage("G1", 5);
    EXPECT_EQ(header.SimplifiedAccountingPercentage("G3"), 40);
    EXPECT_EQ(header.SimplifiedAccountingPercentage("G14"), 60);
    EXPECT_EQ(header.SimplifiedAccountingPercentage("g3"), 100);
    EXPECT_EQ(header.SimplifiedAccountingPercentage("G4"), 100);
    EXPECT_EQ(header.SalesPercentage(), 40);
    EXPECT_EQ(header.PurchasesPercentage(), 60);
}

// Copy takes over the periods, methods, percentages and the used mark, but the target's own option
// 1, zero amount and unclaimed fuel credits stay, whatever the source holds.
TEST_F(SectionHeadersTest, GSTCopyKeepsTheOptionAmountAndFuelCredits) {
    CHeaderGST source;
    Internal::Load(source, "H2\tMONTHLY\tACCRUAL\tCALCULATION SHEET\tTrue\t10\t20\t3\t900\tTrue");
    Internal::IsUsed(source, true);
    CHeaderGST target;
    target.GSTOption(1);
    target.Copy(source);
    EXPECT_EQ(target.ReportingPeriod(), enRPMonthly);
    EXPECT_EQ(target.AccountingMethod(), enAMAccrual);
    EXPECT_TRUE(target.SimplifiedAccounting());
    EXPECT_EQ(target.SalesPercentage(), 10);
    EXPECT_EQ(target.PurchasesPercentage(), 20);
    EXPECT_TRUE(Internal::IsUsed(target));
    EXPECT_EQ(target.GSTOption(), 1);
    EXPECT_EQ(target.GSTInstalmentAmount().ToDouble(), 0);
    EXPECT_FALSE(target.FuelTaxCreditClaimed());
}

// FBT is the exception: a new header of it reports quarterly, where the other three start at
// never.
TEST_F(SectionHeadersTest, NewHeaders) {
    EXPECT_EQ(CHeaderGST().GSTOption(), 0);
    EXPECT_EQ(CHeaderGST().ReportingPeriod(), enRPNever);
    EXPECT_EQ(CHeaderWithholdings().ReportingPeriod(), enRPNever);
    EXPECT_EQ(CHeaderInstalments().ReportingPeriod(), enRPNever);
    EXPECT_EQ(CHeaderInstalments().InstalmentOption(), 0);
    EXPECT_EQ(CHeaderFBT().ReportingPeriod(), enRPQuarterly);
}

TEST_F(SectionHeadersTest, InstalmentsLoadAndOutput) {
    struct Case {
        std::string line;
        int option;
        std::string written;
    };
    // Options are rounded half to even, so 1.5 and 2.5 both become 2, and the rounded number is
    // what is written. A line that stops after the period is written out in full, with CASH and
    // zeros.
    const std::vector<Case> cases = {
        {"H4\tQUARTERLY\tCASH\t2\t1.5\t0", 2, "H4\tQUARTERLY\tCASH\t2\t1.5\t0\r\n"},
        {"H4\tquarterly\tCASH\t1.5\t1.5\t0", 2, "H4\tQUARTERLY\tCASH\t2\t1.5\t0\r\n"},
        {"H4\tQUARTERLY\tCASH\t2.5\t1.5\t0", 2, "H4\tQUARTERLY\tCASH\t2\t1.5\t0\r\n"},
        {"H4\tQUARTERLY", 0, "H4\tQUARTERLY\tCASH\t0\t0\t0\r\n"},
    };
    for (const auto& c : cases) {
        CHeaderInstalments header;
        Internal::Load(header, c.line);
        EXPECT_EQ(header.InstalmentOption(), c.option) << c.line;
        EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(header, file); }), c.written)
            << c.line;
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(SectionHeadersTest, InstalmentsCopyKeepsOptionRateAndAmount) {
    CHeaderInstalments source;
    Internal::Load(source, "H4\tMONTHLY\tACCRUAL\t1\t2.5\t5000");
    CHeaderInstalments target;
    Internal::Load(target, "H4\tQUARTERLY\tCASH\t2\t1.5\t0");
    // Only the period and the accounting method come from the source; option 2, rate 1.5 and
    // amount 0 are those the target loaded itself.
    target.Copy(source);
    EXPECT_EQ(target.ReportingPeriod(), enRPMonthly);
    EXPECT_EQ(target.AccountingMethodString(), "Non-cash (Accruals)");
    EXPECT_EQ(target.InstalmentOption(), 2);
    EXPECT_EQ(target.CommissionersRate(), 1.5);
    EXPECT_EQ(target.PAYGInstalmentAmount().ToDouble(), 0);
}

TEST_F(SectionHeadersTest, WithholdingsAndFBTLines) {
    CHeaderWithholdings withholdings;
    Internal::Load(withholdings, "H3\tMONTHLY\taccrual");
    EXPECT_EQ(withholdings.ReportingPeriodString(), "Monthly");
    EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(withholdings, file); }),
              "H3\tMONTHLY\tACCRUAL\r\n");

    CHeaderFBT fbt;
    // A line without an amount loads as 0. Obligations then replaces the yearly period, as the
    // MONTHLY written below shows.
    Internal::Load(fbt, "H7\tYEARLY");
    EXPECT_EQ(fbt.ReportingPeriod(), enRPYearly);
    EXPECT_EQ(fbt.FBTInstalmentAmount().ToDouble(), 0);
    fbt.Obligations(enRPMonthly);
    fbt.FBTInstalmentAmount(platform::Currency::FromDouble(1250.75));
    EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(fbt, file); }),
              "H7\tMONTHLY\t1250.75\r\n");
    EXPECT_TRUE(ui().boxes.empty());
}

// An instalment amount its box would not take reads as 0, and the line says so to the reader
// of its file, which names it (HeaderFiguresTest).
TEST_F(SectionHeadersTest, AnAmountItsBoxWouldNotTakeIsRefusedAndReadsAsZero) {
    CHeaderFBT fbt;
    // Starting from 5 shows that the refused text puts 0 in place of the earlier amount and does
    // not leave it standing.
    fbt.FBTInstalmentAmount(platform::Currency::FromDouble(5));
    // The refusal is told by the return value alone, without a box, and the period before the
    // amount is still taken.
    EXPECT_FALSE(Internal::Load(fbt, "H7\tMONTHLY\tfive hundred"));
    EXPECT_EQ(fbt.ReportingPeriod(), enRPMonthly);
    EXPECT_EQ(fbt.FBTInstalmentAmount().ToDouble(), 0);
    EXPECT_TRUE(Internal::Load(fbt, "H7\tMONTHLY\t1,250.75"));
    EXPECT_EQ(fbt.FBTInstalmentAmount().ToDouble(), 1250.75);
    EXPECT_TRUE(ui().boxes.empty());
}

// Each header writes its instalment amount as it always has (the text of the amount as a
// double), amounts with and without cents alike, and reads back the amount it wrote. An amount
// past 15 significant digits, which the double's text rounded (123456789012.346), is now
// written whole.
TEST_F(SectionHeadersTest, AnInstalmentAmountIsWrittenAsBeforeAndReadsBackTheSame) {
    // Puts one amount through all three headers that hold one. `amount` is the text read, `line`
    // the text expected back, which differ when the input has thousands separators. The amount
    // read is returned for the caller to compare.
    const auto written = [](const std::string& line, const std::string& amount) {
        CHeaderGST gst;
        CHeaderInstalments instalments;
        CHeaderFBT fbt;
        EXPECT_TRUE(Internal::Load(
            gst, "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t3\t" + amount + "\tFalse"));
        EXPECT_TRUE(Internal::Load(instalments, "H4\tQUARTERLY\tCASH\t1\t0\t" + amount));
        EXPECT_TRUE(Internal::Load(fbt, "H7\tQUARTERLY\t" + amount));
        EXPECT_EQ(gst.GSTInstalmentAmount(), instalments.PAYGInstalmentAmount());
        EXPECT_EQ(gst.GSTInstalmentAmount(), fbt.FBTInstalmentAmount());
        const std::string text = WrittenText([&](auto& file) {
            Internal::Output(gst, file);
            Internal::Output(instalments, file);
            Internal::Output(fbt, file);
        });
        EXPECT_EQ(text, "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t3\t" + line +
                            "\tFalse\r\nH4\tQUARTERLY\tCASH\t1\t0\t" + line +
                            "\r\nH7\tQUARTERLY\t" + line + "\r\n");
        // Read back, the line gives the amount it was written from.
        CHeaderFBT again;
        EXPECT_TRUE(Internal::Load(again, "H7\tQUARTERLY\t" + line));
        EXPECT_EQ(again.FBTInstalmentAmount(), fbt.FBTInstalmentAmount());
        return gst.GSTInstalmentAmount();
    };
    for (const double amount : {0.0, 1500.0, 1500.5, 1500.25, -3.0, 99999999999.0, 1234.5678,
                                -0.0001, 99999999999999.0}) {
        // The double's own text serves as both input and expected output, which pins the written
        // form to it.
        const std::string before = platform::DoubleToText(amount);
        SCOPED_TRACE(before);
        EXPECT_EQ(written(before, before).ToDouble(), amount);
    }
    // Raw counts ten-thousandths, so 123456789012.3456 is 1234567890123456. Comparing that integer
    // keeps the check of all 16 digits clear of a double's text.
    EXPECT_EQ(written("123456789012.3456", "123,456,789,012.3456").Raw(), 1234567890123456);
    EXPECT_TRUE(ui().boxes.empty());
}
