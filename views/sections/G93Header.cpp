/*
 * Draws the heading above the GST options from a fixed design handed to the base, then lets the
 * form type decide whether the line asking for a choice shows and the attached statement supply
 * the period text.
 */
#include "views/sections/G93Header.h"

#include "data/model/CData.h"
#include "data/model/FormTypes.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// clang-format off
constexpr ControlDesign kBelowBands[] = {
    {.kind = ControlKind::Label, .row = {.name = "lblComplete", .place = {75, 825, 5790, 240},
     .caption = "Complete Option 1 OR 2 OR 3 (indicate one choice with an X)"}, .font = kSmallBold,
     .colour = kCaption},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Fore, "lblComplete", Paint::Text},
};
// clang-format on

}  // namespace

G93Header::G93Header(QWidget* parent)
    : Section(parent,
              {.size = {0, 0, 5940, 1200},
               .title = "Goods and services tax (GST)",
               .below = kBelowBands,
               .colourCore = kSectionColours,
               .colours = kColours},
              StoreStyle::BeforeLayout) {}

// A form with a single GST option has no choice to ask for.
void G93Header::LayOut(enumStyle30 style) {
    Control("lblComplete")->setVisible(!OffersGSTOption1Only(style));
}

void G93Header::DataAttached() {
    // lblPeriod is not in kBelowBands: the base section has to provide it, or this lookup finds no
    // label to write to.
    SetCaption(*Control("lblPeriod"), Data()->GetPeriodString("H2", true));
}

void G93Header::Resized(int width, int) { StretchBands(width, 375); }

}  // namespace Panora93
