/*
 * Draws on a clsCanvas whose output records what reaches it, then checks the recorded rectangles,
 * texts, colours and job state. The Canvas helper sets up the canvas and picks out the records of
 * the current page, which lie in a preview picture or in the printer's last page depending on the
 * mode. The size of the recorded printer decides how coordinates are mapped, so tests that need
 * exact positions use no printer, where nothing is scaled, and the mapping tests choose sizes that
 * give simple ratios. Errors are provoked through values the target refuses or through a printer
 * set to fail.
 */
#include "tools/clsCanvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/Error.h"
#include "tools/RecordingCanvas.h"

using namespace Canvora93;

namespace {

constexpr std::uint32_t kRed = 0x020000FF;
constexpr std::uint32_t kYellow = 0x0200FFFF;

// A canvas on a recording output, set up as the reports set theirs up.
struct Canvas {
    // Preview is set before the other properties, so in preview mode the first page already exists
    // when they are applied. Orientation has to be set explicitly because a new canvas starts in
    // landscape, and the mapping tests count on a portrait page of 21 by 29.5.
    explicit Canvas(RecordedPrinter printer = {}, bool preview = true)
        : output(std::make_shared<RecordingCanvasOutput>(printer)), canvas(output) {
        canvas.Preview(preview);
        canvas.Orientation(1);
        canvas.ScaleMode(7);
        canvas.DrawMode(13);
        canvas.FontTransparent(true);
    }

    // What the current page holds: the current preview picture, or the printer's last page.
    const std::vector<CanvasRecord>& Records() const {
        // When printing, a page must have been started before this is called, since back() needs a
        // non-empty list.
        if (!canvas.Preview()) return output->PrintedPages().back();
        // Indexed by the page count and not taken from the end: pictures are kept for reuse, so
        // after a restart there can be three pictures while only page 1 is current.
        return output->Pictures()[static_cast<size_t>(canvas.PageCount()) - 1]->Records();
    }
    // For tests that draw one thing. A wrong count is reported without stopping the test, and the
    // first record is returned, so at least one must exist.
    const CanvasRecord& Only() const {
        EXPECT_EQ(Records().size(), 1u);
        return Records().front();
    }

    // Declared before canvas because members are initialised in this order and canvas is built
    // from output.
    std::shared_ptr<RecordingCanvasOutput> output;
    clsCanvas canvas;
};

RecordedPrinter NoPrinter() {
    RecordedPrinter printer;
    printer.installed = false;
    return printer;
}

// Takes millimetres, while the canvas works in centimetres here: 200 wide becomes 20 of the 21 on
// a portrait page.
RecordedPrinter PrinterOf(double widthMm, double heightMm) {
    RecordedPrinter printer;
    printer.printableWidthMm = widthMm;
    printer.printableHeightMm = heightMm;
    return printer;
}

// Compares with float tolerance because mapped coordinates are products of rounded factors.
void ExpectNear(const CanvasRect& actual, const CanvasRect& expected) {
    EXPECT_FLOAT_EQ(actual.Left, expected.Left);
    EXPECT_FLOAT_EQ(actual.Top, expected.Top);
    EXPECT_FLOAT_EQ(actual.Width, expected.Width);
    EXPECT_FLOAT_EQ(actual.Height, expected.Height);
}

// Keeps the order of drawing, so index 0 is the first line of a text.
std::vector<float> LineTops(const std::vector<CanvasRecord>& records) {
    std::vector<float> tops;
    for (const auto& record : records) tops.push_back(record.drawn.Top);
    return tops;
}

}  // namespace

TEST(Canvas, StartsPrintingInLandscapeWithThePrintersFont) {
    auto output = std::make_shared<RecordingCanvasOutput>();
    clsCanvas canvas(output);
    EXPECT_EQ(canvas.Orientation(), 2);
    EXPECT_FLOAT_EQ(canvas.NormalWidth(), 29.5f);
    EXPECT_FLOAT_EQ(canvas.NormalHeight(), 21);
    EXPECT_FALSE(canvas.Preview());
    EXPECT_EQ(canvas.PageCount(), 0);
    EXPECT_EQ(canvas.Picture(1), nullptr);
    EXPECT_EQ(canvas.Font(), (CanvasFont{"Arial", 10}));
    EXPECT_EQ(&canvas.Target(), &output->Printer());

    // With no printer to take a font from, the canvas keeps the default one.
    clsCanvas withoutPrinter(std::make_shared<RecordingCanvasOutput>(NoPrinter()));
    EXPECT_EQ(withoutPrinter.Font(), CanvasFont{});
}

