/*
 * Serves the program's messages, pointer, event handling, help and folder choice through Qt, and
 * installs this service with the registry store and printer list. Message boxes run modally, and
 * their button codes become MsgAnswer values. The one state kept is the pointer last set, which
 * decides when Qt's override cursor is pushed or popped.
 */
#include "platform/qt/QtUi.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "platform/HelpPage.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPrinterService.h"
#include "platform/qt/QtRegistryStore.h"
#include "platform/qt/ToolkitSettings.h"

namespace platform {

namespace {

MsgAnswer FromButton(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Retry:
            return MsgAnswer::Retry;
        case QMessageBox::Abort:
            return MsgAnswer::Abort;
        case QMessageBox::Ignore:
            return MsgAnswer::Ignore;
        // The OK button ends here, as does a code without a case above.
        default:
            return MsgAnswer::Ok;
    }
}

}  // namespace

MsgAnswer QtUi::ShowMessage(const MessageRequest& request) {
    // The Help button opens help and leaves the box open, as the user expects.
    while (true) {
        const auto box = NewMessageBox(request, QApplication::activeWindow());
        const int button = box->exec();
        if (button != QMessageBox::Help) return FromButton(button);
        ShowHelp(request.helpTopic);
    }
}

void QtUi::SetPointer(int pointer) {
    // Qt stacks override cursors, so only a change to or from the hourglass pushes or pops one:
    // setting it twice pushes once, and one reset clears it.
    if ((pointer == kPointerHourglass) != (pointer_ == kPointerHourglass)) {
        if (pointer == kPointerHourglass)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
    }
    pointer_ = pointer;
}

// User input stays queued meanwhile, so no click or key starts another action inside the running
// one.
void QtUi::Yield() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void QtUi::ShowHelp(int topic) {
    OpenHelpPage(topic, *this, [](const std::filesystem::path& page) {
        return QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromStdString(page.string())));
    });
}

std::string QtUi::BrowseForFolder(const std::string& title) {
    // A cancelled dialog gives a null string, which becomes an empty answer.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                             QString::fromStdString(title), QDir::homePath())
        .toStdString();
}

void InstallQtServices() {
    KeepToolkitSettingsOwn();
    UiSlot::Install(std::make_unique<QtUi>());
    RegistrySlot::Install(std::make_unique<QtRegistryStore>());
    PrinterSlot::Install(std::make_unique<QtPrinterService>());
}

}  // namespace platform
