#pragma once
// The base of the two PAYG instalment option sections: rows of help button, caption, sign and
// field (and a Setup button where the row has one) laid out per form type, two instructions,
// the reason for a variation T4 chosen from a list, and the form type B split over its front
// and back pages (`StyleEx`). The option is in force while it is the statement's instalment
// option and the instalment section is used; then its totals stay locked and the other fields
// are editable.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "views/sections/OptionSection.h"

namespace Panora93 {

// The frame of either option: the title band, the border, the option's check box and the two
// instructions, which the layouts move and caption.
struct InstalmentFrameDesign {
    std::string_view title;
    int height;
    std::string_view checkBox;
    std::string_view checkCaption;
    int firstInstructionTop;
    int secondInstructionTop;
};

// clang-format off
constexpr std::array<ControlDesign, 6> InstalmentFrame(const InstalmentFrameDesign& frame) {
    return {{
        {.kind = ControlKind::Shape, .row = {.name = "shpTitle", .place = {0, 0, 5940, 390}},
         .colour = kCaption, .filled = true, .fill = kCaption},
        {.kind = ControlKind::Label, .row = {.name = "lblTitle", .place = {75, 75, 4065, 240},
         .caption = frame.title}, .font = kLargeBold, .colour = kWhite},
        {.kind = ControlKind::Shape, .row = {.name = "shpBorder",
         .place = {0, 0, 5940, frame.height}}, .colour = kCaption},
        {.kind = ControlKind::CheckBox, .row = {.name = frame.checkBox,
         .place = {75, 150, 5790, 315}, .caption = frame.checkCaption}, .font = kSmallBold},
        {.kind = ControlKind::Label, .row = {.name = "lblInstruction5A_1",
         .place = {75, frame.firstInstructionTop, 5715, 465},
         .caption = "Write this amount at..."}, .font = kSmallBold, .colour = kCaption},
        {.kind = ControlKind::Label, .row = {.name = "lblInstruction5A_2",
         .place = {75, frame.secondInstructionTop, 5715, 465},
         .caption = "Write this amount at..."}, .font = kSmallBold, .colour = kCaption},
    }};
}
// clang-format on

// The colours of either option: the form rows', the title band's and border's, and the two
// instructions'.
// clang-format off
inline constexpr auto kInstalmentOptionColours = Joined(kFormRowColours, {
    {SchemeColour::Fore, "shpBorder",          Paint::Border},
    {SchemeColour::Fore, "shpTitle",           Paint::Border},
    {SchemeColour::Fore, "shpTitle",           Paint::Fill},
    {SchemeColour::Fore, "lblInstruction5A_1", Paint::Text},
    {SchemeColour::Fore, "lblInstruction5A_2", Paint::Text},
});
// clang-format on

class InstalmentOption : public OptionSection {
    Q_OBJECT

public:
    // The page of form B the section stands on: 0 front, 1 back. Setting it lays the section
    // out again.
    int StyleEx() const { return styleEx_; }
    void StyleEx(int value);

    // An instruction's text and place on one form type.
    struct Instruction {
        // None: the label keeps its text and place.
        const char* text = nullptr;
        int left = 0;
        int top = 0;
        bool moves = true;
    };

    // What a form type shows around the rows.
    struct Frame {
        const char* check = nullptr;  // none: the caption stays
        bool checkShown = false;
        Instruction first;
        Instruction second;
        bool titleShown = false;
        bool bordered = false;
    };

    // A row top for a row the form type has not.
    static constexpr int kHidden = -1;

    // The layouts each instalment option has, in this order.
    enum class FormPage { A, BFront, BBack, C, OverThePage, N };
    static constexpr std::size_t kPages = 6;

protected:
    // `option` is the instalment option the section stands for (1 or 2).
    InstalmentOption(QWidget* parent, const SectionDesign& design, int option);

    // The layout the form type (and on B, the page) takes; none for a form type the section
    // has no layout for.
    std::optional<FormPage> PageOf(Quorvan93::enumStyle30 style) const;
    void ApplyFrame(const Frame& frame);
    // Shows the rows, given by their index in the order they are laid out, at their tops; a
    // row at kHidden is hidden (and moved to the top). Only the rows shown are selectable.
    void ShowRows(std::span<const int> order, std::span<const int> tops);
    // The cell a row shows (the tag of its help button).
    std::string RowCell(int index) const;

    void LockFields(bool locked) override;
    void DataAttached() override;
    void Resized(int width, int height) override;

private:
    void ShowOptionRow(const std::string& cell, bool visible, int top);
    void PlaceInstruction(QWidget& label, const Instruction& instruction);

    int option_;
    std::string checkBox_;
    int styleEx_ = 0;
};

}  // namespace Panora93
