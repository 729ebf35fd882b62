#pragma once
// The base of GST options 1 and 2, which both ask under their G1 row whether the amount at G1
// includes GST (Yes and No, check boxes the user answers). The answer is the statement's; the
// boxes take it while the option is in force and are disabled with the fields while it is not.
// When the statement's GST comes from the calculation worksheet, the worksheet decides and a
// click is taken back.

#include "views/sections/OptionSection.h"

namespace Panora93 {

// The question's controls, laid over the rows of either option, under the G1 row.
// clang-format off
inline constexpr ControlDesign kG1Question[] = {
    {.kind = ControlKind::Label, .row = {.name = "lblGSTInc", .place = {75, 1125, 2940, 495},
     .caption = "Does the amount at G1 include GST?\r\n(indicate with an x)"}, .tag = "G1",
     .align = kRight, .colour = kCaption},
    {.kind = ControlKind::CheckBox, .row = {.name = "chkYes", .place = {3300, 1200, 615, 315},
     .caption = "Yes"}, .tag = "G1", .colour = kCaption},
    {.kind = ControlKind::CheckBox, .row = {.name = "chkNo", .place = {3975, 1200, 615, 315},
     .caption = "No"}, .tag = "G1", .colour = kCaption},
};

// The colours of a section asking the question: the form rows' and the question's.
inline constexpr auto kG1QuestionColours = Joined(kFormRowColours, {
    {SchemeColour::Back, "chkYes",    Paint::Background},
    {SchemeColour::Back, "chkNo",     Paint::Background},
    {SchemeColour::Fore, "lblGSTInc", Paint::Text},
    {SchemeColour::Fore, "chkYes",    Paint::Text},
    {SchemeColour::Fore, "chkNo",     Paint::Text},
});
// clang-format on

class G1QuestionOption : public OptionSection {
    Q_OBJECT

protected:
    // The design's controls over the rows are the question's (kG1Question).
    G1QuestionOption(QWidget* parent, const SectionDesign& design);

    // Yes and No are enabled with the fields.
    void LockFields(bool locked) override;
    // Yes or No ticked by the statement's answer while the option is in force; neither when it
    // is not, so no answer of another option or statement is left showing.
    void ShowAnswer(bool inForce);
    void CheckBoxClicked(QCheckBox& box) override;
    // Yes and No take the help topic of G1 and raise no focus event.
    void GotFocus(QWidget& control) override;

    QCheckBox& Yes() const;
    QCheckBox& No() const;
};

}  // namespace Panora93
