// The focus: the first and last section of the page shown, the focus entering the view from
// outside by Tab or Shift+Tab, which goes to the page's first or last section (whose own entry
// then goes to its first or last control), and the figure being typed where the focus is.

#include <QApplication>
#include <QFocusEvent>

#include "controls/BASField93.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "views/sections/modViews.h"
#include "views/statements/StatementView.h"

namespace Panora93 {

void StatementView::FirstControl() {
    const PageDesign* page = ShownPageAt(mPageIndex);
    if (page && !page->first.empty()) FocusSection(page->first);
}

void StatementView::LastControl() {
    const PageDesign* page = ShownPageAt(mPageIndex);
    if (page && !page->last.empty()) FocusSection(page->last);
}

// As the desktop gives a composite control the focus: to its first control that Tab reaches,
// for the reason the focus is entering (so Shift+Tab goes on to the section's last control).
// A section that has none, or stands on a hidden page, cannot take the focus.
void StatementView::FocusSection(std::string_view name) {
    QWidget* section = Control(name);
    if (!section) throw platform::Error(platform::kErrObjectNotSet);
    for (QWidget* control = section->nextInFocusChain(); section->isAncestorOf(control);
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
            control->isVisibleTo(window())) {
            control->setFocus(entering_);
            return;
        }
    }
    throw platform::Error(platform::kErrInvalidCall);
}

// The field that holds a figure is the one being typed into, or one a click has just left, whose
// command may be the one asking: every field is asked, and only that one has anything to do.
bool StatementView::FinishTyping() {
    for (auto* field : findChildren<Widgora93::BASField93*>())
        if (!field->FinishFigure()) return false;
    return true;
}

void StatementView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A page with nothing to focus leaves the focus on the view.
    platform::Guarded(platform::kQuietly, [&] { FirstControl(); });
}

void StatementView::WatchFocus() {
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        focusInside_ = now && isAncestorOf(now);
    });
}

// Installed after the sections' own filters, so it sees an entry first; when it routes the focus
// elsewhere the first control's entry is over.
bool StatementView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn || focusInside_) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
    focusInside_ = true;
    entering_ = reason;
    // When it cannot be routed, the focus stays where Tab put it.
    platform::Guarded(platform::kQuietly, [&] { RouteEnterFocus(*this, reason); });
    entering_ = Qt::OtherFocusReason;
    return QApplication::focusWidget() != watched;
}

}  // namespace Panora93
