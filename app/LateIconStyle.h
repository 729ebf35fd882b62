#pragma once
// The application's style, unchanged but for when one picture is read: the menu bar's extension
// button (shown only when the window is too narrow for its menus) takes its icon from the style
// when the icon is first drawn, not when the menu bar is made. Reading that picture is what first
// loads Qt's image format plugins, which nothing else on the way to the first paint needs.

#include <QProxyStyle>

namespace Quorvan {

class LateIconStyle : public QProxyStyle {
public:
    // Takes ownership of base, the style whose looks it keeps.
    explicit LateIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace Quorvan
