// The printed GST section: the heading, options 1, 2 and 3 with their marks and values under
// each option the statement may hold, the annual forms' option 1, and the worksheet page.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderGST.h"
#include "tests/views/printout/SectionRecords.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Crossed's result is compared with these titles character by character, so the space before the
// colon counts and must follow the printed wording.
const char* const kOption1 = "Option 1 : Calculate GST and report quarterly";
const char* const kOption2 = "Option 2 : Calculate GST and report annually";
const char* const kOption3 = "Option 3 : Pay GST instalment amount";

// A statement holding every GST amount, G1 inclusive of GST.
void FillGST(PrintoutProbe& probe, int option) {
    probe.data->Header_GST()->GSTOption(option);
    // With G1 inclusive, the expected answer to the G1 question is "Yes". A test that wants "No"
    // has to clear this flag after calling FillGST.
    probe.data->Header_Document()->IsG1Inclusive(true);
    for (const char* cell : {"G1", "G2", "G3", "G10", "G11", "G21", "G22", "G23"})
        probe.data->Values()->Item(cell)->Value("12345");
    // G24 holds a reason code, not an amount, so it gets a short value that fits its 1 cm box.
    probe.data->Values()->Item("G24")->Value("22");
}

// std::all_of is true for an empty list, so this proves something only beside a check of which
// cells were drawn.
bool AllFilled(const std::vector<DrawnField>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const auto& f) { return !f.value.empty(); });
}
// This is not the opposite of AllFilled: a list with some values filled and some empty fails both,
// and an empty list passes both.
bool AllEmpty(const std::vector<DrawnField>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const auto& f) { return f.value.empty(); });
}

// Form A: each option's box shows its mark and values only under its own option.
TEST(PrintGSTOptionsTest, MarksAndValuesFollowTheStatementsOption) {
    for (int option : {1, 2, 3}) {
        SCOPED_TRACE("option " + std::to_string(option));
        // Each option starts from a fresh probe, so nothing set for one pass can show up in the
        // next.
        PrintoutProbe probe;
        FillGST(probe, option);
        // All three boxes are drawn for every option, because the two that were not chosen must
        // still print their cells, only without marks or values.
        const Records one = probe.Draw(enS30_A, Access::PrintGSTOption1, 1.0f, 12.0f);
        const Records two = probe.Draw(enS30_A, Access::PrintGSTOption2, 11.0f, 12.0f);
        const Records three = probe.Draw(enS30_A, Access::PrintGSTOption3, 11.0f, 15.75f);

        EXPECT_THAT(CellsOf(Fields(one)), ElementsAre("G1", "G2", "G3", "G10", "G11"));
        EXPECT_THAT(CellsOf(Fields(two)), ElementsAre("G1"));
        EXPECT_THAT(CellsOf(Fields(three)), ElementsAre("G21", "G22", "G23", "G24"));
        if (option == 1) {
            // Two crosses are expected, the one at the option's title and the one answering
            // whether G1 includes GST.
            EXPECT_THAT(Crossed(one), ElementsAre(kOption1, "Yes"));
            EXPECT_TRUE(AllFilled(Fields(one)));
        } else {
            EXPECT_THAT(Crossed(one), IsEmpty());
            EXPECT_TRUE(AllEmpty(Fields(one)));
        }
        if (option == 2) {
            EXPECT_THAT(Crossed(two), ElementsAre(kOption2, "Yes"));
            EXPECT_EQ(Fields(two)[0].value, probe.data->Values()->Item("G1")->FormatedValue());
        } else {
            EXPECT_THAT(Crossed(two), IsEmpty());
            EXPECT_TRUE(AllEmpty(Fields(two)));
        }
        if (option == 3) {
            // Option 3 does not ask about G1, so its title is the only cross.
            EXPECT_THAT(Crossed(three), ElementsAre(kOption3));
            // G21 formatted; the varied amounts and the reason code as they were stored.
            const auto fields = Fields(three);
            EXPECT_EQ(fields[0].value, probe.data->Values()->Item("G21")->FormatedValue());
            EXPECT_EQ(fields[1].value, probe.data->Values()->Item("G22")->Value());
            // The index follows the cell order checked above: 0 is G21, 1 is G22 and 3 is G24.
            EXPECT_EQ(fields[3].value, probe.data->Values()->Item("G24")->Value());
            EXPECT_FLOAT_EQ(fields[3].width, 1);
        } else {
            EXPECT_THAT(Crossed(three), IsEmpty());
            EXPECT_TRUE(AllEmpty(Fields(three)));
        }
    }
}