TEST(Canvas, NewCanvasesDrawOnTheOutputsOfTheInstalledFactory) {
    platform::ScopedService<CanvasOutputFactory> factory(
        std::make_unique<RecordingOutputFactory>(PrinterOf(190, 277)));
    clsCanvas canvas;
    // The cast holds because the factory installed just above is a RecordingOutputFactory. Its
    // list shows that the canvas asked for exactly one output.
    auto& made = static_cast<RecordingOutputFactory&>(*factory).outputs;
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(&canvas.Target(), &made.front()->Printer());
}

TEST(Canvas, PreviewPagesAndPictures) {
    Canvas c;
    EXPECT_EQ(c.canvas.PageCount(), 1);
    c.canvas.PrintText(1, 1, "page one", AlignLeft);
    c.canvas.NewPage();
    c.canvas.NewPage();
    EXPECT_EQ(c.canvas.PageCount(), 3);
    EXPECT_EQ(c.canvas.Picture(0), nullptr);
    EXPECT_EQ(c.canvas.Picture(4), nullptr);
    EXPECT_EQ(c.canvas.Picture(-1), nullptr);
    ASSERT_NE(c.canvas.Picture(3), nullptr);
    // Drawing goes to the newest page, so the target is that of picture 3.
    EXPECT_EQ(&c.canvas.Target(), &c.canvas.Picture(3)->Target());
    // The normal page in twips, portrait.
    EXPECT_EQ(c.canvas.Picture(3)->Width(), 11906);
    // 21 cm is 21 / 2.54 * 1440 = 11905.5 twips, and 29.5 cm is 16724.4, both rounded to the
    // nearest whole number.
    EXPECT_EQ(c.canvas.Picture(3)->Height(), 16724);
    c.canvas.Orientation(2);
    EXPECT_EQ(c.canvas.Picture(3)->Width(), 16724);

    // Switching preview on again starts over at page 1, even though it was already on.
    c.canvas.Preview(true);
    EXPECT_EQ(c.canvas.PageCount(), 1);
    EXPECT_TRUE(c.Records().empty()) << "page 1 is cleared";
    EXPECT_EQ(c.output->Pictures().size(), 3u) << "pictures are used again";

    c.canvas.Preview(false);
    EXPECT_EQ(c.canvas.PageCount(), 0);
    EXPECT_EQ(c.canvas.Picture(1), nullptr);
}

// The values set here differ from those a fresh page has (draw style 0, fill style 1, fill colour
// 0), so the last three checks can tell a carried value from an untouched one.
TEST(Canvas, StoredStateIsCarriedToEveryNewPageButTheTargetsOwnIsNot) {
    Canvas c;
    c.canvas.ForeColor(kRed);
    c.canvas.Font({"Arial Narrow", 8, true});
    c.canvas.FontTransparent(false);
    c.canvas.DrawStyle(2);
    c.canvas.FillStyle(0);
    c.canvas.FillColor(kYellow);
    c.canvas.NewPage();
    const CanvasTarget& page = c.canvas.Target();
    EXPECT_EQ(page.ForeColor(), kRed);
    EXPECT_EQ(page.Font(), (CanvasFont{"Arial Narrow", 8, true}));
    EXPECT_FALSE(page.FontTransparent());
    EXPECT_EQ(page.ScaleMode(), 7);
    EXPECT_EQ(page.DrawMode(), 13);
    EXPECT_EQ(page.DrawStyle(), 0);
    EXPECT_EQ(page.FillStyle(), 1);
    EXPECT_EQ(page.FillColor(), 0u);
}

TEST(Canvas, AValueTheTargetRefusesFailsAndIsStoredAllTheSame) {
    Canvas c;
    try {
        c.canvas.DrawMode(0);
        FAIL() << "draw mode 0";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), 380);
    }
    // The getter answers with the stored value, not with what the target accepted.
    EXPECT_EQ(c.canvas.DrawMode(), 0);
    EXPECT_THROW(c.canvas.FillStyle(8), platform::Error);
    // A new page skips what the page refuses and applies the rest.
    c.canvas.ForeColor(kRed);
    c.canvas.NewPage();
    EXPECT_EQ(c.canvas.PageCount(), 2);
    EXPECT_EQ(c.canvas.Target().ForeColor(), kRed);
}

