/*
 * Checks how the summary section lays itself out when it is given a form type: which rows it
 * shows, where their controls stand and how the headings, note, bars and separator change. The
 * expected rows live in one table, kFormRows, which serves two tests: one compares it with the
 * widgets, the other with the statement rules in FormLayout, so the two cannot drift apart
 * unnoticed. Places are read back in twips through PlaceOfRow or PlaceOf. Several tests restyle
 * one section repeatedly, so the order of their cases is part of what they check.
 */
#include "views/sections/Summary93.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormLayout.h"
#include "data/model/FormTypes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;
using viewstest::RowControl;
using Widgora93::BASField93;

using Rect = std::array<int, 4>;

class Summary93Test : public testsupport::UiTest {};

// The tests that walk kFormRows loop over this list and look cells up in the table, not the other
// way round. A cell added to the table but not here would therefore never be checked. The first
// eleven belong to the left or upper group of rows, the remaining nine to the right or lower
// group.
constexpr const char* kCells[] = {"1A", "1C", "1E", "2A", "4",  "5A", "6A", "7",  "7A", "7C",
                                  "8A", "1B", "1D", "1F", "1H", "2B", "5B", "6B", "7D", "8B"};

// Gives left, top, width and height in that order. A control that is not found gives four zeros,
// so a comparison fails with readable numbers instead of dereferencing null.
Rect PlaceOfRow(const QWidget& section, const QString& array, const std::string& cell) {
    QWidget* control = RowControl(section, array, cell);
    if (!control) return {};
    const TwipRect place = PlaceOf(*control);
    return {place.left, place.top, place.width, place.height};
}

// The rows each form type shows: the field's left and top, and the top of the caption, centred
// on the buttons to the nearest twip with a half going to the even neighbour (757.5 gives 758,
// 2832.5 gives 2832).
struct ShownRow {
    const char* cell;
    // 3210 and 8880 are the left and right columns of the two-column forms. On the one-column
    // forms B, C and Y the lower group has 3090 instead: its captions are 120 narrower (1905
    // against 2025), so its fields move left by the same amount while the rows still start at 150.
    int fieldLeft;
    int top;
    // Depends on the caption's height, not only on the row's top. With buttons 360 high, a caption
    // of 495 in a row at 2625 starts at 2625 + 180 - 247.5 = 2557.5, which rounds to 2558.
    int labelTop;
};

struct FormRows {
    enumStyle30 style;
    std::vector<ShownRow> rows;
};

