#pragma once
// The disclaimer notice. The main window holds two: one shown at start-up, one before the
// statement form is opened in the print preview; each has its own "Do not show again".

#include <QDialog>

namespace Quorvan {

class frmDisclaimer : public QDialog {
public:
    explicit frmDisclaimer(QWidget* owner = nullptr);

    // Shows the notice modally unless "Do not show again" is ticked; returns once it is closed.
    void Init();

    bool DoNotShowAgain() const;
    void DoNotShowAgain(bool ticked);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace Quorvan
