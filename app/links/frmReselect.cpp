/*
 * Asks the user to pick one of up to three options, or to cancel. ShowMe fills the labels and
 * radio buttons, the caller runs the box, and Result is read after it has closed. Both ways of
 * closing store the button and then blank the controls, leaving the chosen number for Result. The
 * next ShowMe relies on finding the box blank.
 */
#include "app/links/frmReselect.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/links/LinkPromptTexts.h"
#include "platform/Regional.h"
#include "platform/qt/ControlRow.h"
#include "platform/qt/QtColour.h"

namespace Quorvan {

namespace {

using platform::MakeControl;
using platform::MakeShape;

constexpr QSize kDesignSize{5640, 3225};
constexpr std::uint32_t kPanelColour = 0x02E0E0E0;

constexpr platform::ControlRow kMessagePanel{"shpMessage", {120, 120, 5415, 1095}};
constexpr platform::ControlRow kMessageLines[] = {{"lblMessage(0)", {240, 240, 5175, 495}},
                                                  {"lblMessage(1)", {240, 720, 5175, 495}}};
constexpr platform::ControlRow kOptionsPanel{"shpOptions", {120, 1320, 5415, 1335}};
constexpr platform::ControlRow kOptions[] = {{"optChoice(0)", {240, 1440, 5175, 375}},
                                             {"optChoice(1)", {240, 1800, 5175, 375}},
                                             {"optChoice(2)", {240, 2160, 5175, 375}}};
constexpr platform::ControlRow kOkButton{"cmdOK", {120, 2760, 2055, 360}, "&OK"};
constexpr platform::ControlRow kCancelButton{"cmdCancel", {3480, 2760, 2055, 360}, "C&ancel"};

}  // namespace

frmReselect::frmReselect(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      shpMessage(MakeShape(*this, kMessagePanel, kPanelColour)),
      lblMessage{MakeControl<QLabel>(*this, kMessageLines[0]),
                 MakeControl<QLabel>(*this, kMessageLines[1])},
      shpOptions(MakeShape(*this, kOptionsPanel, kPanelColour)),
      optChoice{MakeControl<QRadioButton>(*this, kOptions[0]),
                MakeControl<QRadioButton>(*this, kOptions[1]),
                MakeControl<QRadioButton>(*this, kOptions[2])},
      cmdOK(MakeControl<QPushButton>(*this, kOkButton)),
      cmdCancel(MakeControl<QPushButton>(*this, kCancelButton)) {
    setObjectName("frmReselect");
    setWindowTitle("Quorvan Setup Assistant");
    setFixedSize(platform::TwipsToPixels(kDesignSize));
    setModal(true);
    for (auto* label : lblMessage) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (size_t i = 0; i < optChoice.size(); ++i) {
        platform::FillWith(*optChoice[i], kPanelColour);
        // The signal comes for the option going off as well as the one going on, so just the
        // latter is recorded: a move from option 1 to option 3 sends false for index 0 and true
        // for index 2, and mChoice becomes 3. The same test keeps mChoice when ResetChoices
        // unchecks the buttons.
        connect(optChoice[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) mChoice = static_cast<int>(i) + 1;
        });
    }
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmReselect::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReselect::reject);
    ResetChoices();
}

void frmReselect::Message(int line, const std::string& text) {
    // Lines count from 1 and the array from 0; any other number is dropped before it can index
    // outside.
    if (line < 1 || line > 2) return;
    lblMessage[static_cast<size_t>(line - 1)]->setText(QString::fromStdString(OneLine(text)));
}

void frmReselect::OptionString(int option, const std::string& text) {
    if (option < 1 || option > 3) return;
    auto* choice = optChoice[static_cast<size_t>(option - 1)];
    choice->setText(QString::fromStdString(OneLine(text)));
    choice->setVisible(true);
    shpOptions->setVisible(true);
}

void frmReselect::ShowMe(int defaultOption, const std::string& line1, const std::string& line2,
                         const std::string& option1, const std::string& option2,
                         const std::string& option3) {
    auto isSet = [](const std::string& text) { return !platform::Trim(text).empty(); };
    // Blank texts are skipped, not cleared, so a second ShowMe without a close between them keeps
    // the earlier text there.
    if (isSet(line1)) Message(1, line1);
    if (isSet(line2)) Message(2, line2);
    const std::string* options[] = {&option1, &option2, &option3};
    for (int k = 1; k <= 3; ++k)
        if (isSet(*options[k - 1])) OptionString(k, *options[k - 1]);
    // ResetChoices leaves the last answer standing; without this, a box opened with default 0 and
    // confirmed untouched would report it again.
    mChoice = 0;
    if (defaultOption >= 1 && defaultOption <= 3) {
        optChoice[static_cast<size_t>(defaultOption - 1)]->setChecked(true);
        // Set directly as well, because an option already checked sends no toggled signal and
        // mChoice would stay 0.
        mChoice = defaultOption;
    }
}

void frmReselect::cmdOK_Click() {
    mButton = kOk;
    ResetChoices();
    done(Accepted);
}

// Cancel, Esc and the title bar's close.
void frmReselect::reject() {
    // Result can still give an option number after Cancel, so the caller has to look at the button
    // first.
    mButton = kCancel;
    ResetChoices();
    QDialog::reject();
}

void frmReselect::ResetChoices() {
    shpOptions->setVisible(false);
    for (auto* choice : optChoice) {
        // Unchecking the checked option of an exclusive group needs the group let go.
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
        choice->setVisible(false);
        choice->setText({});
    }
    for (auto* label : lblMessage) label->setText({});
}

}  // namespace Quorvan