// clang-format off
const FormRows kFormRows[] = {
    {enS30_A, {{"1A", 3210, 825, 795}, {"4", 3210, 1425, 1470}, {"5A", 3210, 2025, 1958}, {"7", 3210, 2625, 2558}, {"8A", 3210, 3480, 3450}, {"1B", 8880, 825, 870}, {"5B", 8880, 2025, 1958}, {"8B", 8880, 3480, 3412}}},
    {enS30_B, {{"5A", 3210, 435, 368}, {"7", 3210, 1035, 968}, {"8A", 3210, 1890, 1860}, {"5B", 3090, 2900, 2832}}},
    {enS30_C, {{"1A", 3210, 925, 895}, {"1C", 3210, 1525, 1570}, {"1E", 3210, 2125, 2170}, {"4", 3210, 2725, 2770}, {"5A", 3210, 3325, 3258}, {"6A", 3210, 3925, 3895}, {"7", 3210, 4525, 4458}, {"8A", 3210, 5380, 5350}, {"1B", 3090, 6310, 6355}, {"1D", 3090, 6910, 6842}, {"1F", 3090, 7510, 7480}, {"5B", 3090, 8210, 8142}, {"6B", 3090, 8810, 8742}, {"8B", 3090, 9665, 9598}}},
    {enS30_D, {{"1A", 3210, 825, 795}, {"1B", 8880, 825, 870}}},
    {enS30_F, {{"1A", 3210, 825, 795}, {"4", 3210, 1425, 1470}, {"8A", 3210, 2355, 2325}, {"1B", 8880, 825, 870}}},
    {enS30_G, {{"1A", 3210, 825, 795}, {"1C", 3210, 1425, 1470}, {"1E", 3210, 2025, 2070}, {"4", 3210, 2625, 2670}, {"5A", 3210, 3225, 3158}, {"6A", 3210, 3825, 3795}, {"7", 3210, 4425, 4358}, {"7A", 3210, 5025, 4958}, {"8A", 3210, 5880, 5850}, {"1B", 8880, 825, 870}, {"1D", 8880, 1425, 1358}, {"1F", 8880, 2025, 1995}, {"5B", 8880, 3225, 3158}, {"6B", 8880, 3825, 3758}, {"8B", 8880, 5880, 5812}}},
    {enS30_J, {{"4", 3210, 825, 870}, {"5A", 3210, 1425, 1358}, {"6A", 3210, 2025, 1995}, {"7", 3210, 2625, 2558}, {"8A", 3210, 3480, 3450}, {"5B", 8880, 1425, 1358}, {"6B", 8880, 2025, 1958}, {"8B", 8880, 3480, 3412}}},
    {enS30_P, {{"1A", 3210, 825, 795}, {"1C", 3210, 1425, 1470}, {"1E", 3210, 2025, 2070}, {"2A", 3210, 3450, 3495}, {"1B", 8880, 825, 870}, {"1D", 8880, 1425, 1358}, {"1F", 8880, 2025, 1995}, {"1H", 8880, 2625, 2370}, {"2B", 8880, 3450, 3495}}},
    {enS30_U, {{"1A", 3210, 825, 795}, {"4", 3210, 1425, 1470}, {"5A", 3210, 2025, 1958}, {"7C", 3210, 2625, 2558}, {"8A", 3210, 3480, 3450}, {"1B", 8880, 825, 870}, {"5B", 8880, 2025, 1958}, {"7D", 8880, 2625, 2558}, {"8B", 8880, 3480, 3412}}},
    {enS30_V, {{"1A", 3210, 825, 795}, {"1C", 3210, 1425, 1470}, {"1E", 3210, 2025, 2070}, {"4", 3210, 2625, 2670}, {"5A", 3210, 3225, 3158}, {"6A", 3210, 3825, 3795}, {"7A", 3210, 4425, 4358}, {"7C", 3210, 5025, 4958}, {"8A", 3210, 5880, 5850}, {"1B", 8880, 825, 870}, {"1D", 8880, 1425, 1358}, {"1F", 8880, 2025, 1995}, {"5B", 8880, 3225, 3158}, {"6B", 8880, 3825, 3758}, {"7D", 8880, 5025, 4958}, {"8B", 8880, 5880, 5812}}},
    {enS30_W, {{"1A", 3210, 825, 795}, {"7C", 3210, 1725, 1658}, {"8A", 3210, 2525, 2495}, {"1B", 8880, 825, 870}, {"7D", 8880, 1725, 1658}, {"8B", 8880, 2525, 2458}}},
    {enS30_X, {{"1A", 3210, 825, 795}, {"4", 3210, 1425, 1470}, {"7C", 3210, 2025, 1958}, {"8A", 3210, 2825, 2795}, {"1B", 8880, 825, 870}, {"7D", 8880, 2025, 1958}, {"8B", 8880, 2825, 2758}}},
    {enS30_Y, {{"1A", 3210, 925, 895}, {"1C", 3210, 1525, 1570}, {"1E", 3210, 2025, 2070}, {"4", 3210, 2525, 2570}, {"5A", 3210, 3025, 2958}, {"6A", 3210, 3625, 3595}, {"7C", 3210, 4225, 4158}, {"8A", 3210, 5065, 5035}, {"1B", 3090, 6060, 6105}, {"1D", 3090, 6560, 6492}, {"1F", 3090, 7060, 7030}, {"5B", 3090, 7660, 7592}, {"6B", 3090, 8260, 8192}, {"7D", 3090, 8860, 8792}, {"8B", 3090, 9710, 9642}}},
    {enS30_Z, {{"1A", 3210, 825, 795}, {"1C", 3210, 1425, 1470}, {"1E", 3210, 2025, 2070}, {"7C", 3210, 2625, 2558}, {"8A", 3210, 3450, 3420}, {"1B", 8880, 825, 870}, {"1D", 8880, 1425, 1358}, {"1F", 8880, 2025, 1995}, {"7D", 8880, 2625, 2558}, {"8B", 8880, 3450, 3382}}},
};
// clang-format on

