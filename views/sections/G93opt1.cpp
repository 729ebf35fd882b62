/*
 * Shows five GST amounts as figures that cannot be typed over, in an arrangement that depends on
 * the form type. The constructor creates the controls once; LayOut looks up a Layout for the type
 * and shows, hides or moves them to suit. DataAttached fills in the accounting method and works
 * out whether the option is in force, which settles both the check box and the answer to the G1
 * question. It asks Style() afresh, so its result follows the form type set at that moment.
 */
#include "views/sections/G93opt1.h"

#include <QLineEdit>

#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormTypes.h"
#include "views/sections/Placement.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

constexpr const char* kToSummary =
    "Go to summary over the page to report GST on sales at 1A and\r\nGST on purchases at 1B";
constexpr const char* kToSummaryWithWineAndCars =
    "Go to summary over the page to report GST and any wine equalisation\r\ntax and luxury car "
    "tax amounts for the period";

// clang-format off
constexpr ControlDesign kFrame[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpBorder", .place = {0, 0, 5940, 4515}},
     .colour = kCaption},
    {.kind = ControlKind::CheckBox, .row = {.name = "chkOption1", .place = {150, 75, 4965, 315},
     .caption = "Option 1: Calculate GST and report quarterly"}, .font = kLargeBold},
    {.kind = ControlKind::Label, .row = {.name = "lblGSTAccountingMethod",
     .place = {225, 750, 2040, 315}, .caption = "GST accounting method"}, .align = kRight,
     .colour = kCaption, .visible = false},
    {.kind = ControlKind::TextBox, .row = {.name = "txtGSTAccountingMethod",
     .place = {2475, 675, 3330, 390}}, .font = {.face = "Arial", .points = 12}, .visible = false},
    {.kind = ControlKind::Label, .row = {.name = "lblInstruction", .place = {75, 3900, 5790, 540},
     .caption = kToSummary}, .font = kSmallBold, .colour = kCaption},
};

// G2 starts 975 below G1, while the later rows are 600 apart. The gap holds the question from
// kG1Question: its label starts at 1125 and is 495 high, so it ends at 1620, just above G2 at
// 1650. Moving either row means checking the question's place too.
constexpr FormRow kRows[] = {
    {.cell = "G1", .index = 0, .fieldIndex = 0, .label = {0, 750, 2265, 270}, .top = 675,
     .caption = "Total sales"},
    {.cell = "G2", .index = 1, .fieldIndex = 1, .label = {0, 1725, 2265, 270}, .top = 1650,
     .caption = "Export sales"},
    {.cell = "G3", .index = 2, .fieldIndex = 2, .label = {0, 2325, 2265, 270}, .top = 2250,
     .caption = "Other GST-free sales"},
    {.cell = "G10", .index = 3, .fieldIndex = 3, .label = {0, 2925, 2265, 270}, .top = 2850,
     .caption = "Capital purchases"},
    {.cell = "G11", .index = 4, .fieldIndex = 4, .label = {0, 3525, 2265, 270}, .top = 3450,
     .caption = "Non-capital purchases"},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "txtGSTAccountingMethod", Paint::Background},
    {SchemeColour::Back, "chkOption1",             Paint::Background},
    {SchemeColour::Fore, "shpBorder",              Paint::Border},
    {SchemeColour::Fore, "lblGSTAccountingMethod", Paint::Text},
    {SchemeColour::Fore, "lblInstruction",         Paint::Text},
};
// clang-format on

// A form type's layout. The accounting method is shown by the annual forms only, in place of
// the option's check box or, on Q, of the G1 row.
struct Layout {
    bool optionBox = false;  // the border and the check box
    bool instruction = false;
    bool g1Row = false;
    bool accountingMethod = false;
    TwipRect methodBox;  // left and top of the box and of its label
    TwipRect methodLabel;
    const char* instructionText = nullptr;  // none: the text stays
};

// clang-format off
constexpr Layout kQuarterly{true, true, true, false, {}, {}, kToSummary};
constexpr Layout kSingleOption{false, true, true, false, {}, {}, kToSummary};
// With the check box hidden, the method box moves up to its top, 75. The label sits 75 lower than
// the box, as it does in the design (750 against 675).
constexpr Layout kAnnual{false, true, true, true, {2475, 75}, {225, 150}, kToSummaryWithWineAndCars};
// The method box takes the top of the hidden G1 row, 675. The instruction is hidden as well, so it
// needs no text.
constexpr Layout kAnnualWithoutG1{false, false, false, true, {2475, 675}, {225, 750}, nullptr};
// clang-format on

