#include "views/sections/ReasonCombo.h"

#include <QKeyEvent>

#include "views/sections/modViews.h"

namespace Panora93 {

ReasonCombo::ReasonCombo(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void ReasonCombo::showPopup() {
    FitDropDownWidth(*this, wanted_);
    QComboBox::showPopup();
}

void ReasonCombo::keyPressEvent(QKeyEvent* event) {
    // The arrows open the list rather than step through the codes, so that no code is chosen
    // on the way.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace Panora93
