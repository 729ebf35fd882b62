// The audit report: which fields it prints in which order, its pages, and its rows.
#include "views/reports/RAuditReport93.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "views/reports/AuditFieldOrder.h"
#include "views/reports/AuditValueRow.h"

namespace {

using namespace reporttest;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::CanvasRecord;
using Panora93::AuditAmount;
using Panora93::AuditRowItem;

// The fields as the report would print them: used ones only, "L" after a field with links.
std::vector<std::string> PrintedFields(const Quorvan93::CData& data, bool detailed) {
    std::vector<std::string> fields;
    auto sections = Panora93::AuditSections(data, detailed);
    sections.push_back(Panora93::AuditSummaryFields(data));
    for (const auto& section : sections)
        for (const auto& field : section)
            if (data.IsUsedCell(field.cell))
                fields.push_back(field.cell + (field.links ? "L" : ""));
    return fields;
}

class AuditReportTest : public ReportTest {
protected:
    void Print(Quorvan93::CData& data, bool detailed) {
        Panora93::RAuditReport93 report;
        ASSERT_TRUE(report.Printout(data, data.Style(), detailed, false));
        EXPECT_EQ(FirstOutput().job, Canvora93::RecordingCanvasOutput::Job::Ended);
    }
    // The pages holding the text, by number from 1.
    std::vector<size_t> PagesWith(const std::string& text) const {
        std::vector<size_t> pages;
        for (size_t i = 0; i < PrintedPages().size(); ++i)
            if (HasText(PrintedPages()[i], text)) pages.push_back(i + 1);
        return pages;
    }
};

TEST_F(AuditReportTest, FieldsComeInTheirSectionsOrderPerFormTypeAndOption) {
    const auto bakery = Read(BakeryLines());
    ASSERT_EQ(bakery->Style(), Quorvan93::enS30_A);
    const auto summary = PrintedFields(*bakery, false);
    const auto detailed = PrintedFields(*bakery, true);
    // W4 before W3; T1 with its accounts under instalment option 2; 9 closes the summary.
    const std::vector<std::string> withholdingAndInstalments{"W1L", "W2L", "W4L", "W3L", "W5",
                                                             "T1L", "T2",  "T3",  "T11", "T4"};
    EXPECT_TRUE(std::search(summary.begin(), summary.end(), withholdingAndInstalments.begin(),
                            withholdingAndInstalments.end()) != summary.end());
    EXPECT_EQ(summary.front(), "G1L");
    EXPECT_EQ(summary.back(), "9");
    // The worksheet fields only in the detailed layout.
    EXPECT_EQ(std::count(summary.begin(), summary.end(), "G5"), 0);
    EXPECT_EQ(std::count(detailed.begin(), detailed.end(), "G5"), 1);
    EXPECT_EQ(std::count(detailed.begin(), detailed.end(), "G13L"), 1);

    // Instalment option 1: T7, T8, T9, T4 for any form type but N.
    const auto optionOne = Read(WithHeaders(BakeryLines(), {"H4\tQUARTERLY\tCASH\t1\t0\t3250"}));
    const auto fields = PrintedFields(*optionOne, false);
    const std::vector<std::string> instalments{"T7", "T8", "T9", "T4"};
    EXPECT_TRUE(std::search(fields.begin(), fields.end(), instalments.begin(), instalments.end()) !=
                fields.end());
    EXPECT_EQ(std::count(fields.begin(), fields.end(), "T1L"), 0);
}

TEST_F(AuditReportTest, WithholdingOnlyStatementsPrint9InTheWithholdingSection) {
    const auto data = Read(WithHeaders(BakeryLines(), WithholdingOnlyHeaders()));
    ASSERT_EQ(data->Style(), Quorvan93::enS30_I);
    const auto withholding = Panora93::AuditSections(*data, false).front();
    EXPECT_EQ(withholding.back().cell, "9");
    EXPECT_EQ(Panora93::AuditSummaryFields(*data).back().cell, "8B");
}

TEST_F(AuditReportTest, ValueRowsTakeTheirColumnsByFieldAndLayout) {
    using Items = std::vector<AuditRowItem>;
    const auto label = AuditRowItem{AuditRowItem::LabelLeft, 2};
    const auto total = AuditRowItem{AuditRowItem::LabelRight, 9};
    const auto rule = [](float from, float to) {
        return AuditRowItem{AuditRowItem::Rule, to, from};
    };
    const auto amount = [](AuditAmount what, float x) {
        return AuditRowItem{AuditRowItem::Amount, x, 0, what};
    };
    const struct {
        const char* field;
        bool links;
        bool detailed;
        Items items;
    } cases[] = {
        {"G1",
         true,
         false,
         {total, rule(10.15f, 13), amount(AuditAmount::Calc, 13), rule(13.25f, 16.15f),
          amount(AuditAmount::Reported, 16.15f), rule(16.4f, 19), amount(AuditAmount::GSTTax, 19)}},
        {"T1",
         false,
         false,
         {total, rule(10.15f, 13), amount(AuditAmount::Inc, 13), rule(16.4f, 19),
          amount(AuditAmount::Reported, 19)}},
        {"G5",
         false,
         true,
         {{AuditRowItem::MoveDown},
          label,
          amount(AuditAmount::Calc, 15.5f),
          amount(AuditAmount::Rounding, 18.5f),
          amount(AuditAmount::Reported, 21.5f),
          amount(AuditAmount::Manual, 24.5f),
          amount(AuditAmount::GSTTax, 27.5f)}},
        {"W2",
         true,
         true,
         {{AuditRowItem::MoveDown},
          total,
          rule(10.25f, 15.5f),
          amount(AuditAmount::Ex, 15.5f),
          rule(15.75f, 18.5f),
          amount(AuditAmount::Rounding, 18.5f),
          rule(18.75f, 21.5f),
          amount(AuditAmount::Reported, 21.5f),
          rule(21.75f, 24.5f),
          amount(AuditAmount::Manual, 24.5f),
          rule(24.75f, 27.5f),
          amount(AuditAmount::Tax, 27.5f)}},
        {"7D", false, false, {label, amount(AuditAmount::Reported, 19)}},
        {"T2", false, true, {label, {AuditRowItem::Rate, 21.5f}}},
        {"F4", false, false, {label, {AuditRowItem::ReasonRight, 16.15f}}},
        {"G24", false, true, {label, {AuditRowItem::ReasonLeft, 10}}},
        {"1C", false, true, {label, amount(AuditAmount::Reported, 21.5f)}},
        // G20 is the worksheet's last field, G21 the first after it.
        {"G20",
         true,
         false,
         {total, rule(10.15f, 13), amount(AuditAmount::Calc, 13), rule(13.25f, 16.15f),
          amount(AuditAmount::Reported, 16.15f), rule(16.4f, 19), amount(AuditAmount::GSTTax, 19)}},
        {"G21", true, false, {label, amount(AuditAmount::Reported, 19)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Panora93::AuditValueRowItems(c.field, c.links, c.detailed), c.items)
            << c.field << (c.detailed ? " detailed" : " summary");
}

TEST_F(AuditReportTest, AFieldListsItsLinkedRecordsAndClosesWithItsTotal) {
    auto lines = BakeryLines();
    lines.push_back("D2\tSalaries and wages of the permanent staff\tWAGES\t6-1100\t1000");
    const auto data = Read(lines);
    data->Links()->Item("G1")->Add("G1", "GST10", "D0");
    data->Links()->Item("W1")->Add("W1", "Salaries and wages of the permanent staff", "D2");
    data->Links()->Item("T1")->Add("T1", "4-1000", "D3");
    Print(*data, false);
    const Page& page = PrintedPages().front();
    EXPECT_TRUE(HasText(page, "Audit Report - Summary"));
    EXPECT_EQ(TextsFrom(page, "Goods and Services Tax").at(1), "Reporting Period - Quarterly");

    // The code row: code, description, rate, amount and GST.
    const auto row = TextsFrom(page, "Goods and services tax");
    ASSERT_GE(row.size(), 4u);
    EXPECT_EQ(row[1], "10.00 %");
    EXPECT_EQ(row[2], "$55,000.00");
    EXPECT_EQ(row[3], "$5,000.00");
    const CanvasRecord& description = TextOn(page, "Goods and services tax");
    EXPECT_FLOAT_EQ(description.asked.Left, 3.35f);
    const CanvasRecord& rate = TextOn(page, "10.00 %");
    EXPECT_FLOAT_EQ(rate.asked.Left, 9.9f);
    EXPECT_EQ(rate.hAlign, AlignRight);
    EXPECT_FLOAT_EQ(rate.asked.Top, description.asked.Top);

    const CanvasRecord& totalG1 = TextOn(page, "Total G1");
    EXPECT_FLOAT_EQ(totalG1.asked.Left, 9);
    EXPECT_EQ(totalG1.hAlign, AlignRight);
    // The summary layout's total follows the rows after the 0.35 of the list.
    EXPECT_NEAR(totalG1.asked.Top, description.asked.Top + 0.4f + 0.35f, 1e-4);

    // A payroll category shows the first 31 characters of its name, and its amount.
    const auto payroll = TextsFrom(PrintedPages().at(PagesWith("Total W1").at(0) - 1),
                                   "Salaries and wages of the perma");
    ASSERT_GE(payroll.size(), 2u);
    EXPECT_EQ(payroll[1], "$1,000.00");

    // Accounts at T1 under option 2: number, name and net activity.
    const Page& instalments = PrintedPages().at(PagesWith("Total T1").at(0) - 1);
    const auto account = TextsFrom(instalments, "4-1000");
    ASSERT_GE(account.size(), 3u);
    EXPECT_EQ(account[1], "Sales");
    EXPECT_EQ(account[2], "$67,350.75");
    // The instalment rate of T2 as a percentage.
    EXPECT_TRUE(HasText(instalments, "Instalment Rate 4.5"));
    EXPECT_EQ(TextsFrom(instalments, "T2 - " + data->GetCaption("T2", false, false)).at(1), "4.5%");
}

TEST_F(AuditReportTest, TheDetailedLayoutIsLandscapeWithEightColumns) {
    const auto data = Read(BakeryLines());
    data->Links()->Item("G1")->Add("G1", "GST10", "D0");
    Print(*data, true);
    const Page& page = PrintedPages().front();
    EXPECT_FLOAT_EQ(TextOn(page, "Audit Report - Detail").asked.Left, 14.75f);
    EXPECT_FLOAT_EQ(TextOn(page, "Difference").asked.Left, 24.5f);
    EXPECT_FLOAT_EQ(TextOn(page, "10.00 %").asked.Left, 10);
    EXPECT_FALSE(PagesWith("G5 - " + data->GetCaption("G5", false, false)).empty());
}

TEST_F(AuditReportTest, TheSummaryStartsAStampedPageOfItsOwn) {
    const auto data = Read(BakeryLines());
    Print(*data, false);
    const auto& pages = PrintedPages();
    ASSERT_GE(pages.size(), 2u);
    const Page& last = pages.back();
    EXPECT_EQ(PagesWith("Summary Sheet"), std::vector<size_t>{pages.size()});
    EXPECT_TRUE(HasText(last, "Page " + std::to_string(pages.size())));
    // Every page shows the stamp.
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(HasText(pages[i], "Page " + std::to_string(i + 1))) << i + 1;
}

TEST_F(AuditReportTest, ABreakAmongAFieldsRowsRepeatsTheTitleAndHeadings) {
    auto lines = BakeryLines();
    for (int i = 0; i < 60; ++i)
        lines.push_back("D3\t4-2" + std::to_string(100 + i) + "\tSales line " + std::to_string(i) +
                        "\t100");
    const auto data = Read(lines);
    for (int i = 0; i < 60; ++i)
        data->Links()->Item("T1")->Add("T1", "4-2" + std::to_string(100 + i), "D3");
    Print(*data, false);
    const auto continued = PagesWith("PAYG Instalments - Cont'd");
    ASSERT_FALSE(continued.empty());
    const Page& page = PrintedPages()[continued.front() - 1];
    // Stamp, continued title (0.7 below it) and the headings, then the rows go on.
    const auto texts = TextsFrom(page, "PAYG Instalments - Cont'd");
    EXPECT_EQ(texts.at(1), "A/C No");
    const float title = TextOn(page, "PAYG Instalments - Cont'd").asked.Top;
    EXPECT_NEAR(TextOn(page, "A/C No").asked.Top, title + 0.7f, 1e-4);
    // Rows reach down to the bottom margin and no further.
    EXPECT_EQ(DrawnBelow(PrintedPages(), 28.7f - 0.5f), std::vector<std::string>{});
}

// A field's total that does not fit below its last row takes that row with it to the next page:
// no page opens with a total. Rows that go on over a break stand under the headings of their
// columns, those they stood under: 7D's fuel accounts and total under the section's tax-code
// columns, not under 7D's own "Field Number & Description". The number of rows brings every
// place of the field's last rows to the foot of a page, in both layouts.
TEST_F(AuditReportTest, ATotalThatDoesNotFitTakesTheLastRowWithItUnderItsColumns) {
    std::vector<std::string> lines;
    std::ifstream file(testsupport::FixturePath("e2e/bas-y-fbt-fuel/input.txt"));
    for (std::string line; std::getline(file, line);)
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    constexpr int kMostRows = 65;
    const auto account = [](int i) { return "6-5" + std::to_string(200 + i); };
    const auto name = [](int i) { return "Fuel - truck " + std::to_string(i); };
    for (int i = 0; i < kMostRows; ++i)
        lines.push_back("D6\t" + account(i) + "\t" + name(i) + "\t100");
    for (const bool detailed : {false, true}) {
        for (int rows = 1; rows <= kMostRows; ++rows) {
            SCOPED_TRACE(std::to_string(rows) + (detailed ? " rows, detailed" : " rows, summary"));
            const auto data = Read(lines);
            ASSERT_EQ(data->Style(), Quorvan93::enS30_Y);
            for (int i = 0; i < rows; ++i) data->Links()->Item("7D")->Add("7D", account(i), "D6");
            PrintableHeightCm(28.7);
            Print(*data, detailed);
            const auto& pages = PrintedPages();
            EXPECT_EQ(PagesOpeningWithATotal(pages), std::vector<size_t>{});
            const auto totals = PagesWith("Total 7D");
            ASSERT_EQ(totals.size(), 1u);
            EXPECT_TRUE(HasText(pages[totals[0] - 1], name(rows - 1)));
            // The caption of its rows, and 7D's value in the summary after them.
            const auto captions = PagesWith("7D - " + data->GetCaption("7D", false, false));
            ASSERT_EQ(captions.size(), 2u);
            const auto columns = HeadingsBefore(pages[captions[0] - 1], "7D - ");
            for (size_t page = captions[0] + 1; page <= totals[0]; ++page)
                EXPECT_EQ(HeadingsBefore(pages[page - 1]), columns) << "page " << page;
            for (int i = 0; i < rows; ++i) EXPECT_EQ(PagesWith(name(i)).size(), 1u) << name(i);
        }
    }
}

TEST_F(AuditReportTest, SectionsStartWithRoomAndBreaksContinueUnderTheStamp) {
    auto lines = BakeryLines();
    for (int i = 0; i < 30; ++i)
        lines.push_back("D3\t4-2" + std::to_string(100 + i) + "\tSales line\t100");
    const auto data = Read(lines);
    data->Links()->Item("G1")->Add("G1", "GST10", "D0");
    data->Links()->Item("G11")->Add("G11", "GST10", "D0");
    for (int i = 0; i < 30; ++i)
        data->Links()->Item("T1")->Add("T1", "4-2" + std::to_string(100 + i), "D3");
    const std::vector<std::string> titles{"Goods and Services Tax", "PAYG Withholding",
                                          "PAYG Instalments", "Summary Sheet"};
    // Printable heights a quarter centimetre apart bring every block to the foot of a page.
    for (float height = 12; height <= 29; height += 0.25f) {
        SCOPED_TRACE(height);
        PrintableHeightCm(height);
        Print(*data, false);
        for (const auto& page : PrintedPages()) {
            for (const auto* text : TextsOf(page)) {
                const bool title =
                    std::find(titles.begin(), titles.end(), text->text) != titles.end();
                // A section starts only with 4 cm of room below the field's gap.
                if (title) {
                    EXPECT_LE(text->asked.Top, height - 0.5f - 4 + 1e-4);
                }
                // A continued title stands right under the stamp.
                if (text->text.ends_with(" - Cont'd")) {
                    EXPECT_FLOAT_EQ(text->asked.Top, 2 + 1.85f);
                }
            }
        }
        EXPECT_EQ(DrawnBelow(PrintedPages(), height - 0.5f), std::vector<std::string>{});
        EXPECT_EQ(ContinuedTooEarly(PrintedPages()), std::vector<std::string>{});
        EXPECT_EQ(EndingWithHeadings(PrintedPages()), std::vector<size_t>{});
    }
}

TEST_F(AuditReportTest, APageTooShortForItsStampStillEnds) {
    const auto data = Read(BakeryLines());
    data->Links()->Item("G1")->Add("G1", "GST10", "D0");
    PrintableHeightCm(1);
    Print(*data, false);
    EXPECT_GT(PrintedPages().size(), 2u);
    EXPECT_EQ(PagesWith("Summary Sheet").size(), 1u);
}

}  // namespace
