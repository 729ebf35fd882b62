// The heading of a report's first page and the stamp of every page.
#include "views/reports/modReport.h"

#include <gtest/gtest.h>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "tools/clsCanvas.h"

namespace {

using namespace reporttest;
using namespace Panora93;
using Canvora93::AlignCenter;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::CanvasFont;
using Canvora93::CanvasRecord;
using Canvora93::clsCanvas;

// Both colours hold blue, green and red in their low three bytes, in that order: 0x80 stands in
// the blue byte here and in the red byte of the maroon.
constexpr std::uint32_t kNavy = 0x02800000;
constexpr std::uint32_t kMaroon = 0x02000080;
// Differs from the Arial fonts of the heading and the stamp, so finding it on the canvas
// afterwards shows that they put the caller's font back.
const CanvasFont kCallersFont{"Times New Roman", 11, false, true};

class ModReportTest : public ReportTest {
protected:
    // A canvas on the recording printer, at line 2 of page 1, in the caller's own font.
    clsCanvas& NewCanvas(std::int32_t orientation = 1) {
        // A second call destroys the earlier canvas, so a reference returned before it must no
        // longer be used.
        canvas = std::make_unique<clsCanvas>();
        canvas->Orientation(orientation);
        canvas->ScaleMode(7);
        canvas->UseCorrectiveAlgo(true);
        canvas->Font(kCallersFont);
        canvas->Line(2);
        canvas->Page(1);
        return *canvas;
    }
    // Reads the first canvas made since the printer was last installed. A test that makes several
    // canvases must install a printer before each, and something must be drawn before this is
    // called.
    const Page& Drawn() const { return PrintedPages().front(); }

    std::unique_ptr<clsCanvas> canvas;
};

TEST_F(ModReportTest, HeadingAndStampStandWhereTheFirstPageWantsThem) {
    const auto data = Read(QuarterlyBasLines({"14 Harrow Lane", "   ", "Ballarat VIC 3350"}));
    data->Header_Document()->DocumentID("4001234");
    clsCanvas& canvas = NewCanvas();

    PrintReportHeading(canvas, *data, "Exception Report");
    EXPECT_FLOAT_EQ(canvas.Line(), 7.35f);
    // Single-digit parts show the padding: 9, 5, 3 prints as 09:05:03, and year, month, day 2026,
    // 4, 7 as 07/04/2026.
    PrintPageStamp(canvas, *data, {9, 5, 3}, {2026, 4, 7});
    EXPECT_FLOAT_EQ(canvas.Line(), 9.2f);
    EXPECT_EQ(canvas.Font(), kCallersFont);
    EXPECT_EQ(canvas.ForeColor(), 0x02000000u);

    struct Expected {
        std::string text;
        // The anchor asked for, which depends on the alignment: the left edge, the centre or the
        // right edge of the text.
        float left;
        float top;
        Canvora93::eAlign align;
        CanvasFont font;
        std::uint32_t colour;
    };
    const CanvasFont large{"Arial", 14, true};
    const CanvasFont small{"Arial", 10};
    const CanvasFont stamp{"Arial", 9, true};
    // The blank address line is skipped without a gap.
    const std::vector<Expected> expected{
        {"Harrow Lane Bakery Pty Ltd", 10.5f, 2, AlignCenter, large, kNavy},
        {"14 Harrow Lane", 10.5f, 2.6f, AlignCenter, small, kNavy},
        {"Ballarat VIC 3350", 10.5f, 3.1f, AlignCenter, small, kNavy},
        {"ABN : 90 551 661 605 Branch: 001", 10.5f, 3.6f, AlignCenter, small, kNavy},
        {"Exception Report", 10.5f, 4.6f, AlignCenter, large, kMaroon},
        {data->GetStatementReportingPeriod(false), 10.5f, 5.85f, AlignCenter, large, kMaroon},
        {"Session Date :  07/04/2026", 2, 7.35f, AlignLeft, stamp, kNavy},
        {"Session Time :  09:05:03", 2, 7.7f, AlignLeft, stamp, kNavy},
        {"Document identification number : 4 001 234", 2, 8.05f, AlignLeft, stamp, kNavy},
        {"Page 1", 19, 8.05f, AlignRight, stamp, kNavy},
    };
    const auto texts = TextsOf(Drawn());
    // Stops the test on a different count, because the loop indexes both lists by the same number.
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i]->text, expected[i].text);
        EXPECT_FLOAT_EQ(texts[i]->asked.Left, expected[i].left);
        EXPECT_FLOAT_EQ(texts[i]->asked.Top, expected[i].top);
        EXPECT_EQ(texts[i]->hAlign, expected[i].align);
        EXPECT_EQ(texts[i]->font, expected[i].font);
        EXPECT_EQ(texts[i]->colour, expected[i].colour);
    }
    // The rule is the last thing the stamp draws. It runs from 2 for 17 cm, so it ends at 19,
    // where the page number ends.
    const CanvasRecord& rule = Drawn().back();
    ASSERT_EQ(rule.kind, CanvasRecord::Line);
    EXPECT_EQ(rule.asked, (Canvora93::CanvasRect{2, 8.45f, 17, 0}));
    EXPECT_EQ(rule.colour, 0x02000000u);
}

