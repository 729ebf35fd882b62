// The instruction boxes of the annual forms: the variants per form type, the box sizes, and the
// escaped ampersands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/model/CHeaderDocument.h"
#include "tests/views/printout/SectionRecords.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;

// The first three records are checked by index, so the boxes must be drawn first and in this
// order; the texts are searched for and may come anywhere.
TEST(PrintNotesTest, AnnualReturnAndInformationReport) {
    struct Case {
        enumStyle30 style;
        // A pointer to a member of RPrintout80, so one loop can run both notes methods with the
        // same left and top.
        void (Panora93::RPrintout80::*notes)(float, float);
        std::string firstLine;
        float firstBoxHeight;
        std::string ampersands;
    };
    const Case cases[] = {
        {enS30_P, Access::PrintAnnualReturnNotes,
         "You have chosen to pay GST instalments. Please complete", 2,
         "- Complete the boxes (G1, G2, G3, G10 & G11) that apply to"},
        {enS30_Z, Access::PrintAnnualReturnNotes,
         "You have chosen to pay GST annually. Please complete", 2,
         "- Complete the boxes (G1, G2, G3, G10 & G11) that apply to"},
        {enS30_Q, Access::PrintInformationReportNotes,
         "You chose to calculate GST quarterly and report annually", 3,
         "- Complete the boxes (G2, G3, G10 & G11) that apply to your"},
    };
    for (const Case& c : cases) {
        PrintoutProbe probe;
        const Records records = probe.Draw(c.style, c.notes, 1.0f, 10.0f);
        // The rectangles follow from the 1, 10 passed to Draw: the second box stands 10 cm to the
        // right (11) and the third 3.5 cm lower (13.5). The third keeps its place for Q, whose
        // first box is 3 high and ends at 13.
        EXPECT_EQ(records[0].asked, (CanvasRect{1, 10, 9, c.firstBoxHeight})) << c.style;
        EXPECT_EQ(records[1].asked, (CanvasRect{11, 10, 9, 2}));
        EXPECT_EQ(records[2].asked, (CanvasRect{1, 13.5f, 9, 4}));
        EXPECT_NE(FindText(records, c.firstLine), nullptr);
        EXPECT_NE(FindText(records, c.ampersands), nullptr);
        EXPECT_EQ(FindText(records, "How to complete this form")->hAlign, AlignCenter);
    }
}

TEST(PrintNotesTest, SummaryNotesOfPAndZ) {
    PrintoutProbe probe;
    probe.data->Header_Document()->DocumentID("40012345678");
    const Records p = probe.Draw(enS30_P, Access::PrintSummaryNotes, 1.0f, 2.0f);
    // Compared with what the getter returns rather than the literal set above, so the check holds
    // however DocumentID presents the number.
    EXPECT_EQ(p[0].text, probe.data->Header_Document()->DocumentID());
    // Right-aligned at 20 with no width, the number ends level with the right edge of the box
    // below, 1 + 19.
    EXPECT_EQ(p[0].asked, (CanvasRect{20, 2, 0, 0}));
    EXPECT_EQ(p[0].hAlign, AlignRight);
    EXPECT_EQ(p[1].asked, (CanvasRect{1, 2.5f, 19, 3.5f}));
    EXPECT_NE(FindText(p, "- Complete 2A & 2B"), nullptr);
    EXPECT_NE(FindText(p, "  or by using the GST calculation sheet."), nullptr);
    const Records z = probe.Draw(enS30_Z, Access::PrintSummaryNotes, 1.0f, 2.0f);
    EXPECT_NE(FindText(z, "- Complete 8A & 8B"), nullptr);
    EXPECT_NE(FindText(z, "- Complete the 'Payment or refund' section"), nullptr);
}

}  // namespace
