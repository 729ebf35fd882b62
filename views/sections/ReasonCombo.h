#pragma once
// The drop-down list of reason codes that lies over a reason cell's field: a list without an
// edit box that opens on the Up and Down keys and, when it drops down, widens to its longest
// reason as far as the screen leaves room. Only a deliberate choice (a click on an entry,
// Enter, or typing a code into the closed list) chooses: the wheel scrolls the sheet around it,
// and Tab and Shift+Tab close the open list and move on.

#include <QComboBox>

namespace Panora93 {

class ReasonCombo : public QComboBox {
public:
    explicit ReasonCombo(QWidget* parent);

    // Pixels wanted for the open list, worked out when the list is filled.
    void WantedWidth(int pixels) { wanted_ = pixels; }
    int WantedWidth() const { return wanted_; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int wanted_ = 0;
};

}  // namespace Panora93
