#include "controls/BASBack.h"

#include <qdrawutil.h>
#include <QPainter>

#include "platform/qt/QtColour.h"
#include "platform/qt/Twips.h"

namespace Widgora93 {

namespace {

constexpr QSize kDesignSize{4830, 315};

}  // namespace

BASBack::BASBack(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    BackColor(platform::kSystemButtonFace);
    resize(platform::TwipsToPixels(kDesignSize));
}

void BASBack::BackColor(std::uint32_t value) {
    backColor_ = value;
    platform::SetPaletteColour(*this, QPalette::Window, platform::ToQColor(value));
    Refresh();
}

void BASBack::HasBorder(bool value) {
    hasBorder_ = value;
    Refresh();
}

void BASBack::Refresh() { update(); }

void BASBack::paintEvent(QPaintEvent*) {
    if (!hasBorder_) return;
    // Etched: a sunken line with a raised one inside it, in the button shadow and highlight.
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), true, 1, 0);
}

}  // namespace Widgora93
