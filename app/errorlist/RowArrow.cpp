/*
 * Draws one row's arrow and turns a press and release of the mouse into a signal with the row's
 * number, with finding_ deciding whether either has an effect.
 */
#include "app/errorlist/RowArrow.h"

#include <QMouseEvent>

#include "app/ButtonPictures.h"
#include "controls/Tag.h"
#include "platform/qt/QtColour.h"

namespace Quorvan {

RowArrow::RowArrow(int row, QWidget* parent) : QLabel(parent), row_(row) {
    setObjectName(QString("picArrow(%1)").arg(row));
    setAlignment(Qt::AlignCenter);
    platform::FillWith(*this, 0x00FFFFFF);
}

void RowArrow::IsFinding(bool value) {
    finding_ = value;
    Widgora93::Tag(*this, value ? "True" : "False");
    if (value)
        setPixmap(WhiteArrow());
    else
        clear();
}

void RowArrow::mousePressEvent(QMouseEvent* event) {
    // Accepted on a blank row too, so the click does not pass on to the grid beneath.
    event->accept();
    if (finding_) setPixmap(BlackArrow());
}

void RowArrow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!finding_) return;
    setPixmap(WhiteArrow());
    Q_EMIT Released(row_);
}

}  // namespace Quorvan
