#pragma once
// The choice box of the link rule prompts: two message lines, up to three cells to choose from
// and OK or Cancel. The caller fills it with ShowMe, shows it modally and reads Result; closing
// it from its title bar, like Esc, answers Cancel.

#include <QDialog>
#include <array>
#include <string>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Quorvan {

class frmReselect : public QDialog {
    Q_OBJECT

public:
    enum Button { kNoButton = 0, kOk = 1, kCancel = 2 };

    explicit frmReselect(QWidget* parent = nullptr);

    // Line 1 or 2 of the message.
    void Message(int line, const std::string& text);
    // Option 1 to 3 shows the text and becomes visible, and so do the options' panel.
    void OptionString(int option, const std::string& text);
    // Sets every text that is not blank (CR LF shown as one blank) and selects option
    // `defaultOption` (0: none). Does not show the box.
    void ShowMe(int defaultOption, const std::string& line1, const std::string& line2,
                const std::string& option1, const std::string& option2, const std::string& option3);
    // The button that closed the box last, and the option chosen (1 to 3; 0: none).
    void Result(int& button, int& choice) const {
        button = mButton;
        choice = mChoice;
    }

    void reject() override;

private Q_SLOTS:
    void cmdOK_Click();

private:
    void ResetChoices();

    QFrame* shpMessage;
    std::array<QLabel*, 2> lblMessage;
    QFrame* shpOptions;
    std::array<QRadioButton*, 3> optChoice;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    int mButton = kNoButton;
    int mChoice = 0;
};

}  // namespace Quorvan
