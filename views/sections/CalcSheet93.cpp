/*
 * Builds the GST worksheet page for cells G1 to G20 from tables and keeps it in step with the
 * attached CData. Controls() joins the fixed heading designs with those AddRow makes from kRows,
 * and the constructor hands the list to Section. From then on a control is found by its name, with
 * its cell added for those in a row. DataAttached binds the fields and fills the heading,
 * DataCleared empties the heading again, and the focus methods pass the focused control to the
 * host and its cell to the help.
 */
#include "views/sections/CalcSheet93.h"

#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <vector>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/cells/CellGroups.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "platform/qt/QtColour.h"
#include "views/sections/modViews.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// Colour of locked fields while the worksheet is the calculation method; under the other methods
// they take kLockedGrey.
constexpr std::int32_t kWorksheetGrey = 0x02E0E0E0;
constexpr std::int32_t kWarningRed = 0x02483CE0;
constexpr std::int32_t kBoxGrey = 0x02E0E0E0;
constexpr FontDesign kTitleFont{.face = "Arial", .points = 14.25, .bold = true};
constexpr FontDesign kNoteFont{.face = "Arial", .points = 11.25};
constexpr FontDesign kBandFont{.face = "Arial", .points = 12, .bold = true};
constexpr FontDesign kAdviceFont{.face = "Arial", .points = 12};

// clang-format off
constexpr ControlDesign kHeading[] = {
    {.kind = ControlKind::Label, .row = {.name = "lblTitle", .place = {225, 75, 5415, 390},
     .caption = "GST worksheet for BAS"}, .font = kTitleFont},
    {.kind = ControlKind::Label, .row = {.name = "lblTitleNote", .place = {225, 450, 4965, 540}},
     .font = kNoteFont},
    {.kind = ControlKind::Label, .row = {.name = "lblTaxPeriod", .place = {5700, 150, 1275, 255},
     .caption = "Tax period"}, .align = kRight},
    {.kind = ControlKind::TextBox, .row = {.name = "txtTaxPeriod", .place = {7050, 75, 4890, 390}},
     .align = Qt::AlignLeft | Qt::AlignVCenter, .filled = true, .fill = kBoxGrey},
    {.kind = ControlKind::Label, .row = {.name = "lblName", .place = {5700, 600, 1275, 255},
     .caption = "Name"}, .align = kRight},
    {.kind = ControlKind::TextBox, .row = {.name = "txtName", .place = {7050, 600, 4890, 390}},
     .align = Qt::AlignLeft | Qt::AlignVCenter, .filled = true, .fill = kBoxGrey},
    {.kind = ControlKind::Shape, .row = {.name = "shpWarning", .place = {225, 1125, 10365, 765}},
     .filled = true, .fill = kWarningRed, .bordered = false},
    {.kind = ControlKind::Label, .row = {.name = "lblWarning", .place = {375, 1185, 10065, 345},
     .caption = "Do not lodge the worksheet with your BAS"}, .index = 0, .font = kTitleFont,
     .colour = kWhite},
    {.kind = ControlKind::Label, .row = {.name = "lblWarning", .place = {375, 1530, 10065, 300},
     .caption = "We recommend you file it with a copy of the BAS to which it relates"}, .index = 1,
     .font = kAdviceFont, .colour = kWhite},
    {.kind = ControlKind::Shape, .row = {.name = "shpGSTOwe", .place = {225, 2025, 10365, 465}},
     .filled = true, .fill = kBlack, .bordered = false},
    {.kind = ControlKind::Label, .row = {.name = "lblGSTOwe", .place = {375, 2100, 10065, 315},
     .caption = "GST amounts you owe the ATO from sales"}, .font = kBandFont, .colour = kWhite},
    {.kind = ControlKind::Shape, .row = {.name = "shpGSTOwed", .place = {225, 7800, 10365, 465}},
     .filled = true, .fill = kBlack, .bordered = false},
    {.kind = ControlKind::Label, .row = {.name = "lblGSTOwed", .place = {375, 7875, 10065, 315},
     .caption = "GST amounts the ATO owes you from purchases"}, .font = kBandFont,
     .colour = kWhite},
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {225, 3150, 11700, 15}},
     .index = 0},
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {225, 5400, 11700, 15}},
     .index = 1},
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {225, 6600, 11700, 15}},
     .index = 2},
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {225, 9975, 11700, 15}},
     .index = 3},
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {225, 12225, 11700, 15}},
     .index = 4},
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {225, 13425, 11700, 15}},
     .index = 5},
};
// clang-format on

// The worksheet's columns: the cells typed in (left) and those carried across (right).
constexpr RowColumns kLeftColumn{.help = 3900, .sign = 4425, .field = 4650, .setup = 6600};
// Each position is the left column's plus 3375, so the two stay alike when both are moved
// together. A field is 1890 wide and ends 60 before the Setup button: 8025 + 1890 = 9915 against
// 9975.
constexpr RowColumns kRightColumn{.help = 7275, .sign = 7800, .field = 8025, .setup = 9975};

