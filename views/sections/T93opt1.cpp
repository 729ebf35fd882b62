#include "views/sections/T93opt1.h"

#include <QCheckBox>
#include <algorithm>
#include <array>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "platform/FontFace.h"
#include "views/sections/Placement.h"
#include "views/sections/ReasonCombo.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// clang-format off
constexpr ControlDesign kFrame[] = {
    {.kind = ControlKind::Shape, .name = "shpTitle", .place = {0, 0, 5940, 390},
     .colour = kCaption, .filled = true, .fill = kCaption},
    {.kind = ControlKind::Label, .name = "lblTitle", .place = {75, 75, 4065, 240},
     .caption = "Option 1: PAYG instalment amount", .font = kLargeBold, .colour = kWhite},
    {.kind = ControlKind::Shape, .name = "shpBorder", .place = {0, 0, 5940, 3465},
     .colour = kCaption},
    {.kind = ControlKind::CheckBox, .name = "chkOption1", .place = {75, 150, 5790, 315},
     .caption = "Option 1: Pay a PAYG instalment amount", .font = kSmallBold},
    {.kind = ControlKind::Label, .name = "lblInstruction5A_1", .place = {75, 1050, 5715, 465},
     .caption = "Write this amount at...", .font = kSmallBold, .colour = kCaption},
    {.kind = ControlKind::Label, .name = "lblInstruction5A_2", .place = {75, 2475, 5715, 465},
     .caption = "Write this amount at...", .font = kSmallBold, .colour = kCaption},
};

constexpr FormRow kRows[] = {
    {.cell = "T7", .index = 0, .fieldIndex = 0, .label = {75, 675, 2190, 345}, .top = 600,
     .caption = "ATO instalment amount"},
    {.cell = "T8", .index = 1, .fieldIndex = 1, .label = {75, 1575, 2190, 345}, .top = 1500,
     .caption = "Estimated tax for the year"},
    {.cell = "T9", .index = 2, .fieldIndex = 2, .label = {75, 2100, 2190, 420}, .top = 2025,
     .caption = "Varied amount for the\r\nquarter"},
    {.cell = "T4", .index = 3, .fieldIndex = 3, .label = {75, 3000, 2190, 345}, .top = 2925,
     .caption = "Reason code for variation", .fieldWidth = 540, .sign = false},
};

constexpr ControlDesign kOverRows[] = {
    {.kind = ControlKind::ReasonList, .name = "cboT4", .tag = "EDIT",
     .place = {3300, 2925, 820, 360}},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "",                   Paint::Background},
    {SchemeColour::Back, "cmdHelp",            Paint::Background},
    {SchemeColour::Back, "chkOption1",         Paint::Background},
    {SchemeColour::Back, "txtBasField",        Paint::LockedColor},
    {SchemeColour::Fore, "",                   Paint::Text},
    {SchemeColour::Fore, "lblBasField",        Paint::Text},
    {SchemeColour::Fore, "lblSign",            Paint::Text},
    {SchemeColour::Fore, "shpBorder",          Paint::Border},
    {SchemeColour::Fore, "shpTitle",           Paint::Border},
    {SchemeColour::Fore, "shpTitle",           Paint::Fill},
    {SchemeColour::Fore, "lblInstruction5A_1", Paint::Text},
    {SchemeColour::Fore, "lblInstruction5A_2", Paint::Text},
};
// clang-format on

constexpr int kHidden = -1;

}  // namespace

struct T93opt1::Instruction {
    // None: the label keeps its text and place.
    const char* text;
    int left;
    int top;
    bool moves = true;
};

