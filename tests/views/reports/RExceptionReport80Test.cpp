// The exception report: which records each list shows, its totals, and its pages.
#include "views/reports/RExceptionReport80.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/model/CData.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Error.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "tools/clsCanvas.h"
#include "views/reports/ReportFormats.h"

namespace {

using namespace reporttest;
using Canvora93::CanvasRecord;

const std::string kGSTTitle = "Goods and Services Tax - Unselected tax codes";
const std::string kWithholdingTitle =
    "PAYG Withholding - Unselected tax codes and payroll categories";
const std::string kInstalmentTitle = "PAYG Instalments - Unselected accounts";

class ExceptionReportTest : public ReportTest {
protected:
    // Prints the report on the recording printer; fails the test when it draws nothing.
    void Print(Quorvan93::CData& data) {
        Panora93::RExceptionReport80 report;
        ASSERT_TRUE(report.Printout(data, data.Style(), false));
        EXPECT_EQ(FirstOutput().job, Canvora93::RecordingCanvasOutput::Job::Ended);
    }
    // The texts of the page from the section's title up to the next section's title.
    static std::vector<std::string> Section(const Page& page, const std::string& title) {
        auto texts = TextsFrom(page, title);
        for (size_t i = 1; i < texts.size(); ++i)
            if (texts[i].find(" - Unselected ") != std::string::npos) texts.resize(i);
        return texts;
    }
};

TEST_F(ExceptionReportTest, TheGSTListsLeaveOutWhatIsLinkedOnTheirSide) {
    const auto data = Read(BakeryLines());
    // GST is linked at G3, so it leaves the supply side; it is linked nowhere on the
    // acquisition side.
    data->Links()->Item("G3")->Add("G3", "GST10", "D0");
    Print(*data);
    const Page& page = PrintedPages().front();
    EXPECT_TRUE(HasText(page, "Exception Report"));

    // Base codes are listed whatever their amounts; a purchases variant only where it carries
    // an amount at G1 (the returns do), a sales variant never on the supply side.
    EXPECT_EQ(Section(page, kGSTTitle),
              (std::vector<std::string>{
                  kGSTTitle, "Code", "Description", "Rate", "Reportable", "Amount", "Tax", "Amount",
                  "G1 to G9 - Supply side",
                  // rows
                  "RET", "Returns to suppliers", "10.00 %", "$0.00", "$0.00",  //
                  "RET", "Returns to suppliers - (Purchas\xE2\x80\xA6", "10.00 %", "$1,100.00",
                  "$100.00", "FRE", "GST free", "0.00 %", "$8,800.00", "$0.00",           //
                  "Total for G1 to G9", "$9,900.00", "$100.00",                           //
                  "G10 to G20 - Acquisition side",                                        //
                  "GST", "Goods and services tax", "10.00 %", "$22,000.00", "$2,000.00",  //
                  "RET", "Returns to suppliers", "10.00 %", "-$1,100.00", "-$100.00",     //
                  "FRE", "GST free", "0.00 %", "$3,300.00", "$0.00",                      //
                  "Total for G10 to G20", "$24,200.00", "$1,900.00"}));

    const CanvasRecord& row = TextOn(page, "FRE");
    EXPECT_EQ(TextOn(page, "Total for G1 to G9").asked.Top, row.asked.Top + 0.4f + 0.5f);
}

TEST_F(ExceptionReportTest, AnEmptyListSaysSoAndTheAccountListsUseTheirOwnColumns) {
    auto lines = QuarterlyBasLines();
    lines.insert(lines.end(),
                 {"D3\t1-1100\tCheque account\t15234.56", "D3\t4-1000\tSales\t67350.75",
                  "D3\t8-1000\tInterest income\t412.6"});
    const auto data = Read(lines);
    data->Links()->Item("T1")->Add("T1", "4-1000", "D3");
    PrintableHeightCm(40);
    Print(*data);
    ASSERT_EQ(PrintedPages().size(), 1u);
    const Page& page = PrintedPages().front();

    EXPECT_EQ(Section(page, kWithholdingTitle),
              (std::vector<std::string>{kWithholdingTitle, "Code", "Description", "Rate",
                                        "Reportable", "Amount", "Tax", "Amount",
                                        "Withholdings section", "No exceptions"}));
    // The list that follows starts 2 cm below "No exceptions", which ends at 9 cm.
    const auto texts = TextsOf(page);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const CanvasRecord* record) {
        return record->text == kInstalmentTitle;
    });
    ASSERT_NE(title, texts.end());
    const CanvasRecord& empty = **(title - 1);
    EXPECT_EQ(empty.text, "No exceptions");
    EXPECT_EQ(empty.asked.Left, 9);
    EXPECT_EQ(empty.hAlign, Canvora93::AlignRight);
    EXPECT_FLOAT_EQ((*title)->asked.Top, empty.asked.Top + 2);

    // Only the income accounts may be linked at T1; the sales account is.
    EXPECT_EQ(
        Section(page, kInstalmentTitle),
        (std::vector<std::string>{kInstalmentTitle, "Acct #", "Account name", "Reportable",
                                  "Amount", "Instalments section", "8-1000", "Interest income",
                                  "$412.60", "Total for instalments", "$412.60"}));
}

