/*
 * Sets up the FBT instalment section from constant tables that the constructor hands to Section,
 * then adapts it twice: LayOut words the two notes for the form type, and DataAttached binds the
 * fields and fills the period and reason list from the statement. The reason for variation has two
 * controls in one place, the F4 field and the list over it, so the two have to agree on when F4 is
 * open.
 */
#include "views/sections/F93.h"

#include "controls/BASField93.h"
#include "data/model/CData.h"
#include "views/sections/FBTNotes.h"
#include "views/sections/Placement.h"
#include "views/sections/ReasonCombo.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// clang-format off
constexpr ControlDesign kInstructions[] = {
    {.kind = ControlKind::Label, .row = {.name = "lblInstruction6A_1",
     .place = {225, 1350, 5040, 465}, .caption = "Write this amount at..."}, .font = kSmallBold,
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblInstruction6A_2",
     .place = {225, 2775, 5040, 465}, .caption = "Write this amount at..."}, .font = kSmallBold,
     .colour = kCaption},
};

// The F1 and F4 labels start 75 below the top of their row (975 against 900, 3300 against 3225),
// while F2 and F3 start level with theirs.
constexpr FormRow kRows[] = {
    {.cell = "F1", .index = 0, .fieldIndex = 0, .label = {75, 975, 2190, 345}, .top = 900,
     .caption = "ATO instalment amount"},
    {.cell = "F2", .index = 1, .fieldIndex = 1, .label = {75, 1800, 2190, 420}, .top = 1800,
     .caption = "Estimated FBT"},
    {.cell = "F3", .index = 2, .fieldIndex = 2, .label = {75, 2325, 2190, 420}, .top = 2325,
     .caption = "Varied amount for"},
    {.cell = "F4", .index = 3, .fieldIndex = 3, .label = {75, 3300, 2190, 345}, .top = 3225,
     .caption = "Reason code for variation", .fieldWidth = 540, .sign = false},
};

// Placed at the F4 field's own corner, the field column 3300 and row top 3225. At 820 wide against
// the field's 540 it covers the field and reaches 280 past it, so moving the F4 row means moving
// this too.
constexpr ControlDesign kOverRows[] = {
    {.kind = ControlKind::ReasonList, .row = {.name = "cboF4", .place = {3300, 3225, 820, 360}},
     .tag = "EDIT"},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Fore, "lblInstruction6A_1", Paint::Text},
    {SchemeColour::Fore, "lblInstruction6A_2", Paint::Text},
};
// clang-format on

struct Instructions {
    const char* underF1;
    const char* underF3;
};

// Gives null for a form type without the FBT instalment. The texts are static, so the pointer
// stays good after the return.
const Instructions* InstructionsOf(enumStyle30 style) {
    static constexpr Instructions kSummary{
        "Write this amount at 6A in summary\r\nOR if varying this amount, complete F2, F3, F4",
        "Write the F3 amount\r\nat 6A in summary"};
    static constexpr Instructions kSummaryBelow{
        "Write this amount at 6A in summary below\r\nOR if varying this amount, complete F2, "
        "F3, F4",
        "Write the F3 amount\r\nat 6A in summary below"};
    static constexpr Instructions kFormJ{
        "Write this amount at 6A in summary below\r\nOR if varying this amount, complete F2, "
        "F3, F4",
        "Write the F3 amount at 6A in summary below"};
    const std::optional<FBTNotes> notes = FBTNotesOf(style);
    if (!notes) return nullptr;
    switch (*notes) {
        case FBTNotes::Summary:
            return &kSummary;
        case FBTNotes::SummaryBelow:
            return &kSummaryBelow;
        case FBTNotes::SummaryBelowOneLine:
            return &kFormJ;
    }
    return nullptr;
}

}  // namespace

F93::F93(QWidget* parent)
    : Section(parent, {.size = {0, 0, 5940, 3825},
                       .title = "Fringe benefits tax (FBT) instalment",
                       .below = kInstructions,
                       .rows = kRows,
                       .columns = {.help = 2475, .sign = 3075, .field = 3300},
                       .above = kOverRows,
                       .colourCore = kFormRowColours,
                       .colours = kColours}) {
    UseReasonList("F4");
}

void F93::LayOut(enumStyle30 style) {
    const Instructions* instructions = InstructionsOf(style);
    // Without notes for the form type, both labels keep the wording they last had.
    if (!instructions) return;
    SetCaption(*Control("lblInstruction6A_1"), instructions->underF1);
    SetCaption(*Control("lblInstruction6A_2"), instructions->underF3);
}

void F93::DataAttached() {
    CData& data = *Data();
    // A field is open only when its cell is used on this form and is not a total.
    BindFields(
        [&](const std::string& cell) { return data.IsTotalCell(cell) || !data.IsUsedCell(cell); });
    for (BASField93* field : Fields()) field->LockedColor(kLockedGrey);
    CaptionsFromData();
    SetCaption(*Control("lblPeriod"), data.GetPeriodString("H7", true));
    // The list follows the same used-cell test as the fields, so it can't offer a reason where the
    // form has no F4.
    ReasonList()->setEnabled(data.IsUsedCell("F4"));
    FillReasonList();
}

ISelectable* F93::Selectable(const std::string& cell) {
    return NamesLetterAndNumber(cell, 'F', 1, 4) ? this : nullptr;
}

void F93::FirstControl() { FocusQuietly(RowControl("cmdHelp", "F1")); }

// The F4 field hands the focus on to the reason list when it is not locked.
void F93::LastControl() { FocusQuietly(RowField("F4")); }

void F93::Resized(int width, int) { StretchBands(width, 375); }

}  // namespace Panora93
