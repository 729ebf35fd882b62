// The exception report: which records each list shows, its totals, and its pages.
#include "views/reports/RExceptionReport80.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/model/CData.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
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

// Form type A: GST, withholding and instalments (option 2, so T1 is in use).
std::vector<std::string> BakeryLines() {
    auto lines = QuarterlyBasLines();
    for (const char* record : {
             "D0\tGST\tGoods and services tax\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t55000\t"
             "22000\t5000\t2000",
             "D0\tFRE\tGST free\tGOODS & SERVICES TAX\t2-1310\t2-1330\t0\t8800\t3300\t0\t0",
             "D0\tRET\tReturns to suppliers\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t0\t-1100\t"
             "0\t-100",
             "D1\tNABN\tNo ABN withholding\tNO ABN/TFN\t2-1410\t2-1420\t47\t2000\t-940",
             "D1\tNABX\tNo ABN withholding on contractors\tNO ABN/TFN\t2-1410\t2-1420\t47\t1000\t"
             "-470",
             "D2\tWages\tWAGES\t6-1100\t48000",
             "D2\tSuperannuation\tSUPERANNUATION\t6-1200\t4560",
             "D3\t1-1100\tCheque account\t15234.56",
             "D3\t4-1000\tSales\t67350.75",
             "D3\t8-1000\tInterest income\t412.6",
         })
        lines.push_back(record);
    return lines;
}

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
                  "RET", "Returns to suppliers - (Purchases)", "10.00 %", "$1,100.00", "$100.00",
                  "FRE", "GST free", "0.00 %", "$8,800.00", "$0.00",                      //
                  "Total for G1 to G9", "$9,900.00", "$100.00",                           //
                  "G10 to G20 - Acquisition side",                                        //
                  "GST", "Goods and services tax", "10.00 %", "$22,000.00", "$2,000.00",  //
                  "RET", "Returns to suppliers", "10.00 %", "-$1,100.00", "-$100.00",     //
                  "FRE", "GST free", "0.00 %", "$3,300.00", "$0.00",                      //
                  "Total for G10 to G20", "$24,200.00", "$1,900.00"}));

    const CanvasRecord& row = TextOn(page, "Returns to suppliers - (Purchases)");
    EXPECT_EQ(TextOn(page, "Total for G1 to G9").asked.Top, row.asked.Top + 0.4f + 0.4f + 0.5f);
    // The description's overflow hides under a white box from 9.5 cm.
    const auto mask = std::find_if(page.begin(), page.end(), [&](const CanvasRecord& record) {
        return record.kind == CanvasRecord::Box && record.asked.Top == row.asked.Top;
    });
    ASSERT_NE(mask, page.end());
    EXPECT_EQ(mask->asked, (Canvora93::CanvasRect{9.5f, row.asked.Top, 10, 0.5f}));
    EXPECT_EQ(mask->fill, 0x02FFFFFFu);
    EXPECT_EQ(mask->colour, 0x02FFFFFFu);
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
              (std::vector<std::string>{"NABN", "No ABN withholding", "47.00 %", "$2,000.00",
                                        "-$940.00", "NABX", "No ABN withholding on contractors",
                                        "47.00 %", "$1,000.00", "-$470.00", "Wages", "$48,000.00",
                                        "Superannuation", "$4,560.00", "Total for withholdings",
                                        "$55,560.00", "-$1,410.00"}));
}

}  // namespace
