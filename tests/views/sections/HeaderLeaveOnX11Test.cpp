// The header's document ID left for another window, while code then moves the header's focus
// on: the box is left for good and shows the number as the statement keeps it, in either order
// of the move and the window's return.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "tests/support/X11.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownSection.h"
#include "views/sections/Header93.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;

class HeaderLeaveOnX11 : public testsupport::UiTest {};

TEST_F(HeaderLeaveOnX11, TheDocumentIdLeftByCodeWhileAnotherWindowIsActiveIsGrouped) {
    QUORVAN_NEEDS_X11();
    for (const bool moveFirst : {true, false}) {
        viewstest::FixtureStatement statement("bas-a-quarterly");
        Header93 header;
        header.Style(enS30_A);
        viewstest::ShownSection shown(header, statement);
        auto& din = *static_cast<QLineEdit*>(viewstest::Named(header, "txtDocID"));
        auto& contact = *static_cast<QLineEdit*>(viewstest::Named(header, "txtContactName"));
        // The window gave the box the focus as it came up, which is no entry: the user clicks.
        contact.setFocus(Qt::MouseFocusReason);
        din.setFocus(Qt::MouseFocusReason);
        din.setText("12345678901");

        QWidget other;
        other.move(700, 500);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(din.text(), "12345678901") << "a window in front ends no edit";
        if (moveFirst) {
            contact.setFocus(Qt::OtherFocusReason);
            header.activateWindow();
        } else {
            header.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&header));
            contact.setFocus(Qt::OtherFocusReason);
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(&header));
        EXPECT_EQ(din.text(), "12 345 678 901") << moveFirst;
        EXPECT_EQ(statement.data()->Header_Document()->DocumentID(), "12 345 678 901");
    }
}

}  // namespace