TEST(Canvas, WithoutAPrinterNothingIsMapped) {
    Canvas c(NoPrinter());
    EXPECT_DOUBLE_EQ(c.canvas.WidthProp(), 1);
    EXPECT_DOUBLE_EQ(c.canvas.HeightProp(), 1);
    c.canvas.UseCorrectiveAlgo(true);
    c.canvas.PrintSquare(3, 4, 5, 6, kRed, kRed);
    ExpectNear(c.Only().drawn, {3, 4, 5, 6});
}

// The printable width is 20 of 21, which leaves a margin of 0.5 on each side. The box from 0 to 21
// is scaled to a width of 20 and shifted by 0.5, so it ends at 20.5. Top and height stay as asked
// although only 25 of 29.5 can be printed.
TEST(Canvas, CorrectiveMappingCentresAcrossAndKeepsTheHeight) {
    Canvas c(PrinterOf(200, 250));
    c.canvas.UseCorrectiveAlgo(true);
    EXPECT_DOUBLE_EQ(c.canvas.WidthProp(), 20.0 / 21);
    c.canvas.PrintSquare(0, 10, 21, 2, kRed, kRed);
    const CanvasRecord& box = c.Only();
    EXPECT_FLOAT_EQ(box.drawn.Left, 0.5f);
    EXPECT_FLOAT_EQ(box.drawn.Left + box.drawn.Width, 20.5f);
    EXPECT_FLOAT_EQ(box.drawn.Top, 10);
    EXPECT_FLOAT_EQ(box.drawn.Height, 2);
    EXPECT_EQ(box.asked, (CanvasRect{0, 10, 21, 2})) << "the caller's own coordinates";
}

// Both axes shrink by their own factor, 20 / 21 across and 28.7 / 29.5 down, with no centring
// shift. The line's left edge moves from 2 to about 1.905 and its top from 4 to about 3.892. The
// third and fourth arguments are extents, not an end point.
TEST(Canvas, ProportionalMappingScalesByThePrintableArea) {
    Canvas c(PrinterOf(200, 287));
    c.canvas.PrintLine(2, 4, 3, 0, kRed);
    const CanvasRecord& line = c.Only();
    EXPECT_FLOAT_EQ(line.drawn.Left, 2 * 20.0f / 21);
    EXPECT_FLOAT_EQ(line.drawn.Width, 3 * 20.0f / 21);
    EXPECT_FLOAT_EQ(line.drawn.Top, 4 * 28.7f / 29.5f);
    EXPECT_FLOAT_EQ(line.drawn.Height, 0);
    EXPECT_EQ(line.kind, CanvasRecord::Line);
}

TEST(Canvas, PreviewAcrossThePrintersOrientationTurnsItsPage) {
    // The printable sizes are single precision.
    const double across = static_cast<double>(28.7f) / 29.5;
    Canvas preview(PrinterOf(200, 287));
    preview.canvas.Orientation(2);
    EXPECT_DOUBLE_EQ(preview.canvas.WidthProp(), across);
    EXPECT_DOUBLE_EQ(preview.canvas.HeightProp(), 20.0 / 21);

    // Printing turns the printer itself, so its page turns with it.
    Canvas print(PrinterOf(200, 287), false);
    print.canvas.Orientation(2);
    EXPECT_EQ(print.output->PrinterOrientation(), 2);
    EXPECT_DOUBLE_EQ(print.canvas.WidthProp(), across);
    EXPECT_DOUBLE_EQ(print.canvas.HeightProp(), 20.0 / 21);
}

// With a step of 0.35 and two lines, bottom alignment starts two steps higher, 5 - 0.7 = 4.3.
// Middle alignment raises the text by half of the sum of letter height and step, 5 - (0.5 + 0.35)
// / 2 = 4.575. The second line follows one step below in each case.
TEST(Canvas, LinesOfATextStepByTheSpacingFromTheVerticalAlignment) {
    struct Case {
        enumVAlign vAlign;
        std::vector<float> tops;
    } cases[] = {
        {AlignTop, {5, 5.35f}},
        {alignbottom, {4.3f, 4.65f}},
        // Raised by half of the height of "A" (0.5) and one step.
        {AlignMiddle, {4.575f, 4.925f}},
    };
    for (const auto& c : cases) {
        Canvas canvas(NoPrinter());
        canvas.canvas.MultiLineSpacing(0.35f);
        canvas.canvas.PrintText(2, 5, "First\r\nSecond", AlignLeft, c.vAlign);
        const auto tops = LineTops(canvas.Records());
        ASSERT_EQ(tops.size(), 2u);
        EXPECT_NEAR(tops[0], c.tops[0], 1e-5) << c.vAlign;
        EXPECT_NEAR(tops[1], c.tops[1], 1e-5) << c.vAlign;
        EXPECT_EQ(canvas.Records()[1].text, "Second");
        // Each line records the position the caller gave, not its own stepped one.
        EXPECT_EQ(canvas.Records()[1].asked, (CanvasRect{2, 5, 0, 0}));
    }
}

