/*
 * Shows the withholding rows W1 to W4 and a total row whose cell name and notes follow the form
 * type. LayOut chooses the total's layout and has RenameTotalRow give the row's controls their new
 * name; DataAttached then opens and binds the fields, or locks and unbinds them, depending on
 * whether the statement uses section H3. The two paths share totalRow_, the name the total's
 * controls currently go by, which is empty until LayOut first finds a layout.
 */
#include "views/sections/W93.h"

#include <QLabel>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/WithholdingTotal.h"
#include "views/sections/Placement.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// clang-format off
constexpr ControlDesign kFrame[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpW1", .place = {75, 825, 5865, 540}},
     .filled = true, .fill = 0x02FFECFF, .bordered = false},
    {.kind = ControlKind::Shape, .row = {.name = "shpValues", .place = {0, 1425, 5940, 2640}},
     .colour = kCaption},
    {.kind = ControlKind::Line, .row = {.name = "lineW5", .place = {3375, 3225, 1800, 15}},
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblInstruction", .place = {75, 3750, 2115, 390},
     .caption = "Write at 4 in summary\r\nover the page"}, .font = kSmallBold, .align = kRight,
     .colour = kCaption, .visible = false},
    {.kind = ControlKind::Label, .row = {.name = "lblSymbolMessage",
     .place = {2550, 3825, 3165, 240}, .caption = "Do not use symbols such as +, -, /, $"},
     .font = kSmallBold, .colour = kCaption, .visible = false},
};

// As on the paper form: W1, W2, W4, W3 and the total. The arrays keep the cells' own order
// in their indexes, so W3 and W4 swap indexes between the fields and the other arrays.
constexpr FormRow kRows[] = {
    {.cell = "W1", .index = 0, .fieldIndex = 0, .label = {150, 900, 2190, 420}, .top = 900,
     .caption = "Total salary, wages and\r\nother payments", .setup = true},
    {.cell = "W2", .index = 1, .fieldIndex = 1, .label = {75, 1500, 2265, 420}, .top = 1500,
     .caption = "Amounts withheld from\r\npayments shown at W1", .setup = true},
    {.cell = "W4", .index = 3, .fieldIndex = 2, .label = {75, 2100, 2265, 420}, .top = 2100,
     .caption = "Amounts withheld where\r\nno ABN is quoted", .setup = true},
    {.cell = "W3", .index = 2, .fieldIndex = 3, .label = {75, 2625, 2265, 570}, .top = 2700,
     .caption = "Other amounts withheld\r\n(excluding any amount\r\nshown at W2 or W4)",
     .setup = true},
    {.cell = "W5", .index = 4, .fieldIndex = 4, .label = {75, 3375, 2265, 420}, .top = 3375,
     .caption = "Total amounts withheld\r\n(W2 + W3 + W4)"},
};

// W1 is set apart from the other rows: its help button and field take the second colour, as does
// the shpW1 panel behind them, while the remaining rows take the back colour.
constexpr ColourUse kColours[] = {
    {SchemeColour::Back,   "cmdHelp",          Paint::Background,  "", "W1"},
    {SchemeColour::Back,   "txtBasField",      Paint::LockedColor, "", "W1"},
    {SchemeColour::Fore,   "lblBasField",      Paint::Text},
    {SchemeColour::Fore,   "lblSign",          Paint::Text},
    {SchemeColour::Fore,   "shpValues",        Paint::Border},
    {SchemeColour::Fore,   "lblInstruction",   Paint::Text},
    {SchemeColour::Fore,   "lblSymbolMessage", Paint::Text},
    {SchemeColour::Second, "cmdHelp",          Paint::Background,  "W1"},
    {SchemeColour::Second, "txtBasField",      Paint::LockedColor, "W1"},
    {SchemeColour::Second, "shpW1",            Paint::Fill},
};
// clang-format on

// Where the total goes on each form type that carries the section.
struct TotalLayout {
    const char* total;
    bool symbolMessage;
    const char* instruction;  // none: hidden
};

