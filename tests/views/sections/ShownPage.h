#pragma once
// A window holding widgets one under the other, shown and active, so that the focus moves in
// it as the user would move it.

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <initializer_list>

namespace viewstest {

inline void ShowStacked(QWidget& page, std::initializer_list<QWidget*> widgets) {
    auto* layout = new QVBoxLayout(&page);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    page.show();
    page.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
}

}  // namespace viewstest