namespace {

// A form type's layout; the row tops go by row index, kHidden for a row the form has not.
struct Layout {
    const char* check;  // none: the caption stays
    bool checkShown;
    T93opt1::Instruction underFirst;
    T93opt1::Instruction underVaried;
    std::array<int, 4> rowTops;
    bool bordered;
};

constexpr const char* kPay = "Option 1: Pay a PAYG instalment amount";

// clang-format off
constexpr Layout kFormA{kPay, true,
    {"Write this amount at 5A in\r\nsummary below OR if varying this amount, complete T8, T9, T4", 75, 1050},
    {"Write the T9 amount at 5A in summary below", 75, 2475},
    {600, 1500, 2025, 2925}, true};
constexpr Layout kFormBFront{kPay, true,
    {"Write this amount at 5A. If varying the T7 amount, see over the page.", 75, 1050},
    {"", 0, 0, false},
    {600, kHidden, kHidden, kHidden}, true};
constexpr Layout kFormBBack{nullptr, false,
    {"If varying the T7 amount, complete T8,T9, T4", 75, 600},
    {"Write the T9 amount at 5A on the front", 75, 2025},
    {kHidden, 1050, 1500, 2475}, false};
constexpr Layout kFormC{kPay, true,
    {"Write this amount at 5A in summary\r\nOR if varying this amount, complete T8, T9, T4", 75, 1050},
    {"Write the T9 amount at\r\n5A in summary below", 75, 2475},
    {600, 1500, 2025, 2925}, true};
constexpr Layout kOverThePage{kPay, true,
    {"Write this amount at 5A in summary over the page\r\nOR if varying this amount, complete T8, T9, T4", 75, 1050},
    {"Write the T9 amount at 5A in summary over the page", 75, 2475},
    {600, 1500, 2025, 2925}, true};
constexpr Layout kFormN{"Option 1: Pay a PAYG instalment amount annually", true,
    {"If you wish to pay the amount at T5, write that amount at 5A below\r\nOR if you are varying this amount, complete T6 and T4", 75, 1050},
    {"Write the T6 amount at 5A below", 2475, 2025},
    {600, 1500, kHidden, 2475}, true};
// clang-format on

// U and Y stand in for A and C on their views, so they take those forms' layouts.
const Layout* LayoutOf(enumStyle30 style, int styleEx) {
    switch (style) {
        case enS30_A:
        case enS30_U:
            return &kFormA;
        case enS30_B:
            return styleEx == 1 ? &kFormBBack : &kFormBFront;
        case enS30_C:
        case enS30_Y:
            return &kFormC;
        case enS30_G:
        case enS30_J:
        case enS30_V:
            return &kOverThePage;
        case enS30_N:
            return &kFormN;
        default:
            return nullptr;
    }
}

}  // namespace

T93opt1::T93opt1(QWidget* parent)
    : Section(parent, {.size = {0, 0, 5955, 3465},
                       .below = kFrame,
                       .rows = kRows,
                       .columns = {.help = 2475, .sign = 3075, .field = 3300},
                       .above = kOverRows,
                       .colours = kColours}) {
    QFont font(QString::fromStdString(platform::InstalledFace("Arial")));
    font.setPointSizeF(9.75);
    setFont(font);
    UseReasonList("T4");
}

void T93opt1::StyleEx(int value) {
    styleEx_ = value;
    Style(Style());
}

std::string T93opt1::RowCell(int index) const {
    return Widgora93::Tag(*Array("cmdHelp").at(static_cast<std::size_t>(index)));
}

// The annual form asks for the amount to pay and the varied instalment in the first two rows.
void T93opt1::NameFirstRows(bool annual) {
    const std::string names[] = {annual ? "T5" : "T7", annual ? "T6" : "T8"};
    for (std::size_t index = 0; index < 2; ++index) {
        for (const char* array : {"lblBasField", "lblSign", "cmdHelp"}) {
            QWidget& control = *Array(array).at(index);
            Widgora93::Tag(control, names[index]);
        }
        SetCaption(*Array("cmdHelp").at(index), names[index]);
        BASField93& field = *Fields().at(index);
        Widgora93::Tag(field, names[index]);
        field.Cell(names[index]);
    }
    SetCaption(*Array("lblBasField").at(1),
               annual ? "Varied instalment amount" : "Estimated tax for the year");
}

