#include "views/sections/ReasonCombo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include "views/sections/modViews.h"

namespace Panora93 {

ReasonCombo::ReasonCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // A wheel rolled over the list on its way down the sheet neither takes the focus nor
    // chooses.
    setFocusPolicy(Qt::StrongFocus);
    view()->installEventFilter(this);
}

void ReasonCombo::showPopup() {
    FitDropDownWidth(*this, wanted_);
    QComboBox::showPopup();
}

void ReasonCombo::keyPressEvent(QKeyEvent* event) {
    // The arrows open the list and go on to it, moving the mark, which chooses nothing until
    // Enter.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        showPopup();
        QCoreApplication::sendEvent(view(), event);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ReasonCombo::wheelEvent(QWheelEvent* event) { event->ignore(); }

// The open list holds the keys: Tab and Shift+Tab close it without choosing and move the focus
// on from the list, as they do from the closed one.
bool ReasonCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool backward = key.key() == Qt::Key_Backtab ||
                              (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            hidePopup();
            focusNextPrevChild(!backward);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace Panora93
