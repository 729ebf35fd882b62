#include "views/sections/T93opt2.h"

#include <array>

#include "controls/Tag.h"
#include "views/sections/ReasonCombo.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// clang-format off
constexpr auto kFrame = Joined(InstalmentFrame({
    .title = "Option 2: PAYG instalment rate", .height = 3615, .checkBox = "chkOption2",
    .checkCaption = "Option 2: Calculate PAYG instalment using income rate",
    .firstInstructionTop = 450, .secondInstructionTop = 2625}), {
    // Between the two rates: either the commissioner's or a varied one.
    {.kind = ControlKind::Label, .row = {.name = "lblOR", .place = {1425, 1425, 315, 240},
     .caption = "OR"}, .colour = kCaption},
});

constexpr FormRow kRows[] = {
    {.cell = "T1", .index = 0, .fieldIndex = 0, .label = {75, 675, 2190, 345}, .top = 600,
     .caption = "PAYG instalment income", .setup = true},
    {.cell = "T2", .index = 1, .fieldIndex = 1, .label = {75, 1200, 2190, 345}, .top = 1125,
     .caption = "Commissioner's rate", .fieldWidth = 765, .signText = "%", .signLeft = 4125},
    {.cell = "T3", .index = 2, .fieldIndex = 2, .label = {75, 1650, 2190, 345}, .top = 1650,
     .caption = "New varied rate", .fieldWidth = 765, .signText = "%", .signLeft = 4125},
    // T11 stands above T4 on every form type, so Tab reaches it first.
    {.cell = "T11", .index = 4, .fieldIndex = 4, .label = {75, 2250, 2190, 345}, .top = 2175,
     .caption = "T1 x T2 (or x T3)"},
    {.cell = "T4", .index = 3, .fieldIndex = 3, .label = {75, 3150, 2190, 345}, .top = 3075,
     .caption = "Reason code for variation", .fieldWidth = 540, .sign = false},
};

constexpr ControlDesign kOverRows[] = {
    {.kind = ControlKind::ReasonList, .row = {.name = "cboT4", .place = {3300, 3075, 820, 360}},
     .tag = "EDIT"},
};

// The Setup button keeps its grey.
constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "chkOption2",         Paint::Background},
    {SchemeColour::Fore, "lblOR",              Paint::Text},
};
// clang-format on

// A form type's layout: the row tops in the order T1, T2, T3, T11, T4.
struct Layout {
    InstalmentOption::Frame frame;
    std::array<int, 5> rowTops;
    bool orShown;
    const char* totalCaption;  // none: the caption stays
};

constexpr int kHidden = InstalmentOption::kHidden;
// Row indexes of T1, T2, T3, T11 and T4.
constexpr std::array<int, 5> kRowOrder = {0, 1, 2, 4, 3};
constexpr const char* kIncomeRate = "Option 2: Calculate PAYG instalment using income x rate";
constexpr InstalmentOption::Instruction kNoSecond{"", 0, 0, false};
constexpr const char* kRateTimesIncome = "T1 x T2 (or x T3)";

// clang-format off
constexpr Layout kFormA{{kIncomeRate, true,
    {"Write the T11 amount at 5A in summary below", 75, 2625}, kNoSecond, false, true},
    {600, 1125, 1650, 2175, 3075}, true, kRateTimesIncome};
constexpr Layout kFormBFront{{kIncomeRate, true,
    {"Write the result of T1 x T2 at 5A. If varying the T2 rate, see over page.", 75, 1650},
    kNoSecond, false, true},
    {600, 1125, kHidden, kHidden, kHidden}, false, nullptr};
constexpr Layout kFormBBack{{nullptr, false,
    {"If varying the T2 rate, complete T3, T11, T4", 75, 450},
    {"Write the T11 amount on 5A on the front.", 75, 1750}, true, false},
    {kHidden, kHidden, 700, 1225, 2275}, false, "T3 x T1"};
constexpr Layout kFormC{{kIncomeRate, true,
    {"Write the T11 amount\r\nat 5A in summary", 75, 2625}, kNoSecond, false, true},
    {600, 1125, 1650, 2175, 3075}, true, kRateTimesIncome};
constexpr Layout kOverThePage{{kIncomeRate, true,
    {"Write the T11 amount at 5A in summary over the page", 75, 2625}, kNoSecond, false, true},
    {600, 1125, 1650, 2175, 3075}, true, kRateTimesIncome};
constexpr Layout kFormN{{"Option 2: Calculate annual PAYG instalment using income x rate", true,
    {"Write the T11 amount at 5A below", 2475, 2175}, kNoSecond, false, true},
    {600, 1125, kHidden, 1650, kHidden}, false, "Multiply T1 x T2"};
// clang-format on

// By InstalmentOption::FormPage.
constexpr std::array<Layout, InstalmentOption::kPages> kLayouts = {kFormA, kFormBFront,  kFormBBack,
                                                                   kFormC, kOverThePage, kFormN};

}  // namespace

T93opt2::T93opt2(QWidget* parent)
    : InstalmentOption(parent,
                       {.size = {0, 0, 5955, 3615},
                        .below = kFrame,
                        .rows = kRows,
                        .columns = {.help = 2475, .sign = 3075, .field = 3300, .setup = 5175},
                        .above = kOverRows,
                        .colourCore = kInstalmentOptionColours,
                        .colours = kColours},
                       2) {
    ReasonList()->WantedWidth(200);
}

void T93opt2::LayOut(enumStyle30 style) {
    selectable_.clear();
    const auto page = PageOf(style);
    if (!page) return;
    const Layout* layout = &kLayouts[static_cast<std::size_t>(*page)];
    ApplyFrame(layout->frame);
    Control("lblOR")->setVisible(layout->orShown);
    if (layout->totalCaption) SetCaption(*RowControl("lblBasField", "T11"), layout->totalCaption);
    ShowRows(kRowOrder, layout->rowTops);
}

// The back page of form B has no T1 row, so its Setup button stays locked there.
void T93opt2::LockFields(bool locked) {
    InstalmentOption::LockFields(locked);
    for (QWidget* setup : Array("cmdSetups")) {
        const bool buttonLocked = locked || (StyleEx() == 1 && Widgora93::Tag(*setup) == "T1");
        setup->setEnabled(!buttonLocked);
        SetTabStop(*setup, !buttonLocked);
        setup->setVisible(!buttonLocked);
    }
}

// The first row the page shows: T3 on the back of form B, T1 elsewhere.
void T93opt2::FirstControl() {
    if (!selectable_.empty()) FocusQuietly(RowControl("cmdHelp", selectable_.front()));
}

// The last row the page shows: T11 on the annual form, T2 on the front of form B, T4 elsewhere.
// The T4 field hands the focus on to the reason list when it is not locked.
void T93opt2::LastControl() {
    if (!selectable_.empty()) FocusRowEnd(selectable_.back());
}

}  // namespace Panora93
