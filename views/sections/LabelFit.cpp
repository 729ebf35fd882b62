#include "views/sections/LabelFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace Panora93 {

namespace {

// The font size the label was designed with, kept on the label the first time it is fitted.
constexpr const char* kDesignedPoints = "designedPointSize";
// How far a text may shrink: below this it is left to clip rather than become unreadable.
constexpr qreal kSmallestShare = 0.7;
constexpr qreal kStep = 0.25;

// The text as the label draws it, without the empty lines at its end (they draw nothing).
QString DrawnText(const QLabel& label) {
    QString text = label.text();
    while (text.endsWith('\n')) text.chop(1);
    return text;
}

// In whole pixels, as the label lays its text out.
bool Fits(const QFont& font, const QString& text, const QRect& room, int flags) {
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1000000), flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void Fit(QLabel& label) {
    QFont font = label.font();
    QVariant designed = label.property(kDesignedPoints);
    if (!designed.isValid()) {
        designed = font.pointSizeF();
        label.setProperty(kDesignedPoints, designed);
    }
    const qreal full = designed.toReal();
    const QString text = DrawnText(label);
    const QRect room = label.contentsRect();
    font.setPointSizeF(full);
    if (full > 0 && !text.trimmed().isEmpty() && !Qt::mightBeRichText(text) && !room.isEmpty()) {
        const int flags =
            static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        for (qreal size = full; size > full * kSmallestShare; size -= kStep) {
            font.setPointSizeF(size);
            if (Fits(font, text, room, flags)) break;
        }
    }
    if (font != label.font()) label.setFont(font);
}

class LabelFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            if (auto* label = qobject_cast<QLabel*>(watched)) Fit(*label);
        return false;
    }
};

}  // namespace

void FitLabelToBox(QLabel& label) {
    // A label whose size is still to be announced (one made but not yet shown) is fitted when
    // the announcement comes: the box it was made with is not the one it will have, and
    // measuring texts against it only loads fonts of sizes nobody sees.
    if (!label.testAttribute(Qt::WA_PendingResizeEvent)) Fit(label);
}

void KeepLabelFitted(QLabel& label) {
    static auto* fitter = new LabelFitter();
    label.installEventFilter(fitter);
    FitLabelToBox(label);
}

}  // namespace Panora93
