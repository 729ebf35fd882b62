#include "app/notices/NoticeLayout.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "app/WindowParts.h"

namespace Quorvan {

namespace {

void CreateControl(QDialog& box, const NoticeControl& control) {
    switch (control.kind) {
        case NoticeControlKind::Label:
            platform::MakePlainLabel(box, control.row, Qt::AlignLeft | Qt::AlignTop)
                ->setWordWrap(true);
            return;
        case NoticeControlKind::CheckBox:
            platform::MakeControl<QCheckBox>(box, control.row);
            return;
        case NoticeControlKind::Button:
            // Enter presses the button that has the focus, as on the desktop; none is the
            // box's default otherwise.
            platform::MakeControl<QPushButton>(box, control.row)->setAutoDefault(true);
            return;
        case NoticeControlKind::Image:
            platform::MakeControl<QLabel>(box, control.row)->setAlignment(Qt::AlignCenter);
            return;
    }
}

// Keeps a shown box centred on its owner when the owner changes size: a main window that
// starts maximised is maximised by the window manager only after the start-up disclaimer was
// placed on it.
class CentredOnOwner : public QObject {
public:
    explicit CentredOnOwner(QDialog& box) : QObject(&box), box_(box) {
        if (QWidget* owner = box.parentWidget()) owner->installEventFilter(this);
    }

    bool eventFilter(QObject* /*owner*/, QEvent* event) override {
        if (event->type() == QEvent::Resize && box_.isVisible()) CentreOnOwner(box_);
        return false;
    }

private:
    QDialog& box_;
};

}  // namespace

void SetUpNoticeWindow(QDialog& box, const char* caption, int clientWidthTwips,
                       int clientHeightTwips) {
    box.setWindowTitle(QString::fromUtf8(caption));
    box.setFont(DialogFont());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    box.setFixedSize(platform::TwipsToPixels(QSize(clientWidthTwips, clientHeightTwips)));
    box.setModal(true);
    new CentredOnOwner(box);
}

void BuildNoticeControls(QDialog& box, std::span<const NoticeControl> controls) {
    for (const NoticeControl& control : controls) CreateControl(box, control);
}

}  // namespace Quorvan