void T93opt1::ShowOptionRow(const std::string& cell, bool visible, int top) {
    if (visible) selectable_.push_back(cell);
    for (const auto& [array, left] : {std::pair{"lblBasField", 75}, std::pair{"cmdHelp", 2475},
                                      std::pair{"txtBasField", 3300}}) {
        if (QWidget* control = RowControl(array, cell)) {
            control->setVisible(visible);
            MoveTo(*control, left, top);
        }
    }
    if (QWidget* sign = RowControl("lblSign", cell)) {
        sign->setVisible(visible);
        MoveTo(*sign, 3075, top + 75);
    }
    if (cell == "T4") {
        ReasonList()->setVisible(visible);
        MoveTo(*ReasonList(), 3300, top);
    }
}

void T93opt1::LayOut(enumStyle30 style) {
    selectable_.clear();
    NameFirstRows(style == enS30_N);
    const Layout* layout = LayoutOf(style, styleEx_);
    if (!layout) return;
    QWidget& check = *Control("chkOption1");
    if (layout->check) static_cast<QCheckBox&>(check).setText(layout->check);
    check.setVisible(layout->checkShown);
    PlaceInstruction(*Control("lblInstruction5A_1"), layout->underFirst);
    PlaceInstruction(*Control("lblInstruction5A_2"), layout->underVaried);
    for (int index = 0; index < 4; ++index) {
        const int top = layout->rowTops[static_cast<std::size_t>(index)];
        ShowOptionRow(RowCell(index), top != kHidden, top == kHidden ? 0 : top);
    }
    Control("shpBorder")->setVisible(layout->bordered);
    Control("shpTitle")->setVisible(!layout->bordered);
    Control("lblTitle")->setVisible(!layout->bordered);
}

void T93opt1::PlaceInstruction(QWidget& label, const Instruction& instruction) {
    if (!instruction.text) return;
    SetCaption(label, instruction.text);
    if (instruction.moves) MoveTo(label, instruction.left, instruction.top);
}

void T93opt1::LockFields(bool locked) {
    for (BASField93* field : Fields()) SetLocked(*field, locked, kLockedGrey);
    ReasonList()->setEnabled(!locked);
}

void T93opt1::DataAttached() {
    CData& data = *Data();
    const bool active =
        data.Header_Instalments()->InstalmentOption() == 1 && data.IsUsedSection("H4");
    static_cast<QCheckBox*>(Control("chkOption1"))
        ->setCheckState(active ? Qt::Checked : Qt::Unchecked);
    LockFields(!active);
    if (active)
        BindFields([&](const std::string& cell) { return data.IsTotalCell(cell); });
    else
        UnbindFields();
    CaptionsFromData();
    FillReasonList();
    // An option not in force leaves its reason locked with its fields.
    ReasonList()->setEnabled(active && data.IsUsedCell("T4"));
}

void T93opt1::FirstControl() {
    const char* cell = Style() == enS30_N                    ? "T5"
                       : Style() == enS30_B && styleEx_ == 1 ? "T8"
                                                             : "T7";
    FocusQuietly(RowControl("cmdHelp", cell));
}

// The T4 field hands the focus on to the reason list when it is not locked.
void T93opt1::LastControl() {
    const std::string cell = Style() == enS30_B && styleEx_ == 0 ? "T7" : "T4";
    auto* field = static_cast<BASField93*>(RowControl("txtBasField", cell));
    FocusQuietly(field && !field->locked() ? static_cast<QWidget*>(field)
                                           : RowControl("cmdHelp", cell));
}

void T93opt1::Resized(int width, int height) {
    SetPlace(*Control("shpBorder"), {0, 0, width, height});
    QWidget& title = *Control("shpTitle");
    SetPlace(title, {0, 0, width, PlaceOf(title).height});
    QWidget& check = *Control("chkOption1");
    SetPlace(check, {75, 150, width - 150, PlaceOf(check).height});
}

}  // namespace Panora93
