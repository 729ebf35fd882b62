// The printed form's driver: pages per form type, the frame of every page, preview against
// print, and what happens when the canvas or the form type lets it down.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/model/CCompany.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderGST.h"
#include "platform/Colour.h"
#include "platform/Error.h"
#include "tests/views/printout/PrintoutProbe.h"
#include "tests/views/reports/ReportTestSupport.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using ::testing::ElementsAre;

struct PageCount {
    enumStyle30 style;
    char letter;
    int withWorksheetOption;  // pages under GST option 1
    int withOption3;
};

const PageCount kPageCounts[] = {
    {enS30_A, 'A', 3, 2}, {enS30_B, 'B', 2, 2}, {enS30_C, 'C', 3, 2}, {enS30_D, 'D', 3, 2},
    {enS30_F, 'F', 3, 2}, {enS30_G, 'G', 3, 2}, {enS30_I, 'I', 1, 1}, {enS30_J, 'J', 2, 2},
    {enS30_N, 'N', 1, 1}, {enS30_P, 'P', 3, 3}, {enS30_Q, 'Q', 2, 2}, {enS30_U, 'U', 3, 2},
    {enS30_V, 'V', 3, 2}, {enS30_W, 'W', 3, 2}, {enS30_X, 'X', 3, 2}, {enS30_Y, 'Y', 3, 2},
    {enS30_Z, 'Z', 3, 3},
};

// The form-type letter in its own font: a crossed choice box on a later page draws an "X" too.
bool HasLetter(const Records& page, const std::string& letter) {
    for (const auto& record : page)
        if (record.kind == CanvasRecord::Text && record.text == letter &&
            record.font == CanvasFont{"Arial", 16, true})
            return true;
    return false;
}

TEST(RPrintout80Test, PagesPerFormTypeAndGSTOption) {
    for (const PageCount& expected : kPageCounts) {
        for (int option : {1, 2, 3}) {
            PrintoutProbe probe;
            probe.data->Header_GST()->GSTOption(option);
            ASSERT_TRUE(probe.Print(expected.style, true));
            const Pages pages = probe.DrawnPages();
            const int count = option == 3 ? expected.withOption3 : expected.withWorksheetOption;
            EXPECT_EQ(static_cast<int>(pages.size()), count)
                << expected.letter << " option " << option;
            EXPECT_EQ(probe.printout.Canvas()->PageCount(), count);
            // The letter stands on the front page only.
            const std::string letter(1, expected.letter);
            for (size_t page = 0; page < pages.size(); ++page)
                EXPECT_EQ(HasLetter(pages[page], letter), page == 0) << letter << " page " << page;
        }
    }
}

// What a primitive is, apart from where the target put it.
struct Drawn {
    CanvasRecord::Kind kind;
    CanvasRect asked;
    std::string text;
    CanvasFont font;
    std::uint32_t colour;
    bool filled;
    bool operator==(const Drawn&) const = default;
};

std::vector<std::vector<Drawn>> WhatWasDrawn(const Pages& pages) {
    std::vector<std::vector<Drawn>> drawn;
    for (const auto& page : pages) {
        drawn.emplace_back();
        for (const auto& r : page)
            drawn.back().push_back({r.kind, r.asked, r.text, r.font, r.colour, r.fill.has_value()});
    }
    return drawn;
}

TEST(RPrintout80Test, PreviewAndPrintDrawTheSameInBlackAndWhite) {
    for (enumStyle30 style : {enS30_A, enS30_B, enS30_N, enS30_Q}) {
        PrintoutProbe probe;
        ASSERT_TRUE(probe.Print(style, true));
        const auto preview = WhatWasDrawn(probe.DrawnPages());
        ASSERT_TRUE(probe.Print(style, false));
        const auto printed = WhatWasDrawn(probe.DrawnPages());
        EXPECT_EQ(probe.LastOutput().job, RecordingCanvasOutput::Job::Ended);
        EXPECT_TRUE(preview == printed) << "form type " << style;

        for (const auto& page : printed)
            for (const auto& item : page) {
                if (item.kind == CanvasRecord::Picture) continue;
                EXPECT_EQ(platform::ColourToRgb(item.colour), platform::Rgb{});
                EXPECT_FALSE(item.filled);
            }
    }
}

// Every form page: the stamp, then the background box of the page's height, then the
// watermark, always 19 x 23 cm. The time and the rule end half a centimetre inside the
// printable area, 20 cm wide here (20.475 cm on the normal page).
TEST(RPrintout80Test, EveryFormPageStartsWithStampBackgroundAndWatermark) {
    PrintoutProbe probe;
    ASSERT_TRUE(probe.Print(enS30_B, true));
    const Pages pages = probe.DrawnPages();
    ASSERT_EQ(pages.size(), 2u);
    const float heights[] = {24, 15.25f};
    for (size_t page = 0; page < 2; ++page) {
        const Records& records = pages[page];
        ASSERT_GE(records.size(), 5u);
        EXPECT_EQ(records[0].text, "Session Date :  05/03/2004");
        EXPECT_EQ(records[0].asked, (CanvasRect{1, 0.35f, 0, 0}));
        EXPECT_EQ(records[0].font, (CanvasFont{"Arial Narrow", 10}));
        EXPECT_EQ(records[1].text, "Session Time :  09:05:07");
        EXPECT_EQ(records[1].hAlign, AlignRight);
        EXPECT_FLOAT_EQ(records[1].asked.Left, 20.475f);
        EXPECT_FLOAT_EQ(records[1].asked.Top, 0.35f);
        EXPECT_EQ(records[2].kind, CanvasRecord::Line);
        EXPECT_FLOAT_EQ(records[2].asked.Left + records[2].asked.Width, 20.475f);
        EXPECT_FLOAT_EQ(records[2].asked.Top, 0.75f);
        EXPECT_EQ(records[3].kind, CanvasRecord::Box);
        EXPECT_EQ(records[3].asked, (CanvasRect{0, 1, 21, heights[page]}));
        EXPECT_EQ(records[4].kind, CanvasRecord::Picture);
        EXPECT_EQ(records[4].asked, (CanvasRect{1, 1, 19, 23}));
    }
    const CanvasRecord& letter = pages[0][5];
    EXPECT_EQ(letter.text, "B");
    EXPECT_EQ(letter.asked, (CanvasRect{0.5f, 1.25f, 0, 0}));
    EXPECT_EQ(letter.hAlign, AlignCenter);
    EXPECT_EQ(letter.font, (CanvasFont{"Arial", 16, true}));
}

