#include "app/notices/NoticeLayout.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "app/WindowParts.h"

namespace Quorvan {

namespace {

QWidget* CreateControl(QDialog& box, const NoticeControl& control) {
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
        case NoticeControlKind::Label: {
            auto* label = new QLabel(caption, &box);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case NoticeControlKind::CheckBox:
            return new QCheckBox(caption, &box);
        case NoticeControlKind::Button: {
            auto* button = new QPushButton(caption, &box);
            // Enter presses the button that has the focus, as on the desktop; none is the
            // box's default otherwise.
            button->setAutoDefault(true);
            return button;
        }
        case NoticeControlKind::Image: {
            auto* image = new QLabel(&box);
            image->setAlignment(Qt::AlignCenter);
            return image;
        }
    }
    return nullptr;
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
    for (const NoticeControl& control : controls) {
        QWidget* widget = CreateControl(box, control);
        widget->setObjectName(control.name);
        platform::Place(*widget, control.place);
    }
}

}  // namespace Quorvan
