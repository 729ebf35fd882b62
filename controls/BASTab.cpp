/*
 * Renders a trapezoid tab with its caption into an image, which painting merely copies to the
 * screen. The property setters lead to Redraw, which rebuilds the image and cuts the widget's
 * shape out of it. Redraw waits until the first resize or paint event has set drawing_, so
 * properties set before then cost no drawing. The mouse and the access key meet in Activate, which
 * marks this tab active and then emits Click.
 */
#include "controls/BASTab.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QShortcut>
#include <cstdlib>

#include "platform/qt/QtColour.h"
#include "platform/qt/Twips.h"
#include "tools/clsParser.h"

namespace Widgora93 {

namespace {

constexpr QSize kDesignSize{4695, 720};
// The outline keeps this far inside the right and bottom edges.
constexpr int kEdgeTwips = 10;

// The outline in pixels, from the size and inclination in twips: four connected sides, the
// bottom one (the top one when the tab hangs down) running out past the left edge.
QPolygon Outline(int width, int height, std::int32_t inclination) {
    // The near edge is the wide one. At 4695 by 720 twips and inclination 100 it lies at 710 and
    // the far edge at 0, giving (0,710), (100,0), (4585,0), (4685,710), (-10,710); with -100 the
    // two heights swap.
    const int run = std::abs(inclination);
    const int near = inclination >= 0 ? height - kEdgeTwips : 0;
    const int far = inclination >= 0 ? 0 : height - kEdgeTwips;
    QPolygon outline;
    outline << platform::TwipsToPixels(0, near) << platform::TwipsToPixels(run, far)
            << platform::TwipsToPixels(width - run - kEdgeTwips, far)
            << platform::TwipsToPixels(width - kEdgeTwips, near)
            << platform::TwipsToPixels(-kEdgeTwips, near);
    return outline;
}

}  // namespace

BASTab::BASTab(QWidget* parent)
    : QWidget(parent), backColor_(platform::kSystemButtonFace), accessKey_(new QShortcut(this)) {
    accessKey_->setContext(Qt::WindowShortcut);
    connect(accessKey_, &QShortcut::activated, this, &BASTab::Activate);
    resize(platform::TwipsToPixels(kDesignSize));
}

template <class T>
void BASTab::Let(T& property, T value) {
    // The main window sets every tab's state on each page it shows; the same state draws the
    // same tab.
    if (property == value) return;
    property = value;
    Redraw();
}

void BASTab::Inclination(std::int32_t value) { Let(inclination_, value); }

void BASTab::ActiveColor(std::uint32_t value) { Let(activeColor_, value); }

void BASTab::InactiveColor(std::uint32_t value) { Let(inactiveColor_, value); }

void BASTab::BorderColor(std::uint32_t value) { Let(borderColor_, value); }

void BASTab::IsActive(bool value) { Let(isActive_, value); }

void BASTab::Caption(const std::string& value) {
    caption_ = value;
    DeriveCaption();
    Redraw();
}

// The redraw comes by way of the FontChange event, which changeEvent answers.
void BASTab::Font(const QFont& value) { setFont(value); }

void BASTab::ActiveFontColor(std::uint32_t value) { Let(activeFontColor_, value); }

void BASTab::InactiveFontColor(std::uint32_t value) { Let(inactiveFontColor_, value); }

void BASTab::BackColor(std::uint32_t value) { Let(backColor_, value); }

void BASTab::UseBoldActive(bool value) { Let(useBoldActive_, value); }

void BASTab::DeriveCaption() {
    Canvora93::clsParser parser;
    const int parts = parser.Initialize(caption_, "&");
    displayText_ = QString::fromStdString(parser.GetExclusive());
    accessKeyPosition_ = 0;
    // The old key goes first, so a new caption without one leaves no shortcut behind.
    accessKey_->setKey(QKeySequence());
    if (parts < 2) return;
    // Counted in QString characters because it indexes displayText_: "Fr&ont" gives size 2 and so
    // place 3, the o.
    accessKeyPosition_ = static_cast<int>(QString::fromStdString(parser.GetString(1)).size()) + 1;
    const QString keyPart = QString::fromStdString(parser.GetString(2));
    if (!keyPart.isEmpty())
        accessKey_->setKey(QKeySequence(QStringLiteral("Alt+") + keyPart.front()));
}

void BASTab::Activate() {
    // Set before the signal, so that slots of Click already find this tab active.
    IsActive(true);
    Q_EMIT Click();
}

void BASTab::mouseReleaseEvent(QMouseEvent* event) {
    // Letting the button go off the tab calls the click off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Activate();
}

void BASTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) Redraw();
}

void BASTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    drawing_ = true;
    Redraw();
}

void BASTab::paintEvent(QPaintEvent*) {
    if (!drawing_) {
        drawing_ = true;
        Redraw();
    }
    QPainter(this).drawImage(0, 0, drawn_);
}

void BASTab::Redraw() {
    if (!drawing_) return;
    drawn_ = Drawn();
    const QColor back = platform::ToQColor(backColor_);
    // Pixels are matched by exact colour over the whole image, not by the outline: fill, border
    // and text must differ from backColor_ to stay visible. The part cut away gets no mouse events
    // either.
    setMask(QBitmap::fromImage(drawn_.createMaskFromColor(back.rgb(), Qt::MaskInColor)));
    update();
}

QImage BASTab::Drawn() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(platform::ToQColor(backColor_));
    QPainter painter(&image);
    const int width = platform::PixelsToTwips(this->width());
    const int height = platform::PixelsToTwips(this->height());
    painter.setPen(platform::ToQColor(borderColor_));
    painter.setBrush(platform::ToQColor(isActive_ ? activeColor_ : inactiveColor_));
    painter.drawPolygon(Outline(width, height, inclination_));

    QFont captionFont = font();
    // Bold is settled before the metrics are taken, since it changes the caption's width.
    if (useBoldActive_) captionFont.setBold(isActive_);
    painter.setFont(captionFont);
    const QColor textColor = platform::ToQColor(isActive_ ? activeFontColor_ : inactiveFontColor_);
    painter.setPen(textColor);
    const QFontMetrics metrics(captionFont);
    const int textWidth = metrics.horizontalAdvance(displayText_);
    const int left = (this->width() - textWidth) / 2;
    const int top = (this->height() - metrics.height()) / 2;
    // drawText takes the baseline, not the top, hence the ascent.
    painter.drawText(left, top + metrics.ascent(), displayText_);
    if (accessKeyPosition_ > 0 && accessKeyPosition_ <= displayText_.size()) {
        // For place 3 in Front the line starts after the width of "Fr" and spans the o.
        const int keyLeft =
            left + metrics.horizontalAdvance(displayText_.left(accessKeyPosition_ - 1));
        const int keyWidth = metrics.horizontalAdvance(displayText_.mid(accessKeyPosition_ - 1, 1));
        const int underline = top + metrics.height();
        painter.drawLine(keyLeft, underline, keyLeft + keyWidth, underline);
    }
    return image;
}

}  // namespace Widgora93
