// Long names, descriptions and amounts in words stay inside their columns on the voucher, the
// audit report and the exception report.
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "views/reports/RAuditReport93.h"
#include "views/reports/RExceptionReport80.h"
#include "views/reports/RRecordTransation80.h"

namespace {

using namespace reporttest;
using Canvora93::CanvasRecord;

const std::string kLongName(80, 'M');
const std::string kEllipsis = "\xE2\x80\xA6";

float RightEnd(const CanvasRecord& record) { return record.drawn.Left + record.drawn.Width; }

const CanvasRecord* StartingWith(const Page& page, const std::string& start) {
    for (const auto* text : TextsOf(page))
        if (text->text.rfind(start, 0) == 0) return text;
    ADD_FAILURE() << "no text starting \"" << start << "\"";
    return nullptr;
}

class LongNamesTest : public ReportTest {
protected:
    // The bakery whose sales account, linked at T1, and GST collected account, posted to by the
    // code linked at G1, have long names.
    std::shared_ptr<Quorvan93::CData> Statement() {
        auto lines = BakeryLines();
        for (auto& line : lines)
            if (line.rfind("D3\t4-1000\t", 0) == 0)
                line = "D3\t4-1000\tSales " + kLongName + "\t67350.75";
        lines.push_back("D3\t2-1310\tGST " + kLongName + "\t-5000");
        auto data = Read(lines);
        data->Links()->Item("T1")->Add("T1", "4-1000", "D3");
        data->Links()->Item("G1")->Add("G1", "GST10", "D0");
        return data;
    }
};

TEST_F(LongNamesTest, AnAccountNameStopsBeforeItsAmountInTheAuditSummary) {
    const auto data = Statement();
    Panora93::RAuditReport93 report;
    ASSERT_TRUE(report.Printout(*data, data->Style(), false, false));
    bool seen = false;
    for (const auto& page : PrintedPages()) {
        const auto texts = TextsOf(page);
        for (size_t i = 0; i + 1 < texts.size(); ++i) {
            if (texts[i]->text.rfind("Sales M", 0) != 0) continue;
            seen = true;
            EXPECT_EQ(texts[i]->text.substr(texts[i]->text.size() - 3), kEllipsis);
            // The row's amount follows the name.
            EXPECT_LE(RightEnd(*texts[i]), texts[i + 1]->drawn.Left - 0.2f);
        }
    }
    EXPECT_TRUE(seen);
}

// A payroll category's name, at most 31 characters, ends before its amount: 31 wide capitals
// before a nine-digit amount are shortened in the summary, where they would run over it, and
// stay whole in the detailed layout, whose amount stands further right.
TEST_F(LongNamesTest, APayrollNameStopsBeforeItsAmountInTheAuditReport) {
    const std::string name(40, 'W');
    auto lines = BakeryLines();
    lines.push_back("D2\t" + name + "\tWAGES\t6-1100\t123456789");
    MeasureWithFonts();
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed ? "detailed" : "summary");
        const auto data = Read(lines);
        data->Links()->Item("W1")->Add("W1", name, "D2");
        PrintableHeightCm(28.7);
        Panora93::RAuditReport93 report;
        ASSERT_TRUE(report.Printout(*data, data->Style(), detailed, false));
        int seen = 0;
        for (const auto& page : PrintedPages()) {
            const auto texts = TextsOf(page);
            for (size_t i = 0; i + 1 < texts.size(); ++i) {
                const std::string& text = texts[i]->text;
                if (text.rfind("WWW", 0) != 0) continue;
                ++seen;
                if (detailed) {
                    EXPECT_EQ(text, name.substr(0, 31));
                } else {
                    ASSERT_TRUE(text.ends_with(kEllipsis)) << text;
                    EXPECT_EQ(name.rfind(text.substr(0, text.size() - 3), 0), 0u);
                }
                // The row's amount follows the name.
                EXPECT_EQ(texts[i + 1]->text, "$123,456,789.00");
                EXPECT_LE(RightEnd(*texts[i]), texts[i + 1]->drawn.Left - 0.2f);
            }
        }
        EXPECT_EQ(seen, 1);
    }
}

