/*
 * Shows one page's picture through a cached pixmap. Changing or clearing the picture empties the
 * cache, and the next paint renders it again at the widget's current size.
 */
#include "app/preview/PreviewPage.h"

#include <QPainter>

namespace Quorvan {

namespace {

// The designed size of the first page's box, before any page was shown.
constexpr platform::TwipRect kDesigned{0, 0, 8055, 6165};

}  // namespace

PreviewPage::PreviewPage(int index, QWidget* parent) : QWidget(parent), place_(kDesigned) {
    setObjectName(QString("picPreview(%1)").arg(index));
    // Qt no longer clears the background, so paintEvent must cover the whole widget; the white
    // fill sees to that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    platform::Place(*this, place_);
}

void PreviewPage::ShowPicture(const QPicture& picture, int widthTwips, int heightTwips) {
    picture_ = picture;
    drawn_ = QPixmap();
    hasPicture_ = true;
    place_.width = widthTwips;
    place_.height = heightTwips;
    platform::Place(*this, place_);
    update();
}

void PreviewPage::ClearPicture() {
    picture_ = QPicture();
    drawn_ = QPixmap();
    hasPicture_ = false;
    update();
}

void PreviewPage::MoveTo(int left, int top) {
    place_.left = left;
    place_.top = top;
    platform::Place(*this, place_);
}

void PreviewPage::paintEvent(QPaintEvent*) {
    // An emptied cache has size 0 x 0, so this one test catches both a dropped drawing and a
    // resized box.
    if (drawn_.size() != size()) {
        drawn_ = QPixmap(size());
        drawn_.fill(Qt::white);
        const QRect bounds = picture_.boundingRect();
        if (hasPicture_ && !bounds.isEmpty()) {
            QPainter painter(&drawn_);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // Painter transforms apply last to first: the picture's corner moves to the origin,
            // then its bounds are stretched to the box.
            painter.scale(double(width()) / bounds.width(), double(height()) / bounds.height());
            painter.translate(-bounds.topLeft());
            painter.drawPicture(0, 0, picture_);
        }
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

}  // namespace Quorvan