const Layout* LayoutOf(enumStyle30 style) {
    switch (style) {
        case enS30_A:
        case enS30_C:
        case enS30_D:
        case enS30_F:
        case enS30_U:
        case enS30_W:
        case enS30_X:
        case enS30_Y:
            return &kQuarterly;
        case enS30_G:
        case enS30_V:
            return &kSingleOption;
        case enS30_P:
        case enS30_Z:
            return &kAnnual;
        case enS30_Q:
            return &kAnnualWithoutG1;
        case enS30_B:
        case enS30_I:
        case enS30_J:
        case enS30_N:
        case enS30_NoStyle:
            break;
    }
    // Null tells LayOut that the type has no arrangement here, and the controls then stay as they
    // were.
    return nullptr;
}

}  // namespace

G93opt1::G93opt1(QWidget* parent)
    : G1QuestionOption(parent, {.size = {0, 0, 5940, 4530},
                                .below = kFrame,
                                .rows = kRows,
                                .columns = {.help = 2475, .sign = 3075, .field = 3300},
                                .above = kG1Question,
                                .colourCore = kG1QuestionColours,
                                .colours = kColours}) {
    ControlAs<QLineEdit>("txtGSTAccountingMethod")->setReadOnly(true);
}

void G93opt1::LayOut(enumStyle30 style) {
    const Layout* layout = LayoutOf(style);
    if (!layout) return;
    Control("shpBorder")->setVisible(layout->optionBox);
    Control("chkOption1")->setVisible(layout->optionBox);
    Control("lblInstruction")->setVisible(layout->instruction);
    ShowG1Row(layout->g1Row);
    QWidget& label = *Control("lblGSTAccountingMethod");
    QWidget& box = *Control("txtGSTAccountingMethod");
    label.setVisible(layout->accountingMethod);
    box.setVisible(layout->accountingMethod);
    // The position matters only while the pair is shown, so the layouts that hide it leave both
    // rectangles empty.
    if (layout->accountingMethod) {
        MoveTo(box, layout->methodBox.left, layout->methodBox.top);
        MoveTo(label, layout->methodLabel.left, layout->methodLabel.top);
    }
    if (layout->instructionText) SetCaption(*Control("lblInstruction"), layout->instructionText);
}

void G93opt1::ShowG1Row(bool visible) {
    // The list is rebuilt from nothing on each call, so laying out again neither repeats a cell
    // nor keeps a G1 that is now hidden. G1 goes in first to keep the cells in form order.
    selectable_.clear();
    if (visible) selectable_.push_back("G1");
    for (const CellId cell : kOptionOneCellsAfterG1) selectable_.push_back(CellName(cell));
    for (const char* array : {"cmdHelp", "lblBasField", "lblSign", "txtBasField"})
        RowControl(array, "G1")->setVisible(visible);
    for (const char* control : {"lblGSTInc", "chkYes", "chkNo"})
        Control(control)->setVisible(visible);
}

// The annual forms have only this option, so it is in force there whatever the statement's
// choice. Its amounts are entered on the worksheet, so every field stays locked.
void G93opt1::DataAttached() {
    CData& data = *Data();
    SetCaption(*Control("txtGSTAccountingMethod"), data.GetAccountingMethodString("H2"));
    const enumStyle30 style = Style();
    // On an annual form the statement's choice is not even read: with GSTOption() at 2, form P
    // still gives true, while form A gives false.
    const bool inForce = IsAnnualForm(style) || data.Header_GST()->GSTOption() == 1;
    // The callback names the cells that stay locked even in force; here it answers true whatever
    // the cell.
    ShowInForce("chkOption1", inForce, [](const std::string&) { return true; });
    ShowAnswer(inForce);
}

void G93opt1::FirstControl() {
    QWidget& method = *Control("txtGSTAccountingMethod");
    // isVisibleTo(this) asks whether the box would show once the section does, so the choice is
    // right even while the section itself is still hidden. It also keeps the focus off G1's help
    // button on Q, where that row is hidden but the method box is not.
    FocusQuietly(method.isVisibleTo(this) ? &method : RowControl("cmdHelp", "G1"));
}

void G93opt1::LastControl() { FocusQuietly(RowControl("cmdHelp", "G11")); }

void G93opt1::Resized(int width, int height) {
    FrameBorder(width, height);
    StretchWithin("lblInstruction", width);
}

}  // namespace Panora93
