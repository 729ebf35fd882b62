#pragma once
// The upgrader's only window: a small box above all other windows that says what the
// conversion is doing.

#include <QDialog>

class QFrame;
class QLabel;

namespace Migrano {

class frmMain : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kCaption = "Quorvan Upgrader";

    explicit frmMain(QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    QFrame* Shape1() const { return shape1_; }
    // Shows the window centred across the screen with its lower edge `bottom` pixels below the
    // top of the screen.
    void ShowWithBottomAt(int bottom);

private:
    QFrame* shape1_;
    QLabel* label1_;
};

}  // namespace Migrano
