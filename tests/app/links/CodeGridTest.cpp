// The link dialog's grid for the fixture statement: headings, rows and marks per cell group
// as the editor fills them; titles and the filler rows that fill the visible grid.
#include <gtest/gtest.h>

#include "tests/app/links/LinkDialogFixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include "app/links/CodeGridModel.h"
#include "app/links/CodeGridView.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "platform/Regional.h"
#include "platform/qt/Twips.h"

namespace linkdialogtest {
namespace {

using Quorvan::CodeGridModel;

// The shown columns of a row, trimmed, joined by "|"; "+" at the end for a mergeable row.
std::string Shown(const CodeGridModel& grid, int row) {
    std::string shown;
    for (int column = 0; column <= Quorvan::kColAmount; ++column)
        shown += (column ? "|" : "") + platform::Trim(grid.TextMatrix(row, column));
    return grid.MergeRow(row) ? shown + "+" : shown;
}

// The data rows that name a record, shown.
std::vector<std::string> RecordRows(const CodeGridModel& grid) {
    std::vector<std::string> rows;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, Quorvan::kColSection).empty()) rows.push_back(Shown(grid, row));
    return rows;
}

struct GridCase {
    const char* cell;
    const char* title;
    const char* caption;
    const char* headings;
    std::vector<std::string> rows;
};

class CodeGridCases : public LinkEditorTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(CodeGridCases, ListsTheCellsRecordsUnderItsGroupsHeadings) {
    const auto& expected = GetParam();
    Open(expected.cell);
    EXPECT_EQ(editor.WindowTitle(), expected.caption);
    EXPECT_EQ(editor.Heading().substr(0, std::string(expected.title).size()), expected.title);
    EXPECT_EQ(Shown(grid, 0), expected.headings);
    EXPECT_EQ(RecordRows(grid), expected.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CodeGridCases,
    ::testing::Values(
        // Account total: the name spreads over the merged columns 2 and 3; a linked row shows
        // its amount.
        GridCase{"T1",
                 "T1 - ",
                 "Field Setup",
                 "X|Code|Account Name|Account Name|Amount+",
                 {"X|4-1000|Sales|Sales|$67,350.75+", "|4-9000|Sales returns|Sales returns|+",
                  "|8-1000|Interest income|Interest income|+", "|8-9000|Windfall|Windfall|+"}},
        // Payroll: categories by name, withholding codes by code and rate.
        GridCase{"W1",
                 "W1 - ",
                 "Field Setup",
                 "X|Code|Rate|Category / Description|Activity",
                 {"|VOL|5.0%|Voluntary agreement|", "X|||Wages|$48,000.00"}},
        // Link-only: the name over columns 2 to 4, never an amount.
        GridCase{
            "5A",
            "5A - ",
            "Field Link",
            "X|Code|Account Name|Account Name|Account Name+",
            {"|1-1100|Cheque account|Cheque account|Cheque account+",
             "X|2-1450|PAYG instalments payable|PAYG instalments payable|PAYG instalments payable+",
             "|4-1000|Sales|Sales|Sales+", "|4-9000|Sales returns|Sales returns|Sales returns+",
             "|8-1000|Interest income|Interest income|Interest income+",
             "|8-9000|Windfall|Windfall|Windfall+"}},
        // 7D lists the fuel tax credit accounts in the account-total layout.
        GridCase{"7D",
                 "7D - ",
                 "Field Setup",
                 "X|Code|Account Name|Account Name|Amount+",
                 {"|6-5100|Fuel|Fuel|+"}},
        // 7Z is presented as 7D and lists the balance-sheet accounts.
        GridCase{"7Z",
                 "7D - ",
                 "Field Link",
                 "X|Code|Account Name|Account Name|Account Name+",
                 {"|1-1100|Cheque account|Cheque account|Cheque account+",
                  "|2-1450|PAYG instalments payable|PAYG instalments payable|PAYG instalments "
                  "payable+"}}));

TEST_F(LinkEditorTest, CodeRowsAreLaidOutInFixedWidthsWithTheirKeysHidden) {
    Open("G1");
    const int row = RowOf("GST10");
    EXPECT_EQ(Shown(grid, 0), "X|Code|Rate|Description|Amount");
    EXPECT_EQ(Text(row, Quorvan::kColMark), "X");
    EXPECT_EQ(Text(row, Quorvan::kColCode), "GST   ");
    EXPECT_EQ(Text(row, Quorvan::kColRate), "10.0%  ");
    EXPECT_EQ(Text(row, Quorvan::kColDescription),
              "  " + std::string("Goods and services tax") + std::string(57 - 22, ' '));
    EXPECT_EQ(Text(row, Quorvan::kColAmount), "$55,000.00  ");
    EXPECT_EQ(Text(row, Quorvan::kColListedAmount), "$55,000.00  ");
    EXPECT_EQ(Text(row, Quorvan::kColSection), "D0");
    EXPECT_EQ(Text(row, Quorvan::kColPosition), "1");
    // An unlinked row keeps its amount hidden until it is linked.
    const int free = RowOf("FRE0");
    EXPECT_EQ(Text(free, Quorvan::kColAmount), "");
    EXPECT_EQ(Text(free, Quorvan::kColListedAmount), "$8,800.00  ");
}

TEST_F(LinkEditorTest, AccountRowsPadTheirNumberAndName) {
    Open("T1");
    const int row = RowOf("4-1000");
    EXPECT_EQ(Text(row, Quorvan::kColCode), "4-1000    ");
    EXPECT_EQ(Text(row, Quorvan::kColRate), "  Sales" + std::string(55, ' '));
    EXPECT_EQ(grid.AlignmentOf(row, Quorvan::kColRate) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(Text(row, Quorvan::kColPosition), "3");
}

TEST_F(LinkDialogTest, BlankRowsFillTheVisibleGrid) {
    Open("T1");
    const auto& grid = dialog.Grid();
    const Quorvan::CodeGridView* view = GridView(dialog);
    const int visible = view->InnerHeight() / view->RowHeight();
    EXPECT_EQ(view->verticalScrollBar()->isVisible(), false);
    EXPECT_EQ(grid.Rows(), visible);
    // Account-total filler rows hold a blank in the merged name columns.
    const int last = grid.Rows() - 1;
    EXPECT_EQ(grid.TextMatrix(last, Quorvan::kColRate), " ");
    EXPECT_TRUE(grid.MergeRow(last));
    EXPECT_TRUE(grid.IsBlankRow(last));

    // A taller window adds filler rows; a smaller one takes away one blank row per resize.
    const int rows = grid.Rows();
    dialog.resize(dialog.width(), dialog.height() + platform::TwipsToPixels(480));
    EXPECT_EQ(grid.Rows(), rows + 2);
    dialog.resize(dialog.width(), dialog.height() - platform::TwipsToPixels(720));
    EXPECT_EQ(grid.Rows(), rows + 1);
}

TEST_F(LinkDialogTest, TitleTotalAndButtonsFollowTheCell) {
    Open("T1");
    EXPECT_EQ(Control<QLabel>(dialog, "lblTotal")->text().toStdString(), "Total T1");
    // 67350.75 is cut to whole dollars.
    EXPECT_EQ(Control<QLabel>(dialog, "lblCalcValue")->text().toStdString(), "67,350");
    EXPECT_TRUE(Control<QToolButton>(dialog, "cmdSelectAll")->isVisible());
    for (const char* name : {"cmdHelp", "cmdSelectAll", "cmdSelectNone"})
        EXPECT_FALSE(Control<QToolButton>(dialog, name)->icon().isNull()) << name;
    Open("G1");
    EXPECT_FALSE(Control<QToolButton>(dialog, "cmdSelectAll")->isVisible());
    EXPECT_FALSE(Control<QToolButton>(dialog, "cmdSelectNone")->isVisible());
    // A link-only cell totals the value the user entered.
    data->Values()->Item("5A")->Value("1234.99");
    Open("5A");
    EXPECT_EQ(Control<QLabel>(dialog, "lblCalcValue")->text().toStdString(), "1,234");
    // A cell in neither caption list keeps the caption of the cell before.
    Open("1H");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Field Link");
}

}  // namespace
}  // namespace linkdialogtest

