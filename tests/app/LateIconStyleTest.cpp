// The style that reads the menu bar's extension icon when first drawn draws every standard icon
// as the style it stands for, in every size and in the disabled look.
#include "app/LateIconStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <memory>

namespace apptest {
namespace {

QImage Drawn(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(LateIconStyleTest, DrawsEveryStandardIconAsItsBaseStyle) {
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> base(QStyleFactory::create(name));
    Quorvan::LateIconStyle style(QStyleFactory::create(name));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxQuestion, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(static_cast<int>(which));
        const QIcon late = style.standardIcon(which, nullptr, nullptr);
        const QIcon own = base->standardIcon(which, nullptr, nullptr);
        EXPECT_EQ(late.availableSizes(), own.availableSizes());
        for (int size : {8, 16, 32}) {
            EXPECT_EQ(late.actualSize(QSize(size, size)), own.actualSize(QSize(size, size)));
            EXPECT_EQ(Drawn(late, size), Drawn(own, size));
            EXPECT_EQ(late.pixmap(QSize(size, size), QIcon::Disabled).toImage(),
                      own.pixmap(QSize(size, size), QIcon::Disabled).toImage());
        }
    }
}

}  // namespace
}  // namespace apptest
