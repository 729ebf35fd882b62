/*
 * Pins down the rules that turn a statement date and the reporting periods of its sections into a
 * due date and into the period texts of a form. The first tests build a settings value with a
 * helper and compare formatted text, so a failure shows a readable date. The last two ask a new
 * statement object the same kind of question, which covers the path from stored data to text.
 * Tables hold the combinations, because the due date depends on how the periods act together and
 * not on one of them alone.
 */
#include "data/cells/StatementPeriods.h"

#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "platform/Error.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Date;

namespace {

// Takes the day first, as the expected texts are read, and reorders it for Date, which is filled
// year, month, day. Swapped arguments would still compile, since all three are plain integers.
Date D(int day, int month, int year) { return Date{year, month, day}; }

// The defaults leave every section but GST at Never and end the income year in June, so a call
// with two arguments tests GST by itself. The annual flag is not covered here; a test that needs
// it sets it on the result.
PeriodSettings Settings(Date statementDate, enumReportingPeriod gst,
                        enumReportingPeriod withholding = enRPNever,
                        enumReportingPeriod instalments = enRPNever,
                        enumReportingPeriod fbt = enRPNever, int lastMonth = 6) {
    PeriodSettings s;
    s.statementDate = statementDate;
    s.lastMonth = lastMonth;
    s.gst = gst;
    s.withholding = withholding;
    s.instalments = instalments;
    s.fbt = fbt;
    return s;
}

std::string Due(const PeriodSettings& s) { return ShortDateText(DueDate(s)); }

constexpr auto N = enRPNever;
constexpr auto M = enRPMonthly;
constexpr auto Q = enRPQuarterly;
constexpr auto Y = enRPYearly;

}  // namespace

TEST(PeriodsTest, DueDatesOfTheExamples) {
    EXPECT_EQ(Due(Settings(D(31, 12, 2004), Q)), "28 Feb 2005");
    EXPECT_EQ(Due(Settings(D(30, 9, 2004), M)), "21 Oct 2004");
    EXPECT_EQ(Due(Settings(D(30, 9, 2004), Q)), "28 Oct 2004");
    auto annual = Settings(D(30, 6, 2004), Q);
    // With the annual flag the June statement falls due on 1 December, although its GST period is
    // still quarterly.
    annual.annual = true;
    EXPECT_EQ(Due(annual), "1 Dec 2004");
    // Nothing due: the statement date itself.
    EXPECT_EQ(Due(Settings(D(30, 9, 2004), N, Y)), "30 Sep 2004");
}

TEST(PeriodsTest, DueDatesAtTheEndOfACalendarQuarter) {
    struct Row {
        enumReportingPeriod gst, wh, inst, fbt;
        const char* september;
        const char* december;
    };
    // Quarterly GST or instalments give the 28th, and so does quarterly FBT unless withholding is
    // yearly. Withholding alone gives the 21st, even when it is quarterly. December moves the 28th
    // on to February but the 21st only to January. The last rows match no rule and keep the
    // statement date.
    const Row rows[] = {
        {M, N, N, N, "21 Oct 2004", "21 Jan 2005"}, {Q, N, N, N, "28 Oct 2004", "28 Feb 2005"},
        {N, N, Q, N, "28 Oct 2004", "28 Feb 2005"}, {Y, M, Q, Q, "28 Oct 2004", "28 Feb 2005"},
        {N, N, N, Q, "28 Oct 2004", "28 Feb 2005"}, {Y, N, Y, Q, "28 Oct 2004", "28 Feb 2005"},
        {N, M, N, N, "21 Oct 2004", "21 Jan 2005"}, {N, Q, Y, N, "21 Oct 2004", "21 Jan 2005"},
        {N, Q, N, Q, "28 Oct 2004", "28 Feb 2005"}, {N, M, N, Q, "28 Oct 2004", "28 Feb 2005"},
        {N, N, M, N, "30 Sep 2004", "31 Dec 2004"}, {N, Y, N, N, "30 Sep 2004", "31 Dec 2004"},
        {N, Y, N, Q, "30 Sep 2004", "31 Dec 2004"}, {N, M, N, M, "30 Sep 2004", "31 Dec 2004"},
        {N, N, N, N, "30 Sep 2004", "31 Dec 2004"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Due(Settings(D(30, 9, 2004), r.gst, r.wh, r.inst, r.fbt)), r.september)
            << r.gst << r.wh << r.inst << r.fbt;
        EXPECT_EQ(Due(Settings(D(31, 12, 2004), r.gst, r.wh, r.inst, r.fbt)), r.december)
            << r.gst << r.wh << r.inst << r.fbt;
    }
}

