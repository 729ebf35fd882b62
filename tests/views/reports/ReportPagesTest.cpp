// What every report keeps to on its pages, on the end-to-end statements and on a large one:
// nothing drawn below the printable foot, every list's visible rows adding up to its printed
// total, no page that holds only the stamp, and a continued title only where its section goes
// on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "bench/LargeStatement.h"
#include "data/model/CData.h"
#include "platform/Digits.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"
#include "tests/tools/printout_render/Printouts.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "tests/views/sections/FixtureStatement.h"

namespace {

using namespace reporttest;
using Canvora93::CanvasRecord;
namespace fs = std::filesystem;

const char* const kReports[] = {"exceptions", "setup", "audit-summary", "audit-detail"};

// The statements the reports are checked on: each end-to-end fixture, and the wholesale
// business whose exception lists fill pages.
std::vector<std::string> Fixtures() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(testsupport::FixturePath("e2e")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The large statement of the benchmarks at a twentieth of its size, in a program folder of its
// own for as long as it lives.
class LargeStatement {
public:
    explicit LargeStatement(bool linked)
        : files_(bench::WriteLargeStatement(folder_.path(),
                                            bench::LargeStatementSize{}.Scaled(0.05))) {
        data_ = std::make_shared<Quorvan93::CData>();
        EXPECT_TRUE(data_->ReadFile((linked ? files_.linkedData : files_.data).string()));
    }
    Quorvan93::CData& data() const { return *data_; }

private:
    testsupport::TempFolder folder_;
    bench::LargeStatementFiles files_;
    std::shared_ptr<Quorvan93::CData> data_;
    // Last, so that the program folder is put back before the statement goes.
    testsupport::ScopedProgramFolder programFolder_{files_.home};
};

// The lines of a fixture file.
std::vector<std::string> FileLines(const std::string& fixture) {
    std::ifstream file(testsupport::FixturePath(fixture));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// An amount as the reports print it ("-$1,234.50"), in cents; none for any other text.
std::optional<long long> Cents(std::string text) {
    const bool negative = text.rfind("-$", 0) == 0;
    if (text.rfind(negative ? "-$" : "$", 0) != 0) return std::nullopt;
    std::string digits;
    for (char c : text)
        if (platform::IsDigit(c)) digits += c;
    const long long cents = std::stoll(digits);
    return negative ? -cents : cents;
}

// One printed line of a list: its texts by column (left edge or right edge as asked).
using PrintedLine = std::map<float, std::string>;

// The lines of the pages in the order drawn, those that reach below `visible` cm left out.
std::vector<PrintedLine> VisibleLines(const std::vector<Page>& pages, float visible) {
    std::vector<PrintedLine> lines;
    for (const auto& page : pages) {
        std::optional<float> top;
        for (const auto* text : TextsOf(page)) {
            if (text->drawn.Top + LineHeightCm(text->font) > visible) continue;
            if (text->asked.Top != top) lines.emplace_back();
            top = text->asked.Top;
            lines.back()[text->asked.Left] = text->text;
        }
    }
    return lines;
}

class ReportPagesTest : public ReportTest {
protected:
    // Prints the report of the statement on the recording printer, or previews it without a
    // printer, and answers its pages.
    std::vector<Page> Draw(const std::string& report, Quorvan93::CData& data, bool printer) {
        MeasureWithFonts();
        if (printer)
            PrintableHeightCm(28.7);
        else
            NoPrinter();
        const auto& printouts = printoutrender::Printouts();
        const auto printout = std::find_if(printouts.begin(), printouts.end(),
                                           [&](const auto& p) { return p.name == report; });
        EXPECT_TRUE(printout->draw(data, !printer));
        return printer ? PrintedPages() : PreviewPages();
    }

    // Checks the pages of every report of the statement, previewed without a printer and
    // printed.
    void CheckEveryReport(Quorvan93::CData& data) {
        for (const bool printer : {false, true}) {
            for (const std::string report : kReports) {
                SCOPED_TRACE(report + (printer ? " printed" : " previewed"));
                const auto pages = Draw(report, data, printer);
                // The reports keep half a centimetre inside the foot and the right edge of the
                // printable page.
                const bool landscape = report == "audit-detail";
                const float foot =
                    (printer ? (landscape ? 20.0f : 28.7f) : (landscape ? 21 : 29.5f)) - 0.5f;
                const float right =
                    (printer ? (landscape ? 28.7f : 20.0f) : (landscape ? 29.5f : 21)) - 0.5f;
                EXPECT_EQ(DrawnBelow(pages, foot), std::vector<std::string>{});
                EXPECT_EQ(TextsOutside(pages, right), std::vector<std::string>{});
                for (size_t i = 0; i < pages.size(); ++i)
                    EXPECT_FALSE(OnlyStamped(pages[i])) << "page " << i + 1;
                EXPECT_EQ(ContinuedTooEarly(pages), std::vector<std::string>{});
                EXPECT_EQ(EndingWithHeadings(pages), std::vector<size_t>{});
                if (report == "exceptions") {
                    EXPECT_EQ(EndingWithALead(pages), std::vector<size_t>{});
                }
                EXPECT_EQ(PagesOpeningWithATotal(pages), std::vector<size_t>{});
            }
        }
    }

    // Every list of the exception report: the amounts of its visible rows add up to the
    // totals printed under it. Answers how many lists were totalled.
    static int CheckExceptionTotals(const std::vector<Page>& pages, float visible) {
        constexpr float kAmount = 15, kTax = 19, kTotalText = 9;
        long long amounts = 0, taxes = 0;
        int lists = 0;
        for (const auto& line : VisibleLines(pages, visible)) {
            const auto text = [&](float column) {
                const auto found = line.find(column);
                return found == line.end() ? std::string() : found->second;
            };
            if (text(kTotalText) == "No exceptions") {
                EXPECT_EQ(amounts, 0);
                amounts = taxes = 0;
            } else if (text(kTotalText).rfind("Total for ", 0) == 0) {
                SCOPED_TRACE(text(kTotalText));
                EXPECT_EQ(Cents(text(kAmount)), amounts);
                if (line.contains(kTax)) {
                    EXPECT_EQ(Cents(text(kTax)), taxes);
                }
                amounts = taxes = 0;
                ++lists;
            } else if (const auto amount = Cents(text(kAmount))) {
                amounts += *amount;
                taxes += Cents(text(kTax)).value_or(0);
            }
        }
        return lists;
    }
};

TEST_F(ReportPagesTest, EveryExceptionListsVisibleRowsAddUpToItsPrintedTotal) {
    const LargeStatement large(false);
    const auto wholesale = Read(FileLines("reports/wholesale-many-unlinked.txt"));
    struct Case {
        const char* name;
        Quorvan93::CData& data;
        int lists;
    };
    for (const Case& c : {Case{"large", large.data(), 5}, Case{"wholesale", *wholesale, 5}}) {
        for (const bool printer : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (printer ? " printed" : " previewed"));
            const auto pages = Draw("exceptions", c.data, printer);
            EXPECT_GT(pages.size(), 2u);
            EXPECT_EQ(CheckExceptionTotals(pages, printer ? 28.7f : 29.5f), c.lists);
        }
    }
}

TEST_F(ReportPagesTest, NothingIsDrawnBelowThePrintableFootOfAnyReport) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture);
        const viewstest::FixtureStatement statement(fixture);
        CheckEveryReport(*statement.data());
    }
    const LargeStatement large(true);
    CheckEveryReport(large.data());
}

}  // namespace