// One row of the worksheet. The cell's name is also its help buttons' caption and the tag its
// controls are looked up by. The column is held by reference, so it has to be a constant that
// lives as long as the rows, as the two above do.
struct SheetRow {
    std::string_view cell;
    int top;
    const RowColumns& column;
    // Lines are broken with CR LF; a two-line caption stands at the row's top, a one-line
    // caption 75 lower.
    std::string_view caption;
};

// In the cells' order, so that a row's index in its arrays is its cell's number less one.
constexpr SheetRow kRows[] = {
    {"G1", 2625, kRightColumn, "Total sales (including any GST)"},
    {"G2", 3300, kLeftColumn, "Export sales"},
    {"G3", 3825, kLeftColumn, "Other GST-free sales"},
    {"G4", 4350, kLeftColumn, "Input taxed sales"},
    {"G5", 4875, kRightColumn, "G2 + G3 + G4"},
    {"G6", 5550, kRightColumn, "Total sales subject to GST\r\n(G1 minus G5)"},
    {"G7", 6075, kRightColumn, "Adjustments (if applicable)"},
    {"G8", 6750, kRightColumn, "Total sales subject to GST after adjustments\r\n(G6 + G7)"},
    {"G9", 7275, kRightColumn, "GST on sales (G8 divided by eleven)"},
    {"G10", 8400, kLeftColumn, "Capital purchases\r\n(including any GST)"},
    {"G11", 8925, kLeftColumn, "Non-capital purchases\r\n(including any GST)"},
    {"G12", 9450, kRightColumn, "G10 + G11"},
    {"G13", 10125, kLeftColumn, "Puchases for making input taxed sales"},
    {"G14", 10650, kLeftColumn, "Purchases without GST in the price"},
    {"G15", 11175, kLeftColumn,
     "Estimated purchases for private use\r\nor not income tax deductible"},
    {"G16", 11700, kRightColumn, "G13 + G14 + G15"},
    {"G17", 12375, kRightColumn, "Total purchases subject to GST\r\n(G12 minus G16)"},
    {"G18", 12900, kRightColumn, "Adjustments (if applicable)"},
    {"G19", 13575, kRightColumn, "Total purchases subject to GST after\r\nadjustments (G17 + G18)"},
    {"G20", 14100, kRightColumn, "GST on purchases (G19 divided by eleven)"},
};

// A caption runs from here to 75 before the column's help button: 3900 - 75 - 900 = 2925 wide in
// the left column, 6300 in the right.
constexpr int kLabelLeft = 900;
constexpr int kHelpLeft = 225;
constexpr int kFieldWidth = 1890;

// A row from left to right, which is also the order Tab takes: the left help button, the
// caption, the right help button, the sign, the field and, for a cell that takes links, the
// Setup button.
void AddRow(std::vector<ControlDesign>& controls, const SheetRow& row, int index, int& setups) {
    // Sets both height and top of the caption: G10's two lines start at 8400 and are 420 high,
    // while G1's single line starts at 2625 + 75 = 2700 and is 255 high.
    const bool twoLines = row.caption.find("\r\n") != std::string_view::npos;
    const RowColumns& column = row.column;
    // The row's two help buttons share index, tag and caption, so only the name tells them apart;
    // the constructor needs that to put them in Tab order.
    const auto help = [&](std::string_view name, int left) {
        return ControlDesign{.kind = ControlKind::HelpButton,
                             .row = {.name = name, .place = {left, row.top}, .caption = row.cell},
                             .index = index,
                             .tag = row.cell,
                             .filled = true};
    };
    const ControlDesign items[] = {
        help("cmdHelpLeft", kHelpLeft),
        {.kind = ControlKind::Label,
         .row = {.name = "lblBasField",
                 .place = {kLabelLeft, twoLines ? row.top : row.top + 75,
                           column.help - 75 - kLabelLeft, twoLines ? 420 : 255},
                 .caption = row.caption},
         .index = index,
         .tag = row.cell},
        help("cmdHelp", column.help),
        {.kind = ControlKind::Label,
         .row = {.name = "lblSign", .place = {column.sign, row.top + 75, 180, 255}, .caption = "$"},
         .index = index,
         .tag = row.cell,
         .font = kSign,
         .align = kRight},
        {.kind = ControlKind::Field,
         .row = {.name = "txtBasField", .place = {column.field, row.top, kFieldWidth, 390}},
         .index = index,
         .tag = row.cell},
    };
    controls.insert(controls.end(), std::begin(items), std::end(items));
    // Setup buttons are numbered by themselves. A row without one uses up no number, so the index
    // of a Setup button is not its row's index, and the button has to be found by its cell.
    if (kGSTSalesCells.Has(row.cell) || kGSTPurchaseCells.Has(row.cell))
        controls.push_back(
            {.kind = ControlKind::SetupButton,
             .row = {.name = "cmdSetups", .place = {column.setup, row.top}, .caption = "Setup"},
             .index = setups++,
             .tag = row.cell});
}

