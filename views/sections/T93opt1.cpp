#include "views/sections/T93opt1.h"

#include <array>
#include <string>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/cells/Captions.h"
#include "data/model/InstalmentCells.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

constexpr auto kFrame = InstalmentFrame({.title = "Option 1: PAYG instalment amount",
                                         .height = 3465,
                                         .checkBox = "chkOption1",
                                         .checkCaption = "Option 1: Pay a PAYG instalment amount",
                                         .firstInstructionTop = 1050,
                                         .secondInstructionTop = 2475});

// clang-format off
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
    {.kind = ControlKind::ReasonList, .row = {.name = "cboT4", .place = {3300, 2925, 820, 360}},
     .tag = "EDIT"},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "chkOption1",         Paint::Background},
};
// clang-format on

// A form type's layout; the row tops go by row index.
struct Layout {
    InstalmentOption::Frame frame;
    std::array<int, 4> rowTops;
};

constexpr int kHidden = InstalmentOption::kHidden;
constexpr std::array<int, 4> kRowOrder = {0, 1, 2, 3};
constexpr const char* kPay = "Option 1: Pay a PAYG instalment amount";

// clang-format off
constexpr Layout kFormA{{kPay, true,
    {"Write this amount at 5A in\r\nsummary below OR if varying this amount, complete T8, T9, T4", 75, 1050},
    {"Write the T9 amount at 5A in summary below", 75, 2475}, false, true},
    {600, 1500, 2025, 2925}};
constexpr Layout kFormBFront{{kPay, true,
    {"Write this amount at 5A. If varying the T7 amount, see over the page.", 75, 1050},
    {"", 0, 0, false}, false, true},
    {600, kHidden, kHidden, kHidden}};
constexpr Layout kFormBBack{{nullptr, false,
    {"If varying the T7 amount, complete T8,T9, T4", 75, 600},
    {"Write the T9 amount at 5A on the front", 75, 2025}, true, false},
    {kHidden, 1050, 1500, 2475}};
constexpr Layout kFormC{{kPay, true,
    {"Write this amount at 5A in summary\r\nOR if varying this amount, complete T8, T9, T4", 75, 1050},
    {"Write the T9 amount at\r\n5A in summary below", 75, 2475}, false, true},
    {600, 1500, 2025, 2925}};
constexpr Layout kOverThePage{{kPay, true,
    {"Write this amount at 5A in summary over the page\r\nOR if varying this amount, complete T8, T9, T4", 75, 1050},
    {"Write the T9 amount at 5A in summary over the page", 75, 2475}, false, true},
    {600, 1500, 2025, 2925}};
constexpr Layout kFormN{{"Option 1: Pay a PAYG instalment amount annually", true,
    {"If you wish to pay the amount at T5, write that amount at 5A below\r\nOR if you are varying this amount, complete T6 and T4", 75, 1050},
    {"Write the T6 amount at 5A below", 2475, 2025}, false, true},
    {600, 1500, kHidden, 2475}};
// clang-format on

// By InstalmentOption::FormPage.
constexpr std::array<Layout, InstalmentOption::kPages> kLayouts = {kFormA, kFormBFront,  kFormBBack,
                                                                   kFormC, kOverThePage, kFormN};

}  // namespace

T93opt1::T93opt1(QWidget* parent)
    : InstalmentOption(parent,
                       {.size = {0, 0, 5955, 3465},
                        .below = kFrame,
                        .rows = kRows,
                        .columns = {.help = 2475, .sign = 3075, .field = 3300},
                        .above = kOverRows,
                        .colourCore = kInstalmentOptionColours,
                        .colours = kColours},
                       1) {}

// The first two rows take the first two of the form's option 1 amounts: the tax office's
// amount, then the varied instalment on the annual form or the estimated tax on the others,
// the second under its own caption.
void T93opt1::NameFirstRows(enumStyle30 style) {
    const CellId* cells = OptionOneInstalmentCellsOf(style).amounts.begin();
    const std::string names[] = {CellName(cells[0]), CellName(cells[1])};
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
    SetCaption(*Array("lblBasField").at(1), CellCaption(names[1], style, false, {}));
}

void T93opt1::LayOut(enumStyle30 style) {
    selectable_.clear();
    NameFirstRows(style);
    const auto page = PageOf(style);
    if (!page) return;
    const Layout* layout = &kLayouts[static_cast<std::size_t>(*page)];
    ApplyFrame(layout->frame);
    ShowRows(kRowOrder, layout->rowTops);
}

// The first row the page shows: T5 on the annual form, T8 on the back of form B, T7 elsewhere.
void T93opt1::FirstControl() {
    if (!selectable_.empty()) FocusQuietly(RowControl("cmdHelp", selectable_.front()));
}

// The last row the page shows: T7 on the front of form B, T4 elsewhere. The T4 field hands the
// focus on to the reason list when it is not locked.
void T93opt1::LastControl() {
    if (!selectable_.empty()) FocusRowEnd(selectable_.back());
}

}  // namespace Panora93
