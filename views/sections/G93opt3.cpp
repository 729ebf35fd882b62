/*
 * Offers the instalment amounts and a reason for varying them, and opens them for entry only while
 * the statement's GST option is 3. The constructor lays a reason list over the last row and ties
 * it to G24. DataAttached then sets the option's state and fills the list, and LockFields keeps
 * the list in step with the fields.
 */
#include "views/sections/G93opt3.h"

#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "views/sections/ReasonCombo.h"

namespace Panora93 {

namespace {

// clang-format off
constexpr ControlDesign kFrame[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpBorder", .place = {0, 0, 5940, 3615}},
     .colour = kCaption},
    {.kind = ControlKind::CheckBox, .row = {.name = "chkOption3", .place = {150, 150, 5715, 315},
     .caption = "Option 3: Pay GST instalment amount"}, .font = kLargeBold},
    {.kind = ControlKind::Label, .row = {.name = "lblInstructionG21",
     .place = {75, 1125, 5790, 465},
     .caption = "Write this amount at 1A in summary over the page (leave 1B blank)\r\nOR if "
                "varying this amount, complete G22, G23, G24"}, .font = kSmallBold,
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblInstructionG23",
     .place = {75, 2700, 5790, 540},
     .caption = "Write the G23 amount at 1A in summary over the page"}, .font = kSmallBold,
     .colour = kCaption},
};

constexpr FormRow kRows[] = {
    {.cell = "G21", .index = 0, .fieldIndex = 0, .label = {0, 750, 2265, 270}, .top = 675,
     .caption = "ATO instalment amount"},
    {.cell = "G22", .index = 1, .fieldIndex = 1, .label = {0, 1650, 2265, 420}, .top = 1650,
     .caption = "Estimated net"},
    {.cell = "G23", .index = 2, .fieldIndex = 2, .label = {0, 2250, 2265, 420}, .top = 2250,
     .caption = "Varied amount for the"},
    {.cell = "G24", .index = 3, .fieldIndex = 3, .label = {0, 3225, 2265, 270}, .top = 3150,
     .caption = "Reason code for variation", .fieldWidth = 540, .sign = false},
};

// The list has the left edge of the field column (3300) and the top of the G24 row (3150), and at
// 820 wide it covers that row's 540 wide field. A change to the row's place has to be made here
// too.
constexpr ControlDesign kOverRows[] = {
    {.kind = ControlKind::ReasonList, .row = {.name = "cboG24", .place = {3300, 3150, 820, 360}},
     .tag = "EDIT"},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "chkOption3",        Paint::Background},
    {SchemeColour::Fore, "shpBorder",         Paint::Border},
    {SchemeColour::Fore, "lblInstructionG21", Paint::Text},
    {SchemeColour::Fore, "lblInstructionG23", Paint::Text},
};
// clang-format on

}  // namespace

G93opt3::G93opt3(QWidget* parent)
    : OptionSection(parent, {.size = {0, 0, 5940, 3630},
                             .below = kFrame,
                             .rows = kRows,
                             .columns = {.help = 2475, .sign = 3075, .field = 3300},
                             .above = kOverRows,
                             .colourCore = kFormRowColours,
                             .colours = kColours}) {
    UseReasonList("G24");
}

void G93opt3::LockFields(bool locked) {
    OptionSection::LockFields(locked);
    // The list is a control of its own laid over the row, so it is switched here; left enabled, it
    // would still offer a reason while the fields are locked.
    ReasonList()->setEnabled(!locked);
}

void G93opt3::DataAttached() {
    Quorvan93::CData& data = *Data();
    ShowInForce("chkOption3", data.Header_GST()->GSTOption() == 3,
                [&](const std::string& cell) { return data.IsTotalCell(cell); });
    FillReasonList();
}

ISelectable* G93opt3::Selectable(const std::string& cell) {
    // The bounds match the first and last entries of kRows, so a row added outside G21 to G24
    // needs them widened. Other cells, such as G11, give null.
    return NamesLetterAndNumber(cell, 'G', 21, 24) ? this : nullptr;
}

void G93opt3::FirstControl() { FocusQuietly(RowControl("cmdHelp", "G21")); }

// The G24 field hands the focus on to the reason list when it is not locked.
void G93opt3::LastControl() { FocusRowEnd("G24"); }

// Only the border follows the new size; the check box and the instructions keep their designed
// widths.
void G93opt3::Resized(int width, int height) { FrameBorder(width, height); }

}  // namespace Panora93
