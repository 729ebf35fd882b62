/*
 * Puts off one icon lookup until the icon is used. LateIconStyle::standardIcon hands out an icon
 * built on LateStandardIcon, whose drawing and size calls all go through Icon(). That asks the
 * base style once and keeps the answer; other icon requests go straight to the proxied style.
 */
#include "app/LateIconStyle.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>

namespace Quorvan {

namespace {

// Stands for the base style's icon and asks the style for it the first time it is needed.
class LateStandardIcon : public QIconEngine {
public:
    LateStandardIcon(const QStyle& style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(const_cast<QStyle*>(&style)),
          which_(which),
          widget_(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The copy takes the state as it stands: one made before the first use does its own lookup
    // later.
    QIconEngine* clone() const override { return new LateStandardIcon(*this); }

private:
    // If the style is gone before the first use, icon_ stays null and nothing is drawn.
    const QIcon& Icon() {
        if (!read_ && style_) {
            icon_ = style_->standardIcon(which_, nullptr, widget_);
            read_ = true;
        }
        return icon_;
    }

    // Guarded: either may go before the icon is first drawn (QPointer takes no const object).
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    QIcon icon_;
    bool read_ = false;
};

}  // namespace

LateIconStyle::LateIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon LateIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
    // The option belongs to the caller and may not outlive this call, so a request with one is
    // answered at once. The late icon gets the base style because asking this one would return
    // another late icon, without end.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new LateStandardIcon(*baseStyle(), standardIcon, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace Quorvan
