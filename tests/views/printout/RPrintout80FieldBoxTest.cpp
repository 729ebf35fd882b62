// The field box, the OR tab and the choice box: where each element lands, in which font and
// colour, and what the canvas is left with.

#include <gtest/gtest.h>

#include "tests/views/printout/PrintoutProbe.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;

constexpr std::uint32_t kBlack = 0x02000000;
constexpr std::uint32_t kWhite = 0x02FFFFFF;
constexpr std::uint32_t kGreen = 0x02008000;
const CanvasFont kNarrowSmall{"Arial Narrow", 8};
const CanvasFont kNarrowBold{"Arial Narrow", 10, true};
const CanvasFont kValue{"Arial", 12};

// One element of a drawn field: kind, text, where it was asked for, alignment, font, colour.
struct Element {
    CanvasRecord::Kind kind;
    std::string text;
    CanvasRect asked;
    // Compared for texts only, like the font; the box rows fill both with placeholders.
    eAlign hAlign;
    CanvasFont font;
    std::uint32_t colour;
};

void ExpectElements(const Records& records, const std::vector<Element>& expected) {
    // Stops this helper before the loop could index past the shorter list. The helper returns void
    // because ASSERT_ macros need that.
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i) + " " + expected[i].text);
        const CanvasRecord& r = records[i];
        const Element& e = expected[i];
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_EQ(r.text, e.text);
        // Places are sums of float offsets, such as 10 + 0.3, so they are compared with a few
        // units of rounding allowed.
        EXPECT_FLOAT_EQ(r.asked.Left, e.asked.Left);
        EXPECT_FLOAT_EQ(r.asked.Top, e.asked.Top);
        EXPECT_FLOAT_EQ(r.asked.Width, e.asked.Width);
        EXPECT_FLOAT_EQ(r.asked.Height, e.asked.Height);
        if (r.kind == CanvasRecord::Text) {
            EXPECT_EQ(r.hAlign, e.hAlign);
            // Texts hang on their vertical middle, which is why a row drawn at 10 with a box 0.6
            // high asks for its texts at 10.3.
            EXPECT_EQ(r.vAlign, AlignMiddle);
            EXPECT_EQ(r.font, e.font);
        }
        EXPECT_EQ(r.colour, e.colour);
    }
}