TEST_F(Summary93Test, EachFormTypeShowsItsRowsAtItsPlaces) {
    Summary93 section;
    // One section laid out for every form type in turn: no earlier layout may leave a trace.
    for (const FormRows& form : kFormRows) {
        // The layout must set or undo everything the previous form type changed. Form B, for
        // example, shows only four rows straight after form A's eight, so the rows it drops have
        // to be hidden again.
        section.Style(form.style);
        for (const char* cell : kCells) {
            // Stays null when the form has no such row; the checks below then expect the cell not
            // to be selectable and its controls to be hidden.
            const ShownRow* shown = nullptr;
            for (const ShownRow& row : form.rows)
                if (std::string(row.cell) == cell) shown = &row;
            const std::string at =
                std::string("form ") + std::to_string(form.style) + " row " + cell;
            EXPECT_EQ(section.Selectable(cell) == &section, shown != nullptr) << at;
            // The section itself is never shown here, so isVisible() would be false for its
            // children in any case. isHidden() tells whether the control was explicitly hidden,
            // which is what the layout decides.
            EXPECT_EQ(RowControl(section, "txtBasField", cell)->isHidden(), shown == nullptr) << at;
            EXPECT_EQ(RowControl(section, "cmdHelp", cell)->isHidden(), shown == nullptr) << at;
            if (!shown) continue;
            // The caption's width tells the two groups apart: 1905 for the owed rows, 2025 for the
            // others. The field's left edge would not do, since it also depends on the form type.
            const bool owed = PlaceOfRow(section, "lblBasField", cell)[2] == 1905;
            // Works back from the field to the start of the row: caption width plus 1035 for the
            // help button, sign and gaps. An owed field at 8880 gives 8880 - 1905 - 1035 = 5940;
            // one at 3090 gives 150, as does 3210 - 2025 - 1035.
            const int rowLeft = shown->fieldLeft - (owed ? 1905 : 2025) - 1035;
            EXPECT_EQ(PlaceOfRow(section, "txtBasField", cell),
                      (Rect{shown->fieldLeft, shown->top, 1815, 390}))
                << at;
            EXPECT_EQ(PlaceOfRow(section, "lblBasField", cell)[0], rowLeft) << at;
            EXPECT_EQ(PlaceOfRow(section, "lblBasField", cell)[1], shown->labelTop) << at;
        }
    }
}

// Caption, help button, sign, field, then the buttons beside the field and the account under
// it; the rule above a total keeps its length and starts 75 left of the row, 225 above it.
TEST_F(Summary93Test, ARowFlowsFromItsCaptionToItsButtons) {
    Summary93 section;
    section.Style(enS30_U);
    // The parentheses round the braced Rect are needed: the preprocessor does not treat braces as
    // grouping, so the commas would otherwise split it into extra macro arguments.
    EXPECT_EQ(PlaceOfRow(section, "lblBasField", "7D"), (Rect{5940, 2558, 1905, 495}));
    EXPECT_EQ(PlaceOfRow(section, "cmdHelp", "7D"), (Rect{8055, 2625, 495, 360}));
    EXPECT_EQ(PlaceOfRow(section, "lblSign", "7D"), (Rect{8655, 2700, 255, 255}));
    EXPECT_EQ(PlaceOfRow(section, "txtBasField", "7D"), (Rect{8880, 2625, 1815, 390}));
    // The account line starts exactly where the field ends: 2625 + 390 = 3015.
    EXPECT_EQ(PlaceOfRow(section, "lblLink", "7D"), (Rect{8880, 3015, 1815, 240}));
    // The first button stands 60 to the right of the field: 8880 + 1815 + 60 = 10755.
    EXPECT_EQ(PlaceOfRow(section, "cmdSetups", "7D"), (Rect{10755, 2625, 615, 360}));
    // The 7D row's Link button opens the link cell 7Z, beside the Setup button.
    EXPECT_EQ(PlaceOfRow(section, "cmdLinks", "7Z"), (Rect{11455, 2625, 615, 360}));
    // A row with a Link button only has it where the Setup button would stand.
    EXPECT_EQ(PlaceOfRow(section, "cmdLinks", "5A"), (Rect{5085, 2025, 615, 360}));
    // Row 8B starts at 5940 and 3480 on this form, so its rule is at 5940 - 75 = 5865 and 3480 -
    // 225 = 3255.
    EXPECT_EQ(PlaceOfRow(section, "lineBAS", "8B"), (Rect{5865, 3255, 5295, 30}));

    section.Style(enS30_P);
    EXPECT_EQ(PlaceOfRow(section, "lineBAS", "2A"), (Rect{75, 3225, 5850, 30}));
    EXPECT_EQ(PlaceOfRow(section, "lineBAS", "2B"), (Rect{5865, 3225, 5295, 30}));
    EXPECT_FALSE(RowControl(section, "lineBAS", "2B")->isHidden());
    // Form P has no 8B row, so the rule above it must disappear along with the row's other
    // controls, although it was shown by form U just before.
    EXPECT_TRUE(RowControl(section, "lineBAS", "8B")->isHidden());

    // One column: the owed rows' narrower captions move their rule to end at 5370.
    section.Style(enS30_C);
    EXPECT_EQ(PlaceOfRow(section, "lineBAS", "8B"), (Rect{75, 9440, 5295, 30}));
    // The help button keeps its distance from the row's start: 2115 in the right column (8055 -
    // 5940), and 150 + 2115 = 2265 here.
    EXPECT_EQ(PlaceOfRow(section, "cmdHelp", "8B")[0], 2265);
}