// Returns a pointer to a static layout, so it stays valid after the call, or nullptr when the form
// type has no withholding total.
const TotalLayout* LayoutOf(enumStyle30 style) {
    static constexpr TotalLayout kBelow{"W5", false, "Write at 4 in summary\r\nbelow"};
    static constexpr TotalLayout kOverThePage{"W5", false,
                                              "Write at 4 in summary\r\nover the page"};
    static constexpr TotalLayout kFormI{"9", true, nullptr};
    const std::optional<WithholdingTotal> total = WithholdingTotalOf(style);
    if (!total) return nullptr;
    switch (*total) {
        case WithholdingTotal::AmountPayable:
            return &kFormI;
        case WithholdingTotal::SummaryBelow:
            return &kBelow;
        case WithholdingTotal::SummaryOverThePage:
            return &kOverThePage;
    }
    return nullptr;
}

}  // namespace

W93::W93(QWidget* parent)
    : Section(parent, {.size = {0, 0, 5940, 4080},
                       .title = "PAYG tax withheld",
                       .below = kFrame,
                       .rows = kRows,
                       .columns = {.help = 2550, .sign = 3150, .field = 3375, .setup = 5250},
                       .colourCore = kSectionColours,
                       .colours = kColours}) {
    // The total is locked from the start, before any data is attached.
    RowField("W5")->locked(true);
}

void W93::LayOut(enumStyle30 style) {
    const TotalLayout* layout = LayoutOf(style);
    // Leaves the total row, the notes and selectable_ as they were.
    if (!layout) return;
    RenameTotalRow(layout->total);
    Control("lblSymbolMessage")->setVisible(layout->symbolMessage);
    QWidget* instruction = Control("lblInstruction");
    instruction->setVisible(layout->instruction != nullptr);
    // A layout without an instruction has a null pointer here, so the caption is set only when
    // there is text; the hidden label keeps its old one.
    if (layout->instruction) SetCaption(*instruction, layout->instruction);
}

void W93::RenameTotalRow(const std::string& name) {
    // Rebuilt before the early return below, so the list ends with the current total's name even
    // when no control needs renaming.
    selectable_ = Quorvan93::kWithholdingAmountCells.Names();
    selectable_.push_back(name);
    if (name == totalRow_) return;
    const std::string old = totalRow_.empty() ? "W5" : totalRow_;
    // The total row is designed without a Setup button, so a lookup may find nothing and each
    // result is checked.
    for (const char* array : {"lblBasField", "cmdSetups", "lblSign"})
        if (QWidget* control = RowControl(array, old)) Widgora93::Tag(*control, name);
    if (auto* field = RowField(old)) {
        Widgora93::Tag(*field, name);
        // The field holds its cell name apart from its tag, so both must change together.
        field->Cell(name);
    }
    if (QWidget* help = RowControl("cmdHelp", old)) {
        Widgora93::Tag(*help, name);
        // The help button shows the cell name as its caption, which is why it is handled outside
        // the loop above.
        SetCaption(*help, name);
    }
    // Set last, because the lookups above need the old name.
    totalRow_ = name;
}

void W93::DataAttached() {
    CData& data = *Data();
    if (data.IsUsedSection("H3")) {
        // LockFields goes over all fields, the total included, so it runs before BindFields, which
        // is told through the callback which cells are totals.
        LockFields(false);
        BindFields([&](const std::string& cell) { return data.IsTotalCell(cell); });
    } else {
        LockFields(true);
        UnbindFields();
    }
    // Captions and the period are filled in for an unused section too, so it still reads properly
    // while locked.
    CaptionsFromData();
    SetCaption(*Control("lblPeriod"), data.GetPeriodString("H3", true));
}

// Locked Setup buttons are disabled and leave the tab order but stay visible, unlike those of
// T93opt2, which are hidden.
void W93::LockFields(bool locked) {
    for (QWidget* setup : Array("cmdSetups")) {
        setup->setEnabled(!locked);
        SetTabStop(*setup, !locked);
    }
    for (BASField93* field : Fields()) SetLocked(*field, locked, kLockedGrey);
}

void W93::FirstControl() { FocusQuietly(RowControl("cmdHelp", "W1")); }

void W93::LastControl() {
    auto* field = RowField(totalRow_);
    // A locked total field is passed over in favour of the row's help button, so the focus still
    // lands on the last row.
    FocusQuietly(field && !field->locked() ? field : RowControl("cmdHelp", totalRow_));
}

void W93::Resized(int width, int height) {
    StretchBands(width, 390);
    QWidget& values = *Control("shpValues");
    const int valuesTop = PlaceOf(values).top;
    // Keeps the frame's top and stretches it to the section's bottom edge: with a height of 4080
    // and a top of 1425 it becomes 2655 high.
    SetPlace(values, {0, valuesTop, width, height - valuesTop});
}

}  // namespace Panora93