TEST(PeriodsTest, DueDatesInOtherMonths) {
    struct Row {
        int month;  // of 2004; the income year ends in June
        enumReportingPeriod gst, wh, inst;
        const char* due;
    };
    // Monthly instalments beside monthly withholding leave nothing due, yet beside monthly GST the
    // 21st stands. Every row uses month 8, which has 31 days; a row for a shorter month needs
    // another day in the loop below.
    const Row rows[] = {
        // August ends neither a calendar quarter nor a quarter of this income year.
        {8, M, N, N, "21 Sep 2004"}, {8, Q, N, N, "31 Aug 2004"}, {8, N, M, N, "21 Sep 2004"},
        {8, Q, M, Y, "21 Sep 2004"}, {8, N, N, Q, "31 Aug 2004"}, {8, N, M, M, "31 Aug 2004"},
        {8, M, N, M, "21 Sep 2004"}, {8, N, Q, N, "31 Aug 2004"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Due(Settings(D(31, r.month, 2004), r.gst, r.wh, r.inst)), r.due)
            << r.gst << r.wh << r.inst;

    // Income year ending in May: August ends one of its quarters.
    const std::tuple<enumReportingPeriod, enumReportingPeriod, enumReportingPeriod, const char*>
        quarterRows[] = {
            {Q, N, N, "28 Sep 2004"}, {N, N, Q, "28 Sep 2004"}, {Y, N, Q, "28 Sep 2004"},
            {N, M, N, "21 Sep 2004"}, {N, M, Y, "21 Sep 2004"}, {N, Q, N, "31 Aug 2004"},
            {N, M, M, "31 Aug 2004"}, {M, N, N, "21 Sep 2004"},
        };
    // The final argument makes May the last month of the income year. Quarterly GST now gives 28
    // September where the June year above gave the statement date, but quarterly withholding still
    // gives no due date.
    for (const auto& [gst, wh, inst, due] : quarterRows)
        EXPECT_EQ(Due(Settings(D(31, 8, 2004), gst, wh, inst, N, 5)), due) << gst << wh << inst;
}

TEST(PeriodsTest, InstalmentQuarterEnds) {
    EXPECT_TRUE(IsInstalmentQuarterEnd(9, 6));
    EXPECT_TRUE(IsInstalmentQuarterEnd(3, 6));  // the remainder of -3 is nought as well
    // August is two months from June, so it ends no quarter; with a May year end it is three
    // months away and does.
    EXPECT_FALSE(IsInstalmentQuarterEnd(8, 6));
    EXPECT_FALSE(IsInstalmentQuarterEnd(4, 6));
    EXPECT_TRUE(IsInstalmentQuarterEnd(8, 5));
    EXPECT_FALSE(IsInstalmentQuarterEnd(7, 0));
    EXPECT_TRUE(IsCalendarQuarterEnd(12));
    EXPECT_FALSE(IsCalendarQuarterEnd(11));
}

TEST(PeriodsTest, SectionPeriods) {
    EXPECT_EQ(SectionPeriodText(Q, D(31, 3, 2004), true),
              "for the QUARTER from 1 Jan 2004 to 31 Mar 2004");
    EXPECT_EQ(SectionPeriodText(Q, D(31, 3, 2004), false), "1 Jan 2004 to 31 Mar 2004");
    EXPECT_EQ(SectionPeriodText(Y, D(30, 6, 2004), true),
              "for the YEAR from 1 Jul 2003 to 30 Jun 2004");
    EXPECT_EQ(SectionPeriodText(M, D(30, 9, 2004), true),
              "for the MONTH from 1 Sep 2004 to 30 Sep 2004");
    // The quarter is counted back from the given month and not fitted to the calendar: May gives
    // March to May.
    EXPECT_EQ(SectionPeriodText(Q, D(31, 5, 2004), true),
              "for the QUARTER from 1 Mar 2004 to 31 May 2004");
    EXPECT_EQ(SectionPeriodText(N, D(30, 6, 2004), true), "");
    // A bare number is accepted as the period, and 7 gives empty text just as Never does.
    EXPECT_EQ(SectionPeriodText(7, D(30, 6, 2004), true), "");
}

TEST(PeriodsTest, StatementPeriodByFormType) {
    const auto september = Settings(D(30, 9, 2004), Q);
    // These styles print the starting month without its day but the end as a full date. The line
    // break passed below goes in after "to ", so the text can be split over two lines.
    for (enumStyle30 style :
         {enS30_A, enS30_B, enS30_C, enS30_D, enS30_F, enS30_J, enS30_U, enS30_W, enS30_X, enS30_Y})
        EXPECT_EQ(StatementPeriodText(style, september, ""), "July 2004 to 30 September 2004")
            << style;
    EXPECT_EQ(StatementPeriodText(enS30_A, september, "\r\n"),
              "July 2004 to \r\n30 September 2004");

    const auto june = Settings(D(30, 6, 2004), Y);
    // The yearly styles do print the first day, and the period reaches back into the year before.
    for (enumStyle30 style : {enS30_N, enS30_P, enS30_Q, enS30_Z})
        EXPECT_EQ(StatementPeriodText(style, june, ""), "1 July 2003 to 30 June 2004") << style;

    for (enumStyle30 style : {enS30_I, enS30_NoStyle})
        EXPECT_EQ(StatementPeriodText(style, september, "\r\n"), "");
}

TEST(PeriodsTest, StatementPeriodOfMonthlyForms) {
    // G and V span a quarter only when a quarterly obligation ends with the statement month.
    struct Row {
        int month;
        enumReportingPeriod wh, inst, fbt;
        const char* text;
    };
    const Row rows[] = {
        {9, N, N, N, "September 2004"},
        {9, Q, N, N, "July 2004 to September 2004"},
        {9, N, N, Q, "July 2004 to September 2004"},
        {9, N, Q, N, "July 2004 to September 2004"},
        {9, M, M, M, "September 2004"},
        {8, Q, N, Q, "August 2004"},
        {8, N, Q, N, "August 2004"},  // the income year ends in June
    };
    // Day 30 is not the end of August, but these texts name only months, so the day has no effect
    // on them.
    for (const auto& r : rows)
        for (enumStyle30 style : {enS30_G, enS30_V})
            EXPECT_EQ(StatementPeriodText(
                          style, Settings(D(30, r.month, 2004), M, r.wh, r.inst, r.fbt), ""),
                      r.text)
                << r.month << r.wh << r.inst << r.fbt;

    // The August row above with quarterly instalments gave one month; with a May year end the same
    // month closes a quarter and the text spans June to August.
    auto mayYear = Settings(D(31, 8, 2004), M, N, Q, N, 5);
    EXPECT_EQ(StatementPeriodText(enS30_G, mayYear, "\r\n"), "June 2004 to \r\nAugust 2004");
}

// Through the statement: a new one has no statement date and every section reports Never.
class CDataPeriodsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

TEST_F(CDataPeriodsTest, ANewStatement) {
    // With nothing due, the statement date itself comes back, and an empty date is shown as day
    // zero of the OLE calendar, 30 December 1899.
    EXPECT_EQ(data->GetDueDate(), "30 Dec 1899");
    for (const char* section : {"H2", "H3", "H4", "H5", ""})
        EXPECT_EQ(data->GetPeriodString(section), "No obligation for this period") << section;
    for (const char* section : {"H2", "H3", "H4", "H7", ""})
        EXPECT_EQ(data->GetAccountingMethodString(section), "cash") << section;
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CDataPeriodsTest, AStatementDateThatIsNotADateFails) {
    try {
        data->GetStatementReportingPeriod(true);
        // Reached only when the call returns normally. Without it the test would pass if no error
        // were thrown, as the comparison sits in the handler.
        ADD_FAILURE();
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.Number(), platform::kErrTypeMismatch);
    }
}
