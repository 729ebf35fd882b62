#include "views/sections/G93opt2.h"

#include <QCheckBox>

#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"

namespace Panora93 {

namespace {

// clang-format off
constexpr ControlDesign kFrame[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpBorder", .place = {0, 0, 5940, 2265}},
     .colour = kCaption},
    {.kind = ControlKind::CheckBox, .row = {.name = "chkOption2", .place = {150, 150, 5715, 315},
     .caption = "Option 2: Calculate GST and report annually"}, .font = kLargeBold},
    {.kind = ControlKind::Label, .row = {.name = "lblInstruction", .place = {75, 1650, 5790, 540},
     .caption = "Go to summary over the page to report GST on sales at 1A and\r\nGST on purchases at 1B"},
     .font = kSmallBold, .colour = kCaption},
};

constexpr FormRow kRows[] = {
    {.cell = "G1", .index = 0, .fieldIndex = 0, .label = {0, 750, 2265, 270}, .top = 675,
     .caption = "Total sales"},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "chkOption2",     Paint::Background},
    {SchemeColour::Fore, "shpBorder",      Paint::Border},
    {SchemeColour::Fore, "lblInstruction", Paint::Text},
};
// clang-format on

}  // namespace

G93opt2::G93opt2(QWidget* parent)
    : G1QuestionOption(parent, {.size = {0, 0, 5940, 2265},
                                .below = kFrame,
                                .rows = kRows,
                                .columns = {.help = 2475, .sign = 3075, .field = 3300},
                                .above = kG1Question,
                                .colourCore = kG1QuestionColours,
                                .colours = kColours}) {}

// G1 is entered on the worksheet, so the field stays locked even while the option is in force.
void G93opt2::DataAttached() {
    const bool inForce = Data()->Header_GST()->GSTOption() == 2;
    ShowInForce("chkOption2", inForce, [](const std::string&) { return true; });
    ShowAnswer(inForce);
}

ISelectable* G93opt2::Selectable(const std::string& cell) { return cell == "G1" ? this : nullptr; }

void G93opt2::FirstControl() { FocusQuietly(RowControl("cmdHelp", "G1")); }

// The answer stands after the G1 row in the Tab order, so Shift+Tab enters there while it can be
// given.
void G93opt2::LastControl() { FocusRowEnd("G1", &No()); }

void G93opt2::Resized(int width, int height) {
    FrameBorder(width, height);
    StretchWithin("chkOption2", width);
}

}  // namespace Panora93