TEST(PrintGSTOptionsTest, G1ThatExcludesGSTMarksNo) {
    PrintoutProbe probe;
    FillGST(probe, 2);
    // This has to come after FillGST, which sets the flag to true.
    probe.data->Header_Document()->IsG1Inclusive(false);
    const Records two = probe.Draw(enS30_D, Access::PrintGSTOption2, 11.0f, 12.0f);
    EXPECT_THAT(Crossed(two), ElementsAre(kOption2, "No"));
    // Positions are absolute: the box is drawn at 11 and 12, so this note stands 0.25 to the right
    // and 2.4 below its corner.
    ExpectAt(FindText(two, "Go to summary over the page to report GST on sales at 1A"), 11.25f,
             14.4f);
}

// The annual forms print option 1's values whatever the option, under the accounting method.
TEST(PrintGSTOptionsTest, AnnualFormsPrintOption1Always) {
    // g2Top shows the effect of leaving G1 out: forms P and Z print G1 first and have G2 at 14.5,
    // while form Q has no G1 and its G2 moves up to 12.9.
    struct Case {
        std::string fixture;
        enumStyle30 style;
        std::vector<std::string> cells;
        float g2Top;
    };
    const Case cases[] = {
        {"e2e/annual-p-gst-instalments/statement.txt",
         enS30_P,
         {"G1", "G2", "G3", "G10", "G11"},
         14.5f},
        {"e2e/annual-z-fuel-tax-credits/statement.txt",
         enS30_Z,
         {"G1", "G2", "G3", "G10", "G11"},
         14.5f},
        {"e2e/annual-q-last-saved-setup/statement.txt", enS30_Q, {"G2", "G3", "G10", "G11"}, 12.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        PrintoutProbe probe;
        probe.ReadStatement(c.fixture);
        // The style comes from the statement here, so a fixture of another form type must stop the
        // test before anything is drawn.
        ASSERT_EQ(probe.data->Style(), c.style);
        // On form A, option 3 would leave option 1's box blank. Setting it here shows that the
        // annual forms do not depend on the option.
        probe.data->Header_GST()->GSTOption(3);
        for (const char* cell : {"G1", "G2", "G3", "G10", "G11"})
            probe.data->Values()->Item(cell)->Value("2200");
        const Records records = probe.Draw(c.style, Access::PrintGSTOption1, 11.0f, 12.0f);
        const auto fields = Fields(records);
        EXPECT_EQ(CellsOf(fields), c.cells);
        EXPECT_TRUE(AllFilled(fields));
        EXPECT_FLOAT_EQ(FieldOf(fields, "G2")->top, c.g2Top);
        ExpectAt(FindText(records, "GST accounting method"), 13.75f, 12.5f);
        // The fixture decides this answer, so it is read back instead of being fixed. Form Q
        // prints no G1 and therefore has no answer to cross.
        const std::string answer = probe.data->Header_Document()->IsG1Inclusive() ? "Yes" : "No";
        EXPECT_EQ(Crossed(records), c.style == enS30_Q ? std::vector<std::string>{}
                                                       : std::vector<std::string>{answer});
    }
}

TEST(PrintGSTOptionsTest, HeaderAndOption1OnTheMonthlyForms) {
    PrintoutProbe probe;
    FillGST(probe, 1);
    // ElementsAre allows no further text, so this also shows that form G's header lacks the line
    // about choosing an option, which form A's header has.
    const Records header = probe.Draw(enS30_G, Access::PrintGSTHeader, 1.0f, 10.0f);
    EXPECT_THAT(Texts(header), ElementsAre("Goods and services tax (GST)",
                                           probe.data->GetPeriodString("H2", true)));
    const Records a = probe.Draw(enS30_A, Access::PrintGSTHeader, 1.0f, 10.0f);
    ExpectAt(FindText(a, "Complete Option 1 OR 2 OR 3 (indicate one choice with an X)"), 1.15f, 11);

    // No box and no mark: G1 on the first row.
    const Records g = probe.Draw(enS30_G, Access::PrintGSTOption1, 1.0f, 11.0f);
    EXPECT_FLOAT_EQ(Fields(g).at(0).top, 11.1f);
    EXPECT_THAT(Crossed(g), ElementsAre("Yes"));
    // Unlike the annual forms, a monthly form follows the option: with option 2 chosen, option 1's
    // fields print empty.
    probe.data->Header_GST()->GSTOption(2);
    EXPECT_TRUE(AllEmpty(Fields(probe.Draw(enS30_V, Access::PrintGSTOption1, 1.0f, 11.0f))));
}

struct WorksheetRow {
    std::string cell;
    float y;
    bool outer;
};

TEST(PrintGSTWorksheetTest, TwentyRowsInTheirColumnsAndTheMarkers) {
    const WorksheetRow rows[] = {
        {"G1", 4.7f, true},    {"G2", 5.7f, false},   {"G3", 6.5f, false},   {"G4", 7.3f, false},
        {"G5", 8.1f, true},    {"G6", 9.1f, true},    {"G7", 9.9f, true},    {"G8", 10.9f, true},
        {"G9", 11.7f, true},   {"G10", 13.5f, false}, {"G11", 14.3f, false}, {"G12", 15.1f, true},
        {"G13", 16.1f, false}, {"G14", 16.9f, false}, {"G15", 17.7f, false}, {"G16", 18.5f, true},
        {"G17", 19.5f, true},  {"G18", 20.3f, true},  {"G19", 21.3f, true},  {"G20", 22.1f, true},
    };
    PrintoutProbe probe;
    // Only G1 is set by hand. The other rows are compared with whatever the data gives for them,
    // so calculated cells need no fixed numbers here.
    probe.data->Values()->Item("G1")->Value("1100");
    const Records records = probe.Draw(enS30_A, Access::PrintGSTWorksheet, 1.0f, 1.0f);
    // The heading's boxes and the markers are as high as a field's box but name no cell.
    std::vector<DrawnField> fields;
    for (const auto& field : Fields(records))
        if (!field.cell.empty()) fields.push_back(field);
    // The loop below indexes both lists up to 19, so a wrong count has to end the test here.
    ASSERT_EQ(fields.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(rows[i].cell);
        EXPECT_EQ(fields[i].cell, rows[i].cell);
        EXPECT_FLOAT_EQ(fields[i].left, rows[i].outer ? 7.25f : 2.5f);
        // The page starts at 1 and a box begins 0.3 above its row's y, so G1 with y 4.7 has its
        // top at 1 + 4.7 - 0.3 = 5.4.
        EXPECT_FLOAT_EQ(fields[i].top, 1 + rows[i].y - 0.3f);
        EXPECT_EQ(fields[i].value, probe.data->Values()->Item(rows[i].cell)->FormatedValue());
    }
    // Each cell name stands twice on its row: at the left edge and beside its box.
    const auto texts = Texts(records);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "G15"), 2);
    ExpectAt(FindText(records, "1B in summary"), 18.5f, 23.1f);
    EXPECT_EQ(FindText(records, "Do not lodge the worksheet with your BAS")->colour, 0x02FFFFFFu);
    ExpectAt(FindText(records, probe.data->GetPeriodString("H2", false)), 14.5f, 1.5f);
    // Only lines across the full width of 19 count as rules, so shorter lines may be added without
    // changing the number.
    const auto ruleCount = std::count_if(records.begin(), records.end(), [](const auto& r) {
        return r.kind == CanvasRecord::Line && Near(r.asked.Width, 19);
    });
    EXPECT_EQ(ruleCount, 6);
    // Its own stamp and watermark, 21 cm high.
    EXPECT_EQ(records.at(3).kind, CanvasRecord::Picture);
    // The index ties the test to the drawing order: the picture must stay the fourth record, and
    // anything new drawn before it shifts it.
    EXPECT_EQ(records.at(3).asked, (CanvasRect{1, 1, 19, 21}));
}

}  // namespace