TEST_F(Summary93Test, HeadingsNoteBarsAndSeparatorFollowTheFormType) {
    struct Case {
        enumStyle30 style;
        std::array<int, 2> owing;
        std::array<int, 2> owed;
        const char* note;  // none: hidden
        std::array<int, 2> notePlace;
        bool title;
        bool bars;
        int separatorTop;  // 0: hidden
    };
    const char* option3 = "Do not complete if using GST instalment amount (Option 3)";
    const char* leaveBlank = "If you are using GST Option 3 leave 1B, 1C, 1D, 1E, 1F blank";
    // The order matters because one section runs through the list. Form B comes first so that form
    // A has to undo the bars and white headings, and form G stands between forms with a note so
    // that the note is hidden and then shown again.
    const Case cases[] = {
        {enS30_B, {150, 60}, {150, 2460}, nullptr, {}, false, true, 0},
        {enS30_A, {150, 450}, {6975, 450}, option3, {7050, 1275}, true, false, 0},
        {enS30_C, {150, 600}, {150, 5920}, leaveBlank, {150, 390}, true, false, 5830},
        {enS30_G, {150, 450}, {6975, 450}, nullptr, {}, true, false, 0},
        {enS30_Y, {150, 600}, {150, 5690}, leaveBlank, {150, 390}, true, false, 5580},
        {enS30_D, {150, 450}, {6975, 450}, option3, {7050, 1275}, true, false, 0},
    };
    Summary93 section;
    const auto placeOf = [&](const char* name) {
        const TwipRect place = PlaceOf(*Named(section, name));
        return std::array<int, 2>{place.left, place.top};
    };
    // Reads the colour from the label's palette, so a colour that did not reach the palette's
    // WindowText role would not be seen here.
    const auto textColour = [&](const char* name) {
        return Named(section, name)->palette().color(QPalette::WindowText);
    };
    for (const Case& c : cases) {
        section.Style(c.style);
        EXPECT_EQ(placeOf("lblAmountOwing"), c.owing) << c.style;
        EXPECT_EQ(placeOf("lblAmountOwed"), c.owed) << c.style;
        EXPECT_EQ(Named(section, "lbl1B")->isHidden(), c.note == nullptr) << c.style;
        // Text and place are compared only while the note is shown; what a hidden note holds is
        // left open.
        if (c.note) {
            EXPECT_EQ(viewstest::Text(section, "lbl1B"), c.note) << c.style;
            EXPECT_EQ(placeOf("lbl1B"), c.notePlace) << c.style;
        }
        EXPECT_EQ(Named(section, "shpTitle")->isHidden(), !c.title) << c.style;
        EXPECT_EQ(Named(section, "lblTitle")->isHidden(), !c.title) << c.style;
        EXPECT_EQ(Named(section, "shpOwe")->isHidden(), !c.bars) << c.style;
        EXPECT_EQ(Named(section, "shpOwed")->isHidden(), !c.bars) << c.style;
        EXPECT_EQ(Named(section, "lineSep")->isHidden(), c.separatorTop == 0) << c.style;
        if (c.separatorTop != 0) {
            EXPECT_EQ(placeOf("lineSep")[1], c.separatorTop) << c.style;
        }
        // Form B's headings stand white on the red bars; the next form's are coloured again.
        const QColor heading = c.bars ? QColor(255, 255, 255) : QColor(208, 12, 136);
        EXPECT_EQ(textColour("lblAmountOwing"), heading) << c.style;
        EXPECT_EQ(textColour("lblAmountOwed"), heading) << c.style;
    }
    // Read after form D, where the bar is hidden: it keeps its place, 60 above the owed heading of
    // form B at 2460.
    EXPECT_EQ(placeOf("shpOwed"), (std::array<int, 2>{0, 2400}));
}