// Every text stays inside the printable area; the stamp's time, which the design ends at the
// sheet's edge, ends half a centimetre inside it.
TEST(RPrintout80Test, EveryTextStaysInsideThePrintableArea) {
    struct Printer {
        bool installed;
        double widthCm;  // of the printable area
    };
    // No printer: the whole sheet is printable, and the stamp ends at 20.5 cm.
    for (const Printer& p : {Printer{false, 21}, Printer{true, 20}, Printer{true, 19}}) {
        for (const PageCount& form : kPageCounts) {
            SCOPED_TRACE(std::string(1, form.letter) + " on " + std::to_string(p.widthCm));
            Canvora93::RecordedPrinter printer;
            printer.installed = p.installed;
            printer.printableWidthMm = p.widthCm * 10;
            printer.measure.withFonts = true;
            PrintoutProbe probe(printer);
            ASSERT_TRUE(probe.Print(form.style, true));
            const Pages pages = probe.DrawnPages();
            const auto width = static_cast<float>(p.widthCm);
            EXPECT_EQ(reporttest::TextsOutside(pages, width), std::vector<std::string>{});
            for (const Records& page : pages) {
                const CanvasRecord* time = FindText(page, "Session Time :  09:05:07");
                ASSERT_NE(time, nullptr);
                EXPECT_NEAR(time->drawn.Left + time->drawn.Width, width - 0.5f, 1e-4);
            }
        }
    }
}

TEST(RPrintout80Test, FormBsBackPageEndsWithTheDocumentNumberAndARuleAcrossThePage) {
    PrintoutProbe probe;
    probe.data->Header_Document()->DocumentID("40012345678");
    ASSERT_TRUE(probe.Print(enS30_B, true));
    const Records back = probe.DrawnPages().at(1);
    ASSERT_GE(back.size(), 2u);
    const CanvasRecord& number = back[back.size() - 2];
    EXPECT_EQ(number.text, probe.data->Header_Document()->DocumentID());
    EXPECT_EQ(number.asked, (CanvasRect{14.25f, 16, 0, 0}));
    EXPECT_EQ(number.vAlign, alignbottom);
    EXPECT_EQ(number.font, (CanvasFont{"Arial Narrow", 10, true}));
    EXPECT_EQ(back.back().kind, CanvasRecord::Line);
    EXPECT_EQ(back.back().asked, (CanvasRect{0, 16.25f, 21, 0}));
}

TEST(RPrintout80Test, ACanvasThatCannotPrintDrawsNothing) {
    RecordedPrinter failing;
    failing.failing = true;
    PrintoutProbe probe(failing);
    EXPECT_FALSE(probe.Print(enS30_A, false));
    EXPECT_EQ(probe.LastOutput().job, RecordingCanvasOutput::Job::None);
    for (const auto& page : probe.LastOutput().PrintedPages()) EXPECT_TRUE(page.empty());
    EXPECT_EQ(probe.Ui().Pointer(), platform::kPointerDefault);
    EXPECT_THAT(probe.Ui().pointerHistory.front(), platform::kPointerHourglass);
    EXPECT_TRUE(probe.Ui().boxes.empty());
}

// The heading's period cannot be worked out from a statement date that is not a date.
TEST(RPrintout80Test, AFailureWhileDrawingEndsTheJobRestoresThePointerAndReachesTheCaller) {
    PrintoutProbe probe;
    probe.data->Company()->Month("not a date");
    EXPECT_THROW(probe.Print(enS30_A, false), platform::Error);
    EXPECT_EQ(probe.LastOutput().job, RecordingCanvasOutput::Job::Abandoned);
    EXPECT_FALSE(probe.LastOutput().PrintedPages().front().empty());
    EXPECT_EQ(probe.Ui().Pointer(), platform::kPointerDefault);
}

TEST(RPrintout80Test, AFormTypeWithoutAFormPrintsNothingAndSaysSo) {
    for (int style : {-1, 17}) {
        PrintoutProbe probe;
        EXPECT_FALSE(probe.Print(static_cast<enumStyle30>(style), false));
        EXPECT_EQ(probe.LastOutput().job, RecordingCanvasOutput::Job::None);
        EXPECT_THAT(probe.Ui().Texts(),
                    ElementsAre("This statement has no form type: there is no form to print."));
        EXPECT_EQ(probe.Ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
        EXPECT_EQ(probe.Ui().Pointer(), platform::kPointerDefault);
    }
}

}  // namespace
