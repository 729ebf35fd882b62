// The printed summary: its rows per form type, the headings of each arrangement, the rules over
// the totals, and a failure that must reach the caller instead of dropping rows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "platform/Assert.h"
#include "tests/views/printout/SectionRecords.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;
using ::testing::ElementsAreArray;

struct SummaryCase {
    enumStyle30 style;
    // The cells in drawing order, left column first.
    std::vector<std::string> cells;
    // The first field of the right column (empty: one column).
    std::string rightTop;
    const char* title;
};

const SummaryCase kCases[] = {
    {enS30_A, {"1A", "4", "5A", "7", "8A", "1B", "5B", "8B"}, "1B", "Summary"},
    {enS30_B, {"5A", "7", "8A", "5B"}, "", nullptr},
    {enS30_C,
     {"1A", "1C", "1E", "4", "5A", "6A", "7", "8A", "1B", "1D", "1F", "5B", "6B", "8B"},
     "",
     "Summary"},
    {enS30_D, {"1A", "1B"}, "1B", "Summary"},
    {enS30_F, {"1A", "4", "8A", "1B"}, "1B", "Summary"},
    {enS30_G,
     {"1A", "1C", "1E", "4", "5A", "6A", "7", "7A", "8A", "1B", "1D", "1F", "5B", "6B", "8B"},
     "1B",
     "Summary"},
    {enS30_J, {"4", "5A", "6A", "7", "8A", "5B", "6B", "8B"}, "5B", "Summary"},
    {enS30_P,
     {"1A", "1C", "1E", "2A", "1B", "1D", "1F", "1H", "2B"},
     "1B",
     "Summary (for the period indicated on the front)"},
    {enS30_U, {"1A", "4", "5A", "7C", "8A", "1B", "5B", "7D", "8B"}, "1B", "Summary"},
    {enS30_V,
     {"1A", "1C", "1E", "4", "5A", "6A", "7A", "7C", "8A", "1B", "1D", "1F", "5B", "6B", "7D",
      "8B"},
     "1B",
     "Summary"},
    {enS30_W, {"1A", "7C", "8A", "1B", "7D", "8B"}, "1B", "Summary"},
    {enS30_X, {"1A", "4", "7C", "8A", "1B", "7D", "8B"}, "1B", "Summary"},
    {enS30_Y,
     {"1A", "1C", "1E", "4", "5A", "6A", "7C", "8A", "1B", "1D", "1F", "5B", "6B", "7D", "8B"},
     "",
     "Summary"},
    {enS30_Z,
     {"1A", "1C", "1E", "7C", "8A", "1B", "1D", "1F", "7D", "8B"},
     "1B",
     "Summary (for the period indicated on the front)"},
};

bool IsOption3Form(enumStyle30 style) {
    for (enumStyle30 s : {enS30_A, enS30_D, enS30_F, enS30_U, enS30_W, enS30_X})
        if (s == style) return true;
    return false;
}

