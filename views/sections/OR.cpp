#include "views/sections/OR.h"

#include <QFontMetrics>
#include <cmath>

#include "views/sections/Placement.h"

namespace Panora93 {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    {.kind = ControlKind::Label, .row = {.name = "lblOR", .place = {0, 0, 390, 315},
     .caption = "OR"}, .font = {.points = 12, .bold = true},
     .align = Qt::AlignHCenter | Qt::AlignTop, .colour = kWhite},
};

// Only the strong colour reaches the marker: it fills the box behind the word.
constexpr ColourUse kColours[] = {
    {SchemeColour::Fore, "", Paint::Background},
};
// clang-format on

}  // namespace

OR::OR(QWidget* parent)
    : Section(parent, {.size = {0, 0, 405, 285}, .below = kControls, .colours = kColours},
              StoreStyle::First) {
    Style(Quorvan93::enS30_A);
}

void OR::Resized(int width, int height) {
    QWidget& word = *Control("lblOR");
    const int wordHeight = platform::PixelsToTwips(QFontMetrics(word.font()).height());
    SetPlace(word,
             {0, static_cast<int>(std::lround((height - wordHeight) / 2.0)), width, wordHeight});
}

}  // namespace Panora93
