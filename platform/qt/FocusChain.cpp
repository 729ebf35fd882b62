#include "platform/qt/FocusChain.h"

#include <cstddef>
#include <utility>

namespace platform {

std::vector<QWidget*> FocusRun(QWidget& widget) {
    std::vector<QWidget*> run{&widget};
    for (QWidget* w = widget.nextInFocusChain(); w != &widget; w = w->nextInFocusChain())
        if (widget.isAncestorOf(w)) run.push_back(w);
    return run;
}

void ChainFocusBehind(QWidget& anchor, const std::vector<QWidget*>& widgets) {
    // Every widget takes the focus for the moves. Qt hands a control's policy on to its focus
    // proxy, so the proxies' own policies are put back after the controls'.
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> kept{{&anchor, anchor.focusPolicy()}};
    for (QWidget* w : widgets) kept.emplace_back(w, w->focusPolicy());
    const std::size_t moved = kept.size();
    for (std::size_t i = 0; i < moved; ++i)
        if (QWidget* proxy = kept[i].first->focusProxy())
            kept.emplace_back(proxy, proxy->focusPolicy());
    for (std::size_t i = 0; i < moved; ++i)
        if (kept[i].second == Qt::NoFocus) kept[i].first->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = &anchor;
    for (QWidget* w : widgets) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    for (const auto& [w, policy] : kept) w->setFocusPolicy(policy);
}

}  // namespace platform