TEST(PrintSummaryTest, RowsHeadingsAndRulesPerFormType) {
    const char* note = "Do not complete if using GST instalment amount (Option 3)";
    for (const SummaryCase& expected : kCases) {
        SCOPED_TRACE("form type " + std::to_string(expected.style));
        PrintoutProbe probe;
        const Records records = probe.Draw(expected.style, Access::PrintSummary, 1.0f, 15.0f);
        const auto fields = Fields(records);
        EXPECT_THAT(CellsOf(fields), ElementsAreArray(expected.cells));
        for (const auto& field : fields) {
            // Left column at x 0, right column at x 10; every box 3.5 cm wide.
            EXPECT_TRUE(Near(field.left, 1) || Near(field.left, 11)) << field.cell;
            EXPECT_FLOAT_EQ(field.width, 3.5f);
        }
        if (!expected.rightTop.empty()) {
            const DrawnField* right = FieldOf(fields, expected.rightTop);
            ASSERT_NE(right, nullptr);
            EXPECT_FLOAT_EQ(right->left, 11);
        }

        const auto texts = Texts(records);
        const bool hasNote = std::find(texts.begin(), texts.end(), note) != texts.end();
        EXPECT_EQ(hasNote, IsOption3Form(expected.style));
        if (expected.title) {
            const CanvasRecord* title = FindText(records, expected.title);
            ASSERT_NE(title, nullptr);
            ExpectAt(title, 1.25f, 15);
            EXPECT_EQ(title->colour, 0x02FFFFFFu);
        }

        // A rule 0.2 cm above every total, as wide as a column.
        for (const auto& field : fields) {
            const bool total = field.cell == "2A" || field.cell == "2B" || field.cell == "8A" ||
                               field.cell == "8B";
            const bool ruled = std::any_of(records.begin(), records.end(), [&](const auto& r) {
                return r.kind == CanvasRecord::Line && Near(r.asked.Left, field.left) &&
                       Near(r.asked.Top, field.top - 0.2f) && Near(r.asked.Width, 9);
            });
            EXPECT_EQ(ruled, total) << field.cell;
        }
    }
}

TEST(PrintSummaryTest, FormTypesWithoutASummaryDrawNothing) {
    for (enumStyle30 style : {enS30_I, enS30_N, enS30_Q}) {
        PrintoutProbe probe;
        EXPECT_TRUE(probe.Draw(style, Access::PrintSummary, 1.0f, 15.0f).empty());
    }
}

TEST(PrintSummaryTest, PlacesOfTheArrangements) {
    PrintoutProbe probe;
    // B: the two headings white on bars 3.4 cm apart, no title.
    Records b = probe.Draw(enS30_B, Access::PrintSummary, 11.0f, 11.0f);
    const CanvasRecord* owed = FindText(b, "Amounts the ATO owes you");
    ASSERT_NE(owed, nullptr);
    ExpectAt(owed, 11.25f, 14.4f);
    EXPECT_EQ(owed->colour, 0x02FFFFFFu);
    EXPECT_EQ(b[1].asked, (CanvasRect{11, 14.4f, 9, 0.5f}));
    EXPECT_FLOAT_EQ(FieldOf(Fields(b), "5B")->top, 15.1f);

    // Y: one column, its rule between the halves drawn before any row.
    Records y = probe.Draw(enS30_Y, Access::PrintSummary, 11.0f, 2.0f);
    const auto rule = std::find_if(y.begin(), y.end(),
                                   [](const auto& r) { return r.kind == CanvasRecord::Line; });
    ASSERT_NE(rule, y.end());
    EXPECT_EQ(rule->asked, (CanvasRect{11, 9.46f, 9, 0}));
    ExpectAt(FindText(y, "Amounts the ATO owes you"), 11.1f, 9.56f);
    EXPECT_FLOAT_EQ(FieldOf(Fields(y), "8B")->top, 14.96f);

    // The values are the statement's, as formatted; two-line captions stay two lines.
    probe.data->Values()->Item("1A")->Value("1234");
    Records a = probe.Draw(enS30_A, Access::PrintSummary, 1.0f, 15.0f);
    EXPECT_EQ(FieldOf(Fields(a), "1A")->value, probe.data->Values()->Item("1A")->FormatedValue());
    ExpectAt(FindText(a, "Amounts you owe the ATO"), 1.1f, 15.5f);
}

// The printed sections name their cells from their own tables: a cell the statement does not
// hold is a fault of the program, which stops the run where it is asked rather than leaving the
// row out of a printout that looks complete.
TEST(PrintSummaryTest, ACellMissingFromTheStatementStopsTheRun) {
    if (!platform::AssertionsStop()) GTEST_SKIP() << "a release build throws the error";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PrintoutProbe probe;
    EXPECT_DEATH(probe.Draw(enS30_A, Access::PrintCellField, 1.0f, 1.0f, std::string("1Z"),
                            std::string("$"), true),
                 "Assertion failed: found != nullptr");
}

}  // namespace
