// The business's name may run past its box on the printed form, but on every page of every form
// type that prints it, it ends inside the printable area: in a smaller size down to a floor,
// then shortened.
#include <gtest/gtest.h>

#include "data/model/CCompany.h"
#include "data/model/CHeaderGST.h"
#include "tests/views/printout/PrintoutProbe.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;

// 40 characters, the most a company name keeps, in wide capitals.
const std::string kLongName = "WATTLEBROOK JOINERY & CABINETMAKING PTY ";
const std::string kEllipsis = "\xE2\x80\xA6";

const enumStyle30 kFormTypes[] = {enS30_A, enS30_B, enS30_C, enS30_D, enS30_F, enS30_G,
                                  enS30_I, enS30_J, enS30_N, enS30_P, enS30_Q, enS30_U,
                                  enS30_V, enS30_W, enS30_X, enS30_Y, enS30_Z};

float RightEnd(const CanvasRecord& record) { return record.drawn.Left + record.drawn.Width; }

// The texts that print the name, whole or shortened.
std::vector<const CanvasRecord*> NameTexts(const Records& page, const std::string& name) {
    std::vector<const CanvasRecord*> texts;
    for (const auto& record : page)
        if (record.kind == CanvasRecord::Text && record.text.rfind(name.substr(0, 10), 0) == 0)
            texts.push_back(&record);
    return texts;
}

// The lines of the period beside the name on the front page: at 15 cm, the second level with
// the name.
std::vector<const CanvasRecord*> PeriodLines(const Records& records, const std::string& period) {
    std::vector<const CanvasRecord*> lines;
    for (const auto& record : records)
        if (record.kind == CanvasRecord::Text && !record.text.empty() && record.asked.Left == 15 &&
            period.find(record.text) != std::string::npos)
            lines.push_back(&record);
    return lines;
}

TEST(CompanyNameFitTest, ALongNameEndsInsideThePrintableAreaOnEveryPageThatPrintsIt) {
    struct Printer {
        bool installed;
        double widthCm;  // of the printable area
    };
    for (const Printer& p : {Printer{false, 21}, Printer{true, 20}, Printer{true, 19}}) {
        for (const enumStyle30 style : kFormTypes) {
            SCOPED_TRACE(std::to_string(style) + " on " + std::to_string(p.widthCm));
            RecordedPrinter printer;
            printer.installed = p.installed;
            printer.printableWidthMm = p.widthCm * 10;
            printer.measure.withFonts = true;
            PrintoutProbe probe(printer);
            probe.data->Company()->CompanyName(kLongName);
            // With the worksheet page on the form types that have one.
            probe.data->Header_GST()->GSTOption(1);
            ASSERT_TRUE(probe.Print(style, true));
            int printed = 0;
            for (const Records& page : probe.DrawnPages()) {
                for (const CanvasRecord* name : NameTexts(page, kLongName)) {
                    ++printed;
                    // Whole: a smaller size is room enough.
                    EXPECT_EQ(name->text, kLongName);
                    EXPECT_LE(RightEnd(*name), p.widthCm - 0.5 + 1e-4)
                        << name->font.Name << " " << name->font.Size << " at " << name->asked.Left;
                }
            }
            // The front page's heading at least.
            EXPECT_GE(printed, 1);
        }
    }
}

// On the front page the name ends before the period beside it on every form type, in a smaller
// size where it needs one; the period's lines start at 15 cm, the second level with the name.
TEST(CompanyNameFitTest, OnTheFrontPageALongNameEndsBeforeThePeriod) {
    const std::string name(40, 'W');
    for (const enumStyle30 style : kFormTypes) {
        SCOPED_TRACE(style);
        RecordedPrinter printer;
        printer.measure.withFonts = true;
        PrintoutProbe probe(printer);
        probe.data->Company()->CompanyName(name);
        const std::string period = probe.data->GetStatementReportingPeriod(true);
        const Records records = probe.Draw(style, Access::PrintFrontHeading, 1.0f, 2.0f);
        const auto names = NameTexts(records, name);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_LT(names.front()->font.Size, 12);
        const auto periodLines = PeriodLines(records, period);
        EXPECT_EQ(periodLines.size(), 2u);
        for (const CanvasRecord* line : periodLines)
            EXPECT_LT(RightEnd(*names.front()), line->drawn.Left) << line->text;
    }
}

// The name ends a quarter centimetre before the period, not at it: measured a fixed width a
// character, this name is too long for that room but not for the room up to the period.
TEST(CompanyNameFitTest, OnTheFrontPageTheNameEndsAQuarterCentimetreBeforeThePeriod) {
    RecordedPrinter printer;
    // 40 characters of 0.3475 cm: 13.9 cm from the name's start, 14 cm left of the period.
    printer.measure.characterWidthCm = 0.3475;
    PrintoutProbe probe(printer);
    const std::string name(40, 'W');
    probe.data->Company()->CompanyName(name);
    const std::string period = probe.data->GetStatementReportingPeriod(true);
    const Records records = probe.Draw(enS30_A, Access::PrintFrontHeading, 1.0f, 2.0f);
    const auto names = NameTexts(records, name);
    ASSERT_EQ(names.size(), 1u);
    const auto periodLines = PeriodLines(records, period);
    EXPECT_EQ(periodLines.size(), 2u);
    for (const CanvasRecord* line : periodLines)
        EXPECT_LE(RightEnd(*names.front()), line->drawn.Left - 0.25f + 1e-4f) << line->text;
}

// On the worksheet, where the name runs furthest right.
TEST(CompanyNameFitTest, ANameTooWideGetsSmallerDownToAFloorThenShortened) {
    struct Case {
        std::string name;
        bool smaller;    // than the designed 10 points
        bool shortened;  // with an ellipsis, at the floor of 7 points
    };
    const Case cases[] = {
        {"Harrow Lane Bakery Pty Ltd", false, false},
        {kLongName, true, false},
        {std::string(40, 'W'), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedPrinter printer;
        printer.installed = false;
        printer.measure.withFonts = true;
        PrintoutProbe probe(printer);
        probe.data->Company()->CompanyName(c.name);
        const Records records = probe.Draw(enS30_A, Access::PrintGSTWorksheet, 1.0f, 1.0f);
        const auto names = NameTexts(records, c.name);
        ASSERT_EQ(names.size(), 1u);
        const CanvasRecord& name = *names.front();
        EXPECT_EQ(name.asked.Left, 14.5f);
        EXPECT_EQ(name.font.Name, "Arial Narrow");
        EXPECT_EQ(name.font.Size < 10, c.smaller) << name.font.Size;
        EXPECT_GE(name.font.Size, 7);
        if (c.shortened) {
            EXPECT_EQ(name.font.Size, 7);
            ASSERT_TRUE(name.text.ends_with(kEllipsis));
            EXPECT_EQ(c.name.rfind(name.text.substr(0, name.text.size() - 3), 0), 0u);
        } else {
            EXPECT_EQ(name.text, c.name);
        }
        // No printer: the whole sheet is printable, and the name keeps half a centimetre
        // inside its edge.
        EXPECT_LE(RightEnd(name), 20.5f + 1e-4f);
    }
}

}  // namespace
