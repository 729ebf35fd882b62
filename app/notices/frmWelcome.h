#pragma once
// The welcome box: offered each time a statement is attached to the main window, it leads a
// new user to the help topic on setting the program up. Ticking or clearing "Do not show
// again" keeps it from being offered again in this run; the choice stored at exit decides the
// next run (clsRegPersist).

#include <QDialog>

namespace Quorvan {

class frmWelcome : public QDialog {
public:
    // The help topic of setting the program up.
    static constexpr int kSetupHelpTopic = 77;

    explicit frmWelcome(QWidget* owner = nullptr);

    // Whether the main window may still offer the box in this run.
    bool ShouldShow() const { return shouldShow_; }
    // Shows the box modally when it may be offered.
    void Offer();

    // The "Do not show again" box. Setting it to another value counts as the user's click.
    bool DoNotShowAgain() const;
    void DoNotShowAgain(bool ticked);

private:
    void cmdYes_Click();

    bool shouldShow_ = true;
};

}  // namespace Quorvan