TEST_F(ModReportTest, WithoutAnAddressTheNumberLineFollowsTheName) {
    const auto data = Read(QuarterlyBasLines({}));
    clsCanvas& canvas = NewCanvas();
    PrintReportHeading(canvas, *data, "Setup Details");
    EXPECT_FLOAT_EQ(TextOn(Drawn(), "ABN : 90 551 661 605 Branch: 001").asked.Top, 2.6f);
    // Two address lines fewer than in the full heading, at 0.5 each: 7.35 becomes 6.35.
    EXPECT_FLOAT_EQ(canvas.Line(), 6.35f);
}

TEST_F(ModReportTest, TheNumberLineNamesTheNumberTheCompanyGave) {
    struct Case {
        Quorvan93::enumFormType form;
        std::string number;
        std::string branch;
        std::string line;
    };
    const std::vector<Case> cases{
        // A BAS always names its number an ABN.
        {Quorvan93::enFTBAS, "123456789", "", "ABN : 123 456 789"},
        {Quorvan93::enFTIAS, "90551661605", "", "ABN : 90 551 661 605"},
        {Quorvan93::enFTIAS, "123456789", "   ", "TFN : 123 456 789"},
        {Quorvan93::enFTIAS, "12345", " 02", "Number : 12 345 Branch:  02"},
    };
    // On an IAS the count of digits picks the name: eleven give ABN, nine TFN, and the five here
    // Number. Digits are grouped in threes from the right. A blank branch is left out, while " 02"
    // keeps its space, hence the two spaces after the colon.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto data = Read(QuarterlyBasLines());
        auto& company = *data->Company();
        company.FormType(c.form);
        company.ABN(c.number);
        company.ABNBranch(c.branch);
        // Installs a new printer so that Drawn() reads this round's canvas and not the first
        // round's.
        PrintableHeightCm(28.7);
        clsCanvas& canvas = NewCanvas();
        PrintReportHeading(canvas, *data, "Title");
        EXPECT_TRUE(HasText(Drawn(), c.line));
    }
}

TEST_F(ModReportTest, ThePageNumberEndsInsideThePrintableAreaOfAnyPrinter) {
    const auto data = Read(QuarterlyBasLines());
    struct Case {
        double printableWidth;  // cm
        float left;             // where the page number is asked for, on the normal page
        float drawnRight;       // where it ends on the printable area
    };
    // The centred page keeps 19 cm where that is half a centimetre inside the printable area;
    // on a printer with 2 cm margins it moves in as far as that needs.
    for (const Case& c : {Case{20, 19, 19 * 20.0f / 21 + 0.5f}, Case{17, 17.9118f, 16.5f}}) {
        SCOPED_TRACE(c.printableWidth);
        // A position is scaled by printable width / 21 and shifted by half the unprintable width.
        // At 17 cm, 19 would land at 19 * 17 / 21 + 2 = 17.38, past the limit of 17 - 0.5 = 16.5.
        // Asking for 14.5 * 21 / 17 = 17.9118 lands on 16.5.
        PrintableAreaCm(c.printableWidth, 28.7);
        clsCanvas& canvas = NewCanvas();
        PrintPageStamp(canvas, *data, {9, 5, 3}, {2026, 4, 7});
        const CanvasRecord& page = TextOn(Drawn(), "Page 1");
        EXPECT_NEAR(page.asked.Left, c.left, 1e-3);
        EXPECT_NEAR(page.drawn.Left + page.drawn.Width, c.drawnRight, 1e-3);
        // The rule shortens along with the page number, so both still end at the same place.
        EXPECT_NEAR(Drawn().back().asked.Left + Drawn().back().asked.Width, c.left, 1e-3);
    }
}

TEST_F(ModReportTest, ALandscapeReportCentresOnTheWiderPage) {
    const auto data = Read(QuarterlyBasLines());
    clsCanvas& canvas = NewCanvas(2);
    canvas.Page(12);
    PrintReportHeading(canvas, *data, "Audit Report");
    PrintPageStamp(canvas, *data, {23, 59, 59}, {2026, 12, 31});
    // The centre lies midway between the left edge at 2 and the page number's right edge: (2 +
    // 27.5) / 2 = 14.75, as (2 + 19) / 2 = 10.5 upright.
    EXPECT_FLOAT_EQ(TextOn(Drawn(), "Audit Report").asked.Left, 14.75f);
    EXPECT_FLOAT_EQ(TextOn(Drawn(), "Page 12").asked.Left, 27.5f);
    EXPECT_TRUE(HasText(Drawn(), "Session Time :  23:59:59"));
    EXPECT_EQ(Drawn().back().asked.Width, 25.5f);
}

}  // namespace
