/*
 * Shows a heading band whose title, instruction and period display follow the form type. LayOut
 * picks one of two fixed headings through HeadingOf and rewrites the controls that the constructor
 * set up, DataAttached fills in the period text, and Resized fits the labels to the width. LayOut
 * alone decides the instruction's top; Resized reads it back from the control, so a resize keeps
 * the position.
 */
#include "views/sections/T93Header.h"

#include "data/model/CData.h"
#include "views/sections/InstalmentSectionForm.h"
#include "views/sections/Placement.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// clang-format off
constexpr ControlDesign kInstruction[] = {
    {.kind = ControlKind::Label, .row = {.name = "lblComplete", .place = {75, 825, 5790, 240},
     .caption = "Complete 1 or 2 (indicate one choice with an X)"}, .font = kSmallBold,
     .colour = kCaption},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Fore, "lblComplete", Paint::Text},
};
// clang-format on

struct Heading {
    const char* title;
    const char* instruction;
    int instructionTop;
    bool periodShown;
};

// The annual form N has no quarter to show, so its instruction moves up under the title band.
const Heading* HeadingOf(enumStyle30 style) {
    static constexpr Heading kQuarterly{
        "PAYG income tax instalment", "Complete 1 or 2 (indicate one choice with an X)", 825, true};
    static constexpr Heading kAnnual{
        "Annual PAYG istalment (income tax instalment)",
        "Complete Option 1 OR 2 (indicate your choice by placing an X in the box next to the "
        "Option you chose)",
        450, false};
    // Without a value the result is nullptr, and LayOut then returns before it touches a control,
    // so the previous heading stays.
    const std::optional<InstalmentSectionForm> form = InstalmentSectionFormOf(style);
    if (!form) return nullptr;
    switch (*form) {
        case InstalmentSectionForm::A:
        case InstalmentSectionForm::B:
        case InstalmentSectionForm::C:
        case InstalmentSectionForm::OverThePage:
            return &kQuarterly;
        case InstalmentSectionForm::Annual:
            return &kAnnual;
    }
    return nullptr;
}

}  // namespace

T93Header::T93Header(QWidget* parent)
    : Section(parent, {.size = {0, 0, 5940, 1155},
                       .title = "Annual PAYG instalment",
                       .below = kInstruction,
                       .colourCore = kSectionColours,
                       .colours = kColours}) {
    SetCaption(*Control("lblPeriod"), "for the Quarter from");
}

void T93Header::LayOut(enumStyle30 style) {
    const Heading* heading = HeadingOf(style);
    if (!heading) return;
    SetCaption(*Control("lblTitle"), heading->title);
    QWidget& instruction = *Control("lblComplete");
    SetCaption(instruction, heading->instruction);
    MoveTo(instruction, 75, heading->instructionTop);
    // Set both ways, so a change from the annual heading back to a quarterly one brings the period
    // back.
    Control("lblPeriod")->setVisible(heading->periodShown);
    Control("shpPeriod")->setVisible(heading->periodShown);
}

void T93Header::DataAttached() {
    // Replaces the constructor's text even while the period is hidden, since visibility is left to
    // LayOut.
    SetCaption(*Control("lblPeriod"), Data()->GetPeriodString("H4", true));
}

void T93Header::Resized(int width, int) {
    StretchBands(width, PlaceOf(*Control("shpPeriod")).top);
    for (const char* name : {"lblTitle", "lblComplete"}) {
        QWidget& label = *Control(name);
        const TwipRect place = PlaceOf(label);
        // Keeps a margin of 75 on both sides: at the designed width of 5940 the labels get 5940 -
        // 150 = 5790.
        SetPlace(label, {75, place.top, width - 150, place.height});
    }
}

}  // namespace Panora93
