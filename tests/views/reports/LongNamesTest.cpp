// Long names and amounts in words stay inside their columns on the voucher and the audit report.
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "views/reports/RAuditReport93.h"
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

}  // namespace