// Whether the statement rules (FormLayout) use the cell on the form type under some settings,
// every section the form carries reporting.
bool SomeStatementUses(enumStyle30 style, const std::string& cell) {
    // Treats each section as reporting, so only the form type and the settings tried below can
    // rule a cell out.
    const auto always = [](enumReportingPeriod, const std::string&) { return true; };
    const enumReportingPeriod periods[] = {enRPNever, enRPMonthly, enRPQuarterly, enRPYearly};
    LayoutSettings s;
    // Tries 2 x 3 x 2 x 2 x 4 x 4 = 384 combinations and stops at the first that uses the cell, so
    // false is returned only after the whole set has failed.
    for (const bool annual : {false, true})
        for (const int gstOption : {1, 2, 3})
            for (const int instalmentOption : {1, 2})
                for (const auto method : {enCMCalculationSheet, enCMDerived})
                    for (const auto gstPeriod : periods)
                        for (const auto fbtPeriod : periods) {
                            s.Annual = annual;
                            s.GSTOption = gstOption;
                            s.InstalmentOption = instalmentOption;
                            s.CalculationMethod = method;
                            s.GSTPeriod = gstPeriod;
                            s.FBTPeriod = fbtPeriod;
                            // These two periods are held at monthly and not varied. A cell that
                            // depended on another value of either would come out as unused.
                            s.WithholdingsPeriod = s.InstalmentsPeriod = enRPMonthly;
                            const UsedSections sections = FormLayout::UsedSectionsOf(
                                s, style, FormLayout::FormTypeOf(style, enFTBAS), always);
                            if (FormLayout::UsesCell(cell, s, style, sections)) return true;
                        }
    return false;
}

// The summary's rows and the statement rules are written apart: each form type shows a row for
// exactly the summary cells its statement can use, as the paper form has them (kFormRows).
TEST(SummaryRowsTest, EachFormShowsTheSummaryCellsItsStatementCanUse) {
    for (const FormRows& form : kFormRows)
        for (const char* cell : kCells) {
            // The std::string conversion makes this compare text; two const char pointers would be
            // compared by address.
            const bool shown =
                std::any_of(form.rows.begin(), form.rows.end(),
                            [&](const ShownRow& row) { return row.cell == std::string(cell); });
            EXPECT_EQ(SomeStatementUses(form.style, cell), shown)
                << "form " << FormLetter(form.style) << " cell " << cell;
        }
}

// A form type without a summary empties what the section answers for and moves nothing.
TEST_F(Summary93Test, FormsWithoutASummaryKeepTheEarlierPlaces) {
    Summary93 section;
    section.Style(enS30_C);
    const Rect field = PlaceOfRow(section, "txtBasField", "8B");
    section.Style(enS30_I);
    // The new form type is recorded even though it brings no layout with it.
    EXPECT_EQ(section.Style(), enS30_I);
    EXPECT_EQ(section.Selectable("8B"), nullptr);
    EXPECT_EQ(PlaceOfRow(section, "txtBasField", "8B"), field);
    // The row stays unhidden although its cell is no longer selectable, so visibility alone does
    // not tell whether the section still answers for a cell.
    EXPECT_FALSE(RowControl(section, "txtBasField", "8B")->isHidden());
}

}  // namespace