TEST(PrintFieldTest, RowsOfEachBoxWidthAndUnit) {
    struct Case {
        std::string cell, unit, value;
        // In drawing order, as the records are compared by index. From the left at 2, the caption
        // ends at +3.75, the label starts at +4 and the box at +5.25. The value ends 0.25 inside
        // the box's right edge: 7.25 + 3.5 - 0.25 = 10.5 for the wide box, 9 for the 2 cm one and
        // 8 for the 1 cm one. The dollar sign is centred 0.25 before the box, the percent sign 0.2
        // after it: 7.25 + 2 + 0.2 = 9.45.
        std::vector<Element> expected;
    };
    // Drawn at (2, 10) with green captions: caption, label, unit, box, value.
    const std::vector<Case> cases{
        {"1A",
         "$",
         "1,234",
         {{CanvasRecord::Text, "GST on sales", {5.75f, 10.3f}, AlignRight, kNarrowSmall, kGreen},
          {CanvasRecord::Text, "1A", {6, 10.3f}, AlignLeft, kNarrowBold, kGreen},
          {CanvasRecord::Text, "$", {7, 10.3f}, AlignCenter, kNarrowBold, kGreen},
          {CanvasRecord::Box, "", {7.25f, 10, 3.5f, 0.6f}, AlignLeft, {}, kGreen},
          {CanvasRecord::Text, "1,234", {10.5f, 10.3f}, AlignRight, kValue, kBlack}}},
        {"T2",
         "%",
         "1.25",
         {{CanvasRecord::Text, "GST on sales", {5.75f, 10.3f}, AlignRight, kNarrowSmall, kGreen},
          {CanvasRecord::Text, "T2", {6, 10.3f}, AlignLeft, kNarrowBold, kGreen},
          {CanvasRecord::Text, "%", {9.45f, 10.3f}, AlignCenter, kNarrowBold, kGreen},
          {CanvasRecord::Box, "", {7.25f, 10, 2, 0.6f}, AlignLeft, {}, kGreen},
          {CanvasRecord::Text, "1.25", {9, 10.3f}, AlignRight, kValue, kBlack}}},
        {"G24",
         "",
         "22",
         {{CanvasRecord::Text, "GST on sales", {5.75f, 10.3f}, AlignRight, kNarrowSmall, kGreen},
          {CanvasRecord::Text, "G24", {6, 10.3f}, AlignLeft, kNarrowBold, kGreen},
          {CanvasRecord::Box, "", {7.25f, 10, 1, 0.6f}, AlignLeft, {}, kGreen},
          {CanvasRecord::Text, "22", {8, 10.3f}, AlignRight, kValue, kBlack}}},
        // An empty value leaves the box empty: nothing in Arial 12.
        {"1A",
         "$",
         "",
         {{CanvasRecord::Text, "GST on sales", {5.75f, 10.3f}, AlignRight, kNarrowSmall, kGreen},
          {CanvasRecord::Text, "1A", {6, 10.3f}, AlignLeft, kNarrowBold, kGreen},
          {CanvasRecord::Text, "$", {7, 10.3f}, AlignCenter, kNarrowBold, kGreen},
          {CanvasRecord::Box, "", {7.25f, 10, 3.5f, 0.6f}, AlignLeft, {}, kGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell + " " + c.unit);
        PrintoutProbe probe;
        const Records records =
            probe.Draw(enS30_A, Access::PrintField, 2.0f, 10.0f, std::string("GST on sales"),
                       c.cell, c.unit, c.value, kGreen);
        ExpectElements(records, c.expected);
        // The box comes last when there is no value and second to last when there is one: with
        // five records it is at index 3, with the empty value's four also at 3.
        EXPECT_EQ(records[records.size() - (c.value.empty() ? 1 : 2)].fill, kWhite);
    }
}

TEST(PrintFieldTest, WithoutCaptionOrCellItStillDrawsTheBoxAndPutsTheCanvasBack) {
    PrintoutProbe probe;
    const Records records = probe.Draw(enS30_A, Access::PrintField, 1.0f, 1.0f, std::string(),
                                       std::string(), std::string(), std::string(), kGreen);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CanvasRecord::Box);
    // The box keeps its place without the texts before it: 1 + 5.25 = 6.25. It is the wide one, so
    // an empty unit alone does not select the 1 cm box that G24 gets.
    EXPECT_EQ(records[0].asked, (CanvasRect{6.25f, 1, 3.5f, 0.6f}));
    const auto& canvas = *probe.printout.Canvas();
    // Draw sets this font and colour just before the call, so finding them afterwards shows that
    // the procedure restored what it changed.
    EXPECT_EQ(canvas.Font(), probe.kStartFont);
    EXPECT_EQ(canvas.ForeColor(), probe.kStartColour);
}

TEST(PrintFieldTest, OrTabIsFilledInTheSchemeColourWithTheWordInWhite) {
    PrintoutProbe probe;
    const Records records = probe.Draw(enS30_B, Access::PrintOrMark, 10.14f, 12.0f);
    // Read after Draw, which applies the colours of the form type to the printout before it calls
    // the procedure.
    const std::uint32_t fore = Access::ForeColor(probe.printout);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, CanvasRecord::Box);
    EXPECT_EQ(records[0].asked, (CanvasRect{10.14f, 12, 0.75f, 0.5f}));
    EXPECT_EQ(records[0].colour, fore);
    // Outline and fill share one colour, so the tab is a solid block and its word needs the white
    // to be readable.
    EXPECT_EQ(records[0].fill, fore);
    EXPECT_EQ(records[1].text, "OR");
    // 10.14 + 0.325, slightly left of the box's middle at 10.515; the height is the exact middle,
    // 12 + 0.5 / 2.
    EXPECT_FLOAT_EQ(records[1].asked.Left, 10.465f);
    EXPECT_FLOAT_EQ(records[1].asked.Top, 12.25f);
    EXPECT_EQ(records[1].hAlign, AlignCenter);
    EXPECT_EQ(records[1].colour, kWhite);
    // Unlike PrintField, this procedure leaves its own font on the canvas, so whatever is drawn
    // next must set the font it needs.
    EXPECT_EQ(probe.printout.Canvas()->Font(), kNarrowBold);
}

TEST(PrintFieldTest, ChoiceBoxCrossedOrNot) {
    for (bool crossed : {true, false}) {
        PrintoutProbe probe;
        const Records records = probe.Draw(enS30_A, Access::PrintCrossMark, 3.0f, 4.0f,
                                           std::string("Yes"), crossed, kGreen);
        // Box, cross and caption, or just box and caption: the caption is last either way, which
        // is why it is taken from the back below.
        ASSERT_EQ(records.size(), crossed ? 3u : 2u);
        EXPECT_EQ(records[0].asked, (CanvasRect{3, 4, 0.5f, 0.5f}));
        // The box takes the scheme's colour; the green passed in colours only the caption.
        EXPECT_EQ(records[0].colour, Access::ForeColor(probe.printout));
        if (crossed) {
            EXPECT_EQ(records[1].text, "X");
            // The middle of the half-centimetre box: 3 + 0.25 and 4 + 0.25.
            EXPECT_EQ(records[1].asked, (CanvasRect{3.25f, 4.25f, 0, 0}));
            EXPECT_EQ(records[1].colour, kBlack);
        }
        const CanvasRecord& caption = records.back();
        EXPECT_EQ(caption.text, "Yes");
        // The caption starts 0.1 to the right of the box, 3 + 0.5 + 0.1, and hangs from the box's
        // upper edge instead of its middle.
        EXPECT_EQ(caption.asked, (CanvasRect{3.6f, 4, 0, 0}));
        EXPECT_EQ(caption.vAlign, AlignTop);
        EXPECT_EQ(caption.colour, kGreen);
        EXPECT_EQ(probe.printout.Canvas()->Font(), kNarrowBold);
        // The caption's colour stays on the canvas as well as its font; neither goes back to what
        // Draw had set.
        EXPECT_EQ(probe.printout.Canvas()->ForeColor(), kGreen);
    }
}

}  // namespace