TEST_F(ExceptionReportTest, TheWithholdingTotalAddsWhatItsRowsPrint) {
    const auto data = Read(BakeryLines());
    Print(*data);
    const auto section = Section(PrintedPages().front(), kWithholdingTitle);
    // Two codes and two payroll categories under one total; tax withheld shows negative, in
    // the rows and in the total alike.
    EXPECT_EQ(std::vector<std::string>(section.begin() + 9, section.end()),
              (std::vector<std::string>{
                  "NABN", "No ABN withholding", "47.00 %", "$2,000.00", "-$940.00", "NABX",
                  "No ABN withholding on contracto\xE2\x80\xA6", "47.00 %", "$1,000.00", "-$470.00",
                  "Wages", "$48,000.00", "Superannuation", "$4,560.00", "Total for withholdings",
                  "$55,560.00", "-$1,410.00"}));
}

}  // namespace

namespace {

// A statement whose only records are income accounts, all of them unlinked at T1.
std::vector<std::string> IncomeAccountLines(int count) {
    auto lines = QuarterlyBasLines();
    for (int i = 0; i < count; ++i)
        lines.push_back("D3\t4-" + std::to_string(1000 + i) + "\tIncome " + std::to_string(i) +
                        "\t100");
    return lines;
}

// The first texts of a page: its stamp.
std::vector<std::string> StampOf(const Page& page) {
    std::vector<std::string> texts;
    for (const auto* record : TextsOf(page))
        if (record->text.rfind("Session ", 0) == 0) texts.push_back(record->text);
    return texts;
}

TEST_F(ExceptionReportTest, WhatDoesNotFitAboveTheFootGoesWholeToANewPage) {
    const auto data = Read(IncomeAccountLines(40));
    PrintableHeightCm(15);  // the foot at 14.5 cm
    Print(*data);
    const auto& pages = PrintedPages();
    ASSERT_EQ(pages.size(), 4u);
    for (size_t i = 1; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const auto texts = TextsOf(pages[i]);
        EXPECT_EQ(texts[0]->asked.Top, 2);
        EXPECT_EQ(StampOf(pages[i]), StampOf(pages[0]));
        EXPECT_EQ(TextOn(pages[i], "Page " + std::to_string(i + 1)).asked.Left, 19);
    }
    // The second GST list has no room for its first line: it goes on under the repeated
    // column headings.
    EXPECT_EQ(TextsFrom(pages[1], "Page 2").at(1), "Code");
    EXPECT_FLOAT_EQ(TextOn(pages[1], "Code").asked.Top, 3.85f);
    EXPECT_FLOAT_EQ(TextOn(pages[1], "G10 to G20 - Acquisition side").asked.Top, 5.1f);
    // A title without room for its headings, sub-heading and first row starts the next page.
    EXPECT_FALSE(HasText(pages[1], kInstalmentTitle));
    EXPECT_FLOAT_EQ(TextOn(pages[2], kInstalmentTitle).asked.Top, 3.85f);
    // The last row of a full page ends above the foot; the next starts under the headings.
    EXPECT_EQ(TextsOf(pages[2]).back()->text, "$100.00");
    EXPECT_NEAR(TextsOf(pages[2]).back()->asked.Top, 13.8f, 1e-4);
    EXPECT_FLOAT_EQ(TextOn(pages[3], "Acct #").asked.Top, 3.85f);
    EXPECT_FLOAT_EQ(TextOn(pages[3], "4-1019").asked.Top, 5.1f);
}

TEST_F(ExceptionReportTest, APreviewRecordsTheSamePagesAsPictures) {
    const auto data = Read(IncomeAccountLines(40));
    PrintableHeightCm(15);
    Panora93::RExceptionReport80 report;
    ASSERT_TRUE(report.Printout(*data, data->Style(), true));
    EXPECT_EQ(report.Canvas()->PageCount(), 4);
    EXPECT_EQ(FirstOutput().job, Canvora93::RecordingCanvasOutput::Job::None);
    EXPECT_FLOAT_EQ(TextOn(FirstOutput().Pictures()[3]->Records(), "4-1019").asked.Top, 5.1f);
}

TEST_F(ExceptionReportTest, ANewPageBeforePrintoutFailsInsteadOfStampingNothing) {
    Panora93::RExceptionReport80 report;
    EXPECT_THROW(report.Page(2), platform::Error);
    EXPECT_EQ(report.Canvas()->Page(), 0);
}

TEST_F(ExceptionReportTest, ATotalThatDoesNotFitTakesItsLastRowWithIt) {
    // The 41st row would fit at the foot of page 4, its total would not.
    const auto data = Read(IncomeAccountLines(41));
    PrintableHeightCm(15);
    Print(*data);
    const auto& pages = PrintedPages();
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(TextsOf(pages[3]).back()->text, "$100.00");
    EXPECT_FALSE(HasText(pages[3], "4-1040"));
    EXPECT_EQ(TextsFrom(pages[4], "Page 5"),
              (std::vector<std::string>{"Page 5", "Acct #", "Account name", "Reportable", "Amount",
                                        "4-1040", "Income 40", "$100.00", "Total for instalments",
                                        "$4,100.00"}));
    EXPECT_FLOAT_EQ(TextOn(pages[4], "4-1040").asked.Top, 5.1f);
    EXPECT_FLOAT_EQ(TextOn(pages[4], "Total for instalments").asked.Top, 6);
    EXPECT_EQ(PagesOpeningWithATotal(pages), std::vector<size_t>{});
}

TEST_F(ExceptionReportTest, ALongNameIsShortenedBeforeItsAmountNeverTheAmount) {
    const std::string payroll = "Salary sacrifice superannuation contributions for casual staff";
    const std::string account = "Commission income from the regional distribution agreements";
    auto lines = QuarterlyBasLines();
    lines.push_back("D2\t" + payroll + "\tSUPERANNUATION\t6-1200\t2500");
    lines.push_back("D3\t4-1000\t" + account + "\t2500");
    const auto data = Read(lines);
    Print(*data);
    const Page& page = PrintedPages().front();
    const auto texts = TextsOf(page);
    int shortened = 0;
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::string& text = texts[i]->text;
        const std::string full = text.rfind("Salary", 0) == 0 ? payroll : account;
        if (text.rfind("Salary", 0) != 0 && text.rfind("Commission", 0) != 0) continue;
        SCOPED_TRACE(full);
        ++shortened;
        ASSERT_TRUE(text.ends_with("\xE2\x80\xA6"));
        EXPECT_EQ(full.rfind(text.substr(0, text.size() - 3), 0), 0u);
        const CanvasRecord& amount = *texts[i + 1];
        EXPECT_EQ(amount.text, "$2,500.00");
        EXPECT_LE(text.size(), full.size());
        EXPECT_LE(texts[i]->drawn.Left + texts[i]->drawn.Width, amount.drawn.Left - 0.2f);
    }
    EXPECT_EQ(shortened, 2);
}