namespace linkdialogtest {
namespace {

// A record row's texts are made when first asked for, which the view does for the rows it
// draws; its keys and its mark answer without them.
TEST(CodeGridModelTest, MakesTheTextsOfTheRowsDrawnOnly) {
    CodeGridModel model;
    int made = 0;
    model.MakeRowsWith([&made](const CodeGridModel::RecordRow& row) {
        ++made;
        CodeGridModel::RowTexts texts;
        texts[Quorvan::kColCode] = row.code;
        texts[Quorvan::kColListedAmount] = "$1.00  ";
        return texts;
    });
    constexpr int kRecords = 5000;
    model.BeginFill(kRecords);
    for (int i = 1; i <= kRecords; ++i)
        model.AddRecord({nullptr, "D3", std::to_string(i), static_cast<std::int16_t>(i)}, false);
    model.EndFill();
    Quorvan::CodeGridView view;
    view.SetGridModel(&model);
    view.resize(400, 200);
    view.grab();
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 50);

    made = 0;
    model.Mark(4000, true);
    EXPECT_TRUE(model.Marked(4000));
    EXPECT_EQ(model.TextMatrix(4000, Quorvan::kColMark), "X");
    EXPECT_EQ(model.TextMatrix(4000, Quorvan::kColUniversalCode), "4000");
    EXPECT_EQ(model.TextMatrix(4000, Quorvan::kColSection), "D3");
    EXPECT_EQ(made, 0);
    // A linked row shows its listed amount; unlinked again, nothing.
    EXPECT_EQ(model.TextMatrix(4000, Quorvan::kColAmount), "$1.00  ");
    EXPECT_EQ(made, 1);
    model.Mark(4000, false);
    EXPECT_EQ(model.TextMatrix(4000, Quorvan::kColAmount), "");
    EXPECT_FALSE(model.IsBlankRow(4000));
}

}  // namespace
}  // namespace linkdialogtest
