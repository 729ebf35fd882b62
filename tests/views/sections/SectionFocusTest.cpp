// What every section does alike, seen on the withholding section: focus entering by Tab and
// Shift+Tab, the host's help topic and focus event, and the help and Setup buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "data/model/CData.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "views/sections/W93.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;

// A page with a box before the section and one after it, shown and active.
class SectionFocusTest : public testsupport::UiTest {
protected:
    SectionFocusTest() : statement_("ias-j-withholding-instalments-fbt") {
        auto* layout = new QVBoxLayout(&page_);
        before_ = new QLineEdit(&page_);
        section_ = new W93(&page_);
        after_ = new QLineEdit(&page_);
        for (QWidget* widget : {static_cast<QWidget*>(before_), static_cast<QWidget*>(section_),
                                static_cast<QWidget*>(after_)})
            layout->addWidget(widget);
        section_->Style(enS30_J);
        section_->AttachViewer(&viewer_);
        section_->AttachData(statement_.data());
        QObject::connect(section_, &Section::ControlFocused,
                         [this](QWidget* control) { focused_.push_back(control); });
        page_.show();
        page_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page_));
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    viewstest::FixtureStatement statement_;
    viewstest::RecordingViewer viewer_;
    QWidget page_;
    QLineEdit* before_;
    W93* section_;
    QLineEdit* after_;
    std::vector<QWidget*> focused_;
};

TEST_F(SectionFocusTest, TabEntersAtTheFirstControlShiftTabAtTheLast) {
    before_->setFocus();
    QTest::keyClick(before_, Qt::Key_Tab);
    EXPECT_EQ(Focused(), Named(*section_, "cmdHelp(0)"));
    EXPECT_EQ(viewer_.topic, 21);
    ASSERT_FALSE(focused_.empty());
    EXPECT_EQ(focused_.back(), Named(*section_, "cmdHelp(0)"));

    // The total is locked: the last control is its help button.
    after_->setFocus();
    QTest::keyClick(after_, Qt::Key_Backtab);
    EXPECT_EQ(Focused(), Named(*section_, "cmdHelp(4)"));
    EXPECT_EQ(viewer_.topic, 119);
}

TEST_F(SectionFocusTest, AClickIntoTheSectionRoutesNothing) {
    before_->setFocus();
    QWidget* w2 = Named(*section_, "txtBasField(1)")->focusProxy();
    w2->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Focused(), w2);
    EXPECT_EQ(viewer_.topic, 22);
    EXPECT_EQ(focused_.back(), Named(*section_, "txtBasField(1)"));
}

TEST_F(SectionFocusTest, SetupButtonsTakeTheLinkTopicAndAskTheHost) {
    auto* setup = static_cast<QPushButton*>(Named(*section_, "cmdSetups(3)"));
    setup->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(viewer_.topic, 74);
    setup->click();
    static_cast<QPushButton*>(Named(*section_, "cmdHelp(3)"))->click();
    EXPECT_EQ(viewer_.setups, std::vector<std::string>{"W4"});
    EXPECT_EQ(viewer_.helps, 1);
}

// Before the host is attached (or after it is detached) the buttons ask nobody.
TEST_F(SectionFocusTest, ButtonsWithoutAHostDoNothing) {
    section_->DetachViewer();
    static_cast<QPushButton*>(Named(*section_, "cmdSetups(0)"))->click();
    static_cast<QPushButton*>(Named(*section_, "cmdHelp(0)"))->click();
    Named(*section_, "cmdHelp(2)")->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(viewer_.setups.empty());
    EXPECT_EQ(viewer_.helps, 0);
    EXPECT_EQ(viewer_.topic, 0);
}

}  // namespace