// A list's title, column headings and sub-heading go to the next page with its first row when
// the two do not fit together, also when that row is the list's only one and takes its total
// with it; so does a sub-heading of its own.
TEST_F(ExceptionReportTest, ATitleAndItsHeadingsGoToTheNextPageWithTheirFirstRow) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        double printableHeight;  // the foot half a centimetre above
        std::string lead;        // the title or sub-heading that goes with the row
        std::string firstRow;
    };
    const Case cases[] = {
        // Three empty lists above it put the instalment title at 21.45 cm; with its headings,
        // sub-heading, row and total it needs 4.05 cm.
        {"title", {"D3\t8-1000\tInterest income\t412.6"}, 25.5, kInstalmentTitle, "8-1000"},
        // The acquisition side's sub-heading stands at 14.85 cm, under a supply side of one row;
        // with its row and total it needs 2.05 cm.
        {"sub-heading",
         {"D0\tFRE\tGST free\tGOODS & SERVICES TAX\t2-1310\t2-1330\t0\t8800\t3300\t0\t0"},
         17,
         "G10 to G20 - Acquisition side",
         "FRE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = QuarterlyBasLines();
        lines.insert(lines.end(), c.records.begin(), c.records.end());
        const auto data = Read(lines);
        PrintableHeightCm(c.printableHeight);
        Print(*data);
        const auto& pages = PrintedPages();
        ASSERT_GE(pages.size(), 2u);
        EXPECT_FALSE(HasText(pages[0], c.lead));
        const auto rowAfterLead = TextsFrom(pages[1], c.lead);
        ASSERT_FALSE(rowAfterLead.empty());
        EXPECT_TRUE(std::find(rowAfterLead.begin(), rowAfterLead.end(), c.firstRow) !=
                    rowAfterLead.end());
        EXPECT_EQ(EndingWithALead(pages), std::vector<size_t>{});
    }
}