// With the spacing left at 0, PrintText works out the step itself. 23.6 / 29.5 is 0.8, so the step
// is 0.5 * 0.8 * 0.85 = 0.34 and the lines start at 8, 8.34 and 8.68.
TEST(Canvas, TheAutomaticStepIsTheLineHeightScaledByThePrintableHeight) {
    Canvas c(PrinterOf(200, 236));
    c.canvas.PrintText(1, 10, "One\r\nTwo\r\nThree", AlignLeft);
    const auto tops = LineTops(c.Records());
    const float step = static_cast<float>(0.5 * (23.6 / 29.5) * 0.85);
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_NEAR(tops[0], 10 * 23.6 / 29.5, 1e-5);
    EXPECT_NEAR(tops[2] - tops[0], 2 * step, 1e-5);
    EXPECT_FLOAT_EQ(c.canvas.MultiLineSpacing(), 0) << "the step is for that call only";
}

// The recorder counts 0.2 for a character, and a doubled ampersand is drawn as one, so the text
// has 11 characters and is 2.2 wide. A limit of 1.1 leaves room for five of them, "Tom &". The
// limit cuts left-aligned text only, and 0 means no limit. Right alignment starts a full width
// before 10, centring half a width.
TEST(Canvas, HorizontalAlignmentAndTheWidthLimit) {
    struct Case {
        eAlign hAlign;
        float maxWidth;
        std::string drawn;
        float left;
    } cases[] = {
        {AlignLeft, 0, "Tom & Jerry", 10},
        {AlignLeft, 1.1f, "Tom &", 10},
        {AlignRight, 1.1f, "Tom & Jerry", 10 - 11 * 0.2f},
        {AlignCenter, 1.1f, "Tom & Jerry", 10 - 11 * 0.1f},
    };
    for (const auto& c : cases) {
        Canvas canvas(NoPrinter());
        canvas.canvas.PrintText(10, 3, "Tom && Jerry", c.hAlign, AlignTop, c.maxWidth);
        const CanvasRecord& text = canvas.Only();
        EXPECT_EQ(text.text, c.drawn) << c.hAlign;
        EXPECT_FLOAT_EQ(text.drawn.Left, c.left) << c.hAlign;
        EXPECT_EQ(text.hAlign, c.hAlign);
    }
    Canvas accents(NoPrinter());
    // Three characters need 0.6, so one must go to fit 0.5. The last one takes two bytes in UTF-8,
    // and dropping a single byte would leave a broken character.
    accents.canvas.PrintText(1, 1, "\xC3\xA9t\xC3\xA9", AlignLeft, AlignTop, 0.5f);
    EXPECT_EQ(accents.Only().text, "\xC3\xA9t") << "whole characters are dropped";
}

TEST(Canvas, BlackAndWhiteDrawsBlackOutlinesWithoutFills) {
    Canvas c(NoPrinter());
    c.canvas.Font({"Arial", 12});
    c.canvas.ForeColor(kYellow);
    c.canvas.PrintSquare(1, 1, 2, 2, kRed, kYellow);
    EXPECT_EQ(c.canvas.FillStyle(), 0) << "a colour box leaves the fill style solid";
    c.canvas.BlackAndWhite(true);
    c.canvas.PrintSquare(1, 1, 2, 2, kRed, kYellow);
    c.canvas.PrintText(1, 4, "text", AlignLeft);
    c.canvas.PrintLine(1, 5, 2, 0, kRed);
    EXPECT_EQ(c.canvas.FillStyle(), 1);
    // Text and lines are drawn in black by changing the target's colour for the call, so it has to
    // be restored afterwards.
    EXPECT_EQ(c.canvas.Target().ForeColor(), kYellow) << "the caller's colour is back";

    const auto& records = c.Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].colour, kRed);
    EXPECT_EQ(records[0].fill, kYellow);
    // Starts at 1 because record 0 was drawn before black and white was switched on.
    for (size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i].colour, 0u) << i;
    EXPECT_EQ(records[1].fill, std::nullopt);
    EXPECT_EQ(records[2].font, (CanvasFont{"Arial", 12}));
}

