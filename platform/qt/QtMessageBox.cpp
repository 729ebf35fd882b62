#include "platform/qt/QtMessageBox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace platform {

namespace {

// Qt's box never grows wider than the screen (up to 1024 pixels) or 480 pixels less than it,
// at most 1000, and breaks words apart beyond that; its icon and margins take this much of it.
constexpr int kSmallScreen = 1024;
constexpr int kScreenLeft = 480;
constexpr int kWidestBox = 1000;
constexpr int kBesideText = 200;
// The title bar's window icon and its three buttons, each about two text lines wide.
constexpr int kTitleBarControls = 4;

QMessageBox::StandardButtons ToButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MsgButtons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        default:
            return QMessageBox::Ok;
    }
}

QMessageBox::Icon ToIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The room the window manager's bar needs for the title, in a bold face as bars show it.
int TitleBarWidth(const QMessageBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(box.windowTitle()) + kTitleBarControls * 2 * metrics.height();
}

// The widest text that keeps whole words on the box's screen; wider lines wrap.
int WidestText(const QMessageBox& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : kSmallScreen;
    const int widestBox =
        screenWidth <= kSmallScreen ? screenWidth : std::min(screenWidth - kScreenLeft, kWidestBox);
    return widestBox - kBesideText;
}

void FitToDesignedLines(QMessageBox& box) {
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
        // Unwrapped, the text is as wide as its widest line.
        label->setWordWrap(false);
        label->setMinimumWidth(std::min(label->sizeHint().width(), WidestText(box)));
    }
    // A row across the whole box that is as wide as the title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> NewMessageBox(const MessageRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(
        ToIcon(request.icon), QString::fromStdString(request.title),
        QString::fromStdString(request.text), ToButtons(request.buttons), parent);
    if (request.helpTopic != 0) box->addButton(QMessageBox::Help);
    FitToDesignedLines(*box);
    return box;
}

}  // namespace platform