TEST_F(ExceptionReportTest, TheGapAfterTheLastTotalStartsNoPage) {
    const auto data = Read(IncomeAccountLines(40));
    PrintableHeightCm(15);
    Print(*data);
    ASSERT_EQ(PrintedPages().size(), 4u);
    EXPECT_EQ(TextsOf(PrintedPages().back()).back()->text, "$4,000.00");
}

TEST_F(ExceptionReportTest, APageTooShortForItsStampStillEnds) {
    // Limits above the top of the page, between it and the end of the stamp, and between that
    // and the end of the column headings.
    for (const double height : {1.0, 3.0, 4.5}) {
        SCOPED_TRACE(height);
        PrintableHeightCm(height);
        const auto data = Read(IncomeAccountLines(5));
        Print(*data);
        std::vector<std::string> rows;
        for (const auto& page : PrintedPages()) {
            EXPECT_EQ(StampOf(page).size(), 2u);
            for (const auto* record : TextsOf(page))
                if (record->text.rfind("4-", 0) == 0) rows.push_back(record->text);
        }
        EXPECT_EQ(rows,
                  (std::vector<std::string>{"4-1000", "4-1001", "4-1002", "4-1003", "4-1004"}));
        EXPECT_LT(PrintedPages().size(), 40u);
    }
}

TEST_F(ExceptionReportTest, GSTOption3ListsNoGSTCodesExceptOnTheAnnualReturns) {
    struct Case {
        const char* product;  // the annual flag of the product line
        bool listed;
    };
    for (const Case& c : {Case{"N", false}, Case{"Y", true}}) {
        SCOPED_TRACE(c.product);
        auto lines = QuarterlyBasLines();
        lines[0] = std::string("H0\tKEVA QUORVAN V5.0.0\tKESTRIN\tKestrin 2026.1\t") + c.product;
        lines[2] = "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t3\t3150\tFalse";
        lines[3] = "H3\tNEVER\tCASH";
        lines[4] = "H4\tNEVER\tCASH\t0\t0\t0";
        const auto data = Read(lines);
        EXPECT_EQ(data->Style(), c.listed ? Quorvan93::enS30_P : Quorvan93::enS30_D);
        PrintableHeightCm(28.7);
        Print(*data);
        EXPECT_EQ(HasText(PrintedPages().front(), kGSTTitle), c.listed);
    }
}

}  // namespace