const std::vector<ControlDesign>& Controls() {
    // Built on the first call and kept for the rest of the program, so every worksheet uses the
    // same list and the returned reference stays valid.
    static const std::vector<ControlDesign> controls = [] {
        std::vector<ControlDesign> all(std::begin(kHeading), std::end(kHeading));
        int setups = 0;
        // The setups counter runs on through all rows, while i restarts nowhere and gives G1 the
        // index 0.
        for (std::size_t i = 0; i < std::size(kRows); ++i)
            AddRow(all, kRows[i], static_cast<int>(i), setups);
        return all;
    }();
    return controls;
}

}  // namespace

// The page has a fixed height of 16005. G20's field ends at 14100 + 390 = 14490, which leaves
// about 1500 for rows added below it.
CalcSheet93::CalcSheet93(QWidget* parent)
    : Section(parent, {.size = {0, 0, 12225, 16005}, .below = Controls()}) {
    platform::FillWith(*this, kWhite);
    // These two only show what DataAttached puts in them, so they refuse typing and Tab passes
    // them by.
    for (const char* name : {"txtTaxPeriod", "txtName"}) {
        auto* box = ControlAs<QLineEdit>(name);
        box->setReadOnly(true);
        SetTabStop(*box, false);
    }
    // Tab enters the worksheet at G1's right-hand help button, so G1's left-hand one comes
    // next, and no button is left behind.
    const std::string_view first = std::begin(kRows)->cell;
    setTabOrder(RowControl("cmdHelp", first), RowControl("cmdHelpLeft", first));
}

// Needs data to be attached already, as Data() is dereferenced unchecked.
void CalcSheet93::DataAttached() {
    CData& data = *Data();
    // The test is true when either condition holds: a cell this statement does not use, or a
    // total, even one that is in use.
    BindFields(
        [&](const std::string& cell) { return !data.IsUsedCell(cell) || data.IsTotalCell(cell); });
    const bool onWorksheet = data.Header_GST()->CalculationMethod() == enCMCalculationSheet;
    // The colour is given to every field, locked or not, and is chosen afresh at each attachment
    // because the method belongs to the data.
    for (BASField93* field : Fields())
        field->LockedColor(static_cast<std::uint32_t>(onWorksheet ? kWorksheetGrey : kLockedGrey));
    SetCaption(*Control("lblTitleNote"), data.Header_GST()->CalculationMethodString());
    SetCaption(*Control("txtTaxPeriod"), data.GetPeriodString("H2", false));
    SetCaption(*Control("txtName"), data.Company()->CompanyName());
}

// Empties the same three texts DataAttached fills. One more filled there has to be added here, or
// it would go on showing the last company's data.
void CalcSheet93::DataCleared() {
    for (const char* name : {"lblTitleNote", "txtTaxPeriod", "txtName"})
        SetCaption(*Control(name), "");
}

// Answers for G1 to G20 and returns null for other cells, such as G21. The 20 is written out and
// does not follow kRows, so it has to change when rows are added.
ISelectable* CalcSheet93::Selectable(const std::string& cell) {
    return NamesLetterAndNumber(cell, 'G', 1, 20) ? this : nullptr;
}

void CalcSheet93::SelectCell(const std::string& cell) {
    // A Setup button takes precedence over the field. RowControl's null is the sign that the row
    // has none.
    if (QWidget* setup = RowControl("cmdSetups", cell)) {
        FocusQuietly(setup);
        // The button may have had the focus already, and the host still has to scroll to it
        // and take its topic.
        SetupFocused(*setup);
    } else {
        // The cell should be one that Selectable accepts, since the field found for it is passed
        // on without a check.
        FocusQuietly(RowField(cell));
    }
}

// The right-hand help button, not the left one, because the constructor made it the start of the
// Tab order.
void CalcSheet93::FirstControl() { FocusQuietly(RowControl("cmdHelp", std::begin(kRows)->cell)); }

// Takes the last entry of kRows, now G20, so an appended row is followed without a change here.
// The field is the end of that row only as long as the row has no Setup button.
void CalcSheet93::LastControl() { FocusQuietly(RowField(std::prev(std::end(kRows))->cell)); }

// All controls of a row carry the same tag, so the tag gives the help topic but not the kind of
// control. The Setup button is therefore compared by identity, and before the general push button
// test, which is meant for the help buttons. Controls of other kinds change nothing.
void CalcSheet93::GotFocus(QWidget& control) {
    const std::string cell = Widgora93::Tag(control);
    if (qobject_cast<BASField93*>(&control)) {
        Q_EMIT AlignControl(&control);
        SetHelpContext(Viewer(), cell, false);
    } else if (&control == RowControl("cmdSetups", cell)) {
        SetupFocused(control);
    } else if (qobject_cast<QPushButton*>(&control)) {
        // Either help button, the one at the page's left edge included.
        SetHelpContext(Viewer(), cell, false);
        Q_EMIT AlignControl(&control);
    }
}

// Called from GotFocus and straight from SelectCell, so it must do no harm when run for a button
// that already has the focus. The true asks for the Setup topic, where fields and help buttons
// pass false for the same cell.
void CalcSheet93::SetupFocused(QWidget& button) {
    Q_EMIT AlignControl(&button);
    SetHelpContext(Viewer(), Widgora93::Tag(button), true);
}

}  // namespace Panora93