TEST_F(LongNamesTest, TheVoucherKeepsNamesInTheirBoxesAndWordsInItsFrame) {
    const auto data = Statement();
    // Words that would end past the frame (at 5.5 + 14.2 cm here) are written in figures.
    data->Values()->Item("9")->Value("77777");
    Panora93::RRecordTransation80 voucher;
    ASSERT_TRUE(voucher.Printout(*data, data->Style(), false, false));
    const Page& page = PrintedPages().front();
    EXPECT_TRUE(HasText(page, "77,777 Dollars and 0 Cents"));
    const CanvasRecord* name = StartingWith(page, "GST M");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text.substr(name->text.size() - 3), kEllipsis);
    // The name box ends at 12 cm, where the amount's box begins.
    EXPECT_LE(name->asked.Left + (RightEnd(*name) - name->drawn.Left), 12 - 0.2f);
}

// A tax code's description too long for the room before its rate ends, shortened, before the
// rate; nothing of it lies under the rate or the amounts, and no white box hides it there.
TEST_F(LongNamesTest, ATaxCodeDescriptionIsShortenedBeforeItsRateNotHiddenUnderIt) {
    const std::string gst = "Goods and services tax on taxable supplies of building materials";
    const std::string withholding =
        "No ABN withholding on payments to subcontractors and suppliers who quote no ABN";
    auto lines = BakeryLines();
    for (auto& line : lines) {
        if (line.rfind("D0\tGST\tGoods and services tax\t", 0) == 0)
            line = "D0\tGST\t" + gst + line.substr(line.find("\tGOODS"));
        if (line.rfind("D1\tNABN\tNo ABN withholding\t", 0) == 0)
            line = "D1\tNABN\t" + withholding + line.substr(line.find("\tNO ABN"));
    }
    MeasureWithFonts();
    struct Case {
        const char* report;
        bool detailed;
        int rows;  // with a long description
    };
    // Unlinked, the GST code is listed on both sides of the exception report.
    for (const Case& c : {Case{"exceptions", false, 3}, Case{"audit summary", false, 2},
                          Case{"audit detail", true, 2}}) {
        SCOPED_TRACE(c.report);
        const auto data = Read(lines);
        PrintableHeightCm(28.7);
        if (c.report == std::string("exceptions")) {
            Panora93::RExceptionReport80 report;
            ASSERT_TRUE(report.Printout(*data, data->Style(), false));
        } else {
            // Linked, the codes are listed at their fields.
            data->Links()->Item("G1")->Add("G1", "GST10", "D0");
            data->Links()->Item("W4")->Add("W4", "NABN47", "D1");
            Panora93::RAuditReport93 report;
            ASSERT_TRUE(report.Printout(*data, data->Style(), c.detailed, false));
        }
        int shortened = 0;
        for (const auto& page : PrintedPages()) {
            for (const auto& record : page)
                EXPECT_FALSE(record.kind == CanvasRecord::Box && record.fill == 0x02FFFFFFu)
                    << "a white box at " << record.asked.Left << ", " << record.asked.Top;
            const auto texts = TextsOf(page);
            for (size_t i = 0; i + 1 < texts.size(); ++i) {
                const std::string& text = texts[i]->text;
                const std::string& full = text.rfind("Goods", 0) == 0 ? gst : withholding;
                if (text.rfind(full.substr(0, 25), 0) != 0) continue;
                SCOPED_TRACE(full);
                ++shortened;
                ASSERT_TRUE(text.ends_with(kEllipsis)) << text;
                EXPECT_EQ(full.rfind(text.substr(0, text.size() - 3), 0), 0u);
                // The rate follows the description.
                EXPECT_TRUE(texts[i + 1]->text.ends_with(" %"));
                EXPECT_LE(RightEnd(*texts[i]), texts[i + 1]->drawn.Left - 0.2f);
            }
        }
        EXPECT_EQ(shortened, c.rows);
    }
}

}  // namespace
