/*
 * Arranges and locks what the two PAYG instalment options share. PageOf turns the form type into a
 * page, ApplyFrame sets the captions and visibility around the rows, and ShowRows places the rows
 * themselves. A row is known by the tag of its help button, and its other controls are looked up
 * by that cell. When a statement is attached, one in-force flag drives the check box, the bindings
 * and the locks, while the T4 reason list follows a narrower rule.
 */
#include "views/sections/InstalmentOption.h"

#include <QCheckBox>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "views/sections/InstalmentSectionForm.h"
#include "views/sections/Placement.h"
#include "views/sections/ReasonCombo.h"

namespace Panora93 {

namespace {

// Columns of a row's controls (lefts, twips); the signs keep the column they were designed in.
constexpr int kCaptionLeft = 75;
constexpr int kHelpLeft = 2475;
constexpr int kFieldLeft = 3300;
constexpr int kSetupLeft = 5175;

}  // namespace

InstalmentOption::InstalmentOption(QWidget* parent, const SectionDesign& design, int option)
    : OptionSection(parent, design),
      option_(option),
      checkBox_("chkOption" + std::to_string(option)) {
    UseReasonList("T4");
}

// The page is stored before the style is set again, because PageOf picks the front or back of form
// B by it.
void InstalmentOption::StyleEx(int value) {
    styleEx_ = value;
    Style(Style());
}

std::string InstalmentOption::RowCell(int index) const {
    return Widgora93::Tag(*Array("cmdHelp").at(static_cast<std::size_t>(index)));
}

std::optional<InstalmentOption::FormPage> InstalmentOption::PageOf(
    Quorvan93::enumStyle30 style) const {
    const std::optional<InstalmentSectionForm> form = InstalmentSectionFormOf(style);
    if (!form) return std::nullopt;
    switch (*form) {
        case InstalmentSectionForm::A:
            return FormPage::A;
        case InstalmentSectionForm::B:
            return styleEx_ == 1 ? FormPage::BBack : FormPage::BFront;
        case InstalmentSectionForm::C:
            return FormPage::C;
        case InstalmentSectionForm::OverThePage:
            return FormPage::OverThePage;
        case InstalmentSectionForm::Annual:
            return FormPage::N;
    }
    return std::nullopt;
}

void InstalmentOption::ApplyFrame(const Frame& frame) {
    auto& check = *ControlAs<QCheckBox>(checkBox_);
    if (frame.check) check.setText(frame.check);
    check.setVisible(frame.checkShown);
    PlaceInstruction(*Control("lblInstruction5A_1"), frame.first);
    PlaceInstruction(*Control("lblInstruction5A_2"), frame.second);
    Control("shpBorder")->setVisible(frame.bordered);
    Control("shpTitle")->setVisible(frame.titleShown);
    Control("lblTitle")->setVisible(frame.titleShown);
}

void InstalmentOption::PlaceInstruction(QWidget& label, const Instruction& instruction) {
    // Without a text the label is left alone entirely, so left, top and moves count for nothing.
    if (!instruction.text) return;
    SetCaption(label, instruction.text);
    if (instruction.moves) MoveTo(label, instruction.left, instruction.top);
}

void InstalmentOption::ShowRows(std::span<const int> order, std::span<const int> tops) {
    // The tops run parallel to the order, not to the row indexes, and must be at least as many:
    // order {2, 0} with tops {600, -1} shows row 2 at 600 and hides row 0, moved to 0.
    for (std::size_t at = 0; at < order.size(); ++at) {
        const int top = tops[at];
        ShowOptionRow(RowCell(order[at]), top != kHidden, top == kHidden ? 0 : top);
    }
}

void InstalmentOption::ShowOptionRow(const std::string& cell, bool visible, int top) {
    if (visible) selectable_.push_back(cell);
    for (const auto& [array, left] :
         {std::pair{"lblBasField", kCaptionLeft}, std::pair{"cmdHelp", kHelpLeft},
          std::pair{"txtBasField", kFieldLeft}, std::pair{"cmdSetups", kSetupLeft}}) {
        if (QWidget* control = RowControl(array, cell)) {
            control->setVisible(visible);
            MoveTo(*control, left, top);
        }
    }
    if (QWidget* sign = RowControl("lblSign", cell)) {
        sign->setVisible(visible);
        // The sign changes only its top: a row at 600 puts it at 675.
        MoveTo(*sign, PlaceOf(*sign).left, top + 75);
    }
    // The reason list is in none of the arrays above, so it is shown and moved separately, in the
    // field column.
    if (cell == "T4") {
        ReasonList()->setVisible(visible);
        MoveTo(*ReasonList(), kFieldLeft, top);
    }
}

void InstalmentOption::LockFields(bool locked) {
    OptionSection::LockFields(locked);
    ReasonList()->setEnabled(!locked);
}

void InstalmentOption::DataAttached() {
    Quorvan93::CData& data = *Data();
    const bool inForce =
        data.Header_Instalments()->InstalmentOption() == option_ && data.IsUsedSection("H4");
    // This goes first: its LockFields enables the reason list whenever the option is in force, and
    // the next step narrows that to statements that use T4.
    ShowInForce(checkBox_, inForce,
                [&](const std::string& cell) { return data.IsTotalCell(cell); });
    // An option not in force leaves its reason locked with its fields.
    ReasonList()->setEnabled(inForce && data.IsUsedCell("T4"));
    FillReasonList();
}

void InstalmentOption::Resized(int width, int height) {
    FrameBorder(width, height);
    QWidget& title = *Control("shpTitle");
    SetPlace(title, {0, 0, width, PlaceOf(title).height});
    QWidget& check = *Control(checkBox_);
    // The check box keeps 75 twips free on either side: a width of 5940 gives it 5790.
    SetPlace(check, {75, 150, width - 150, PlaceOf(check).height});
}

}  // namespace Panora93