// A solid fill style is set first to show that the circle ignores it when drawing and does not
// overwrite it.
TEST(Canvas, CirclesAreOutlinedAndLeaveTheFillStyle) {
    Canvas c(NoPrinter());
    c.canvas.FillStyle(0);
    c.canvas.PrintCircle(1, 1, 4, 2);
    EXPECT_EQ(c.Only().kind, CanvasRecord::Ellipse);
    EXPECT_EQ(c.Only().colour, 4u);
    EXPECT_EQ(c.Only().fill, std::nullopt);
    EXPECT_EQ(c.canvas.FillStyle(), 0);
}

// Boxes, circles and pictures need a positive width and height. A line is dropped only when both
// extents are 0, since negative ones are a valid direction.
TEST(Canvas, EmptyTextsAndShapesWithoutSizeDrawNothing) {
    Canvas c(NoPrinter());
    const QImage picture(4, 4, QImage::Format_RGB32);
    c.canvas.PrintText(1, 1, "", AlignRight, AlignMiddle);
    c.canvas.PrintSquare(1, 1, 0, 2, kRed, kRed);
    c.canvas.PrintSquare(1, 1, 2, -1, kRed, kRed);
    c.canvas.PrintCircle(1, 1, -2, 2);
    c.canvas.PrintLine(1, 1, 0, 0, kRed);
    c.canvas.PrintBitmap(1, 1, 0, 5, picture);
    EXPECT_TRUE(c.Records().empty());

    c.canvas.PrintLine(5, 5, -2, -3, kRed);
    c.canvas.PrintBitmap(1, 1, 5, 5, picture);
    EXPECT_EQ(c.Records().size(), 2u) << "a line may run backwards";
    try {
        c.canvas.PrintBitmap(1, 1, 5, 5, QImage());
        FAIL() << "an empty picture";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), 481);
    }
}

// Runs one drawing routine on a printing and a previewing canvas with equal printer sizes, so both
// map coordinates alike and the rectangles can be compared exactly.
TEST(Canvas, PrintingGoesOutAsOneJobWithTheSamePagesAsThePreview) {
    const auto draw = [](clsCanvas& canvas) {
        // A failed ASSERT leaves only this lambda, not the test, and requires it to return void.
        ASSERT_TRUE(canvas.TestPrint());
        canvas.Font({"Arial", 9});
        canvas.PrintText(2, 2, "Heading", AlignLeft);
        canvas.PrintSquare(2, 3, 4, 1, kRed, kYellow);
        canvas.NewPage();
        canvas.PrintText(19, 2, "Page 2", AlignRight);
        canvas.EndDoc();
    };
    Canvas print(PrinterOf(200, 287), false);
    Canvas preview(PrinterOf(200, 287), true);
    draw(print.canvas);
    draw(preview.canvas);

    EXPECT_EQ(print.output->job, RecordingCanvasOutput::Job::Ended);
    const auto& printed = print.output->PrintedPages();
    ASSERT_EQ(printed.size(), 2u);
    ASSERT_EQ(preview.canvas.PageCount(), 2);
    for (size_t page = 0; page < 2; ++page) {
        const auto& previewed = preview.output->Pictures()[page]->Records();
        ASSERT_EQ(printed[page].size(), previewed.size());
        for (size_t i = 0; i < previewed.size(); ++i) {
            EXPECT_EQ(printed[page][i].text, previewed[i].text);
            EXPECT_EQ(printed[page][i].drawn, previewed[i].drawn);
        }
    }
    // EndDoc on a preview opens no print job, and its pages can still be read.
    EXPECT_EQ(preview.output->job, RecordingCanvasOutput::Job::None);
}

TEST(Canvas, AFailedPrintJobIsEnded) {
    RecordedPrinter failing;
    failing.failing = true;
    Canvas c(failing, false);
    // TestPrint turns the printer's failure into false, whereas drawing in an open job, further
    // down, lets the error through.
    EXPECT_FALSE(c.canvas.TestPrint());
    EXPECT_NE(c.output->job, RecordingCanvasOutput::Job::Open);
    c.canvas.NewPage();  // never fails

    Canvas later(PrinterOf(200, 287), false);
    ASSERT_TRUE(later.canvas.TestPrint());
    EXPECT_EQ(later.output->job, RecordingCanvasOutput::Job::Open);
    EXPECT_TRUE(later.Records().empty()) << "the test print shows nothing";
    // The failure is switched on only after the job has opened, to reach the case where drawing
    // fails midway. The job must then be abandoned, not left open.
    later.output->setup.failing = true;
    EXPECT_THROW(later.canvas.PrintSquare(1, 1, 1, 1, kRed, kRed), platform::Error);
    EXPECT_EQ(later.output->job, RecordingCanvasOutput::Job::Abandoned);
}
