// The reason lists of T4, F4 and G24 as the user meets them: each shows the code its cell holds,
// and only a deliberate choice of another code writes into the cell. Enter or Esc on the code
// shown, the wheel rolled over a list without the focus, Tab and Shift+Tab out of an open list
// and the arrows that open a closed one write nothing.

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "tests/support/X11.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownSection.h"
#include "views/sections/F93.h"
#include "views/sections/G93opt3.h"
#include "views/sections/T93opt2.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::ShownSection;

// A section with a reason list, over a statement whose reason cell holds the list's second code.
struct ListedSection {
    const char* fixture;
    enumStyle30 style;
    const char* cell;
    std::function<std::unique_ptr<Section>()> make;
    std::function<void(CData&)> inForce;
};

const ListedSection kSections[] = {
    {"ias-j-withholding-instalments-fbt", enS30_J, "T4", [] { return std::make_unique<T93opt2>(); },
     [](CData& data) { data.Header_Instalments()->InstalmentOption(2); }},
    {"ias-j-withholding-instalments-fbt", enS30_J, "F4", [] { return std::make_unique<F93>(); },
     [](CData&) {}},
    {"bas-d-gst-option3", enS30_D, "G24", [] { return std::make_unique<G93opt3>(); },
     [](CData& data) { data.Header_GST()->GSTOption(3); }},
};

enum class Act {
    None,            // as attached and refreshed
    EnterOnOpen,     // the list takes the focus (it opens), Enter
    EscOnOpen,       // the same, Esc
    DownEnter,       // open, Down, Enter: the next code
    WheelUnfocused,  // the wheel rolled over the list while another control has the focus
    TabOnOpen,       // open, Tab
    ShiftTabOnOpen,  // open, Shift+Tab
    DownOnClosed,    // open, Esc, then Down on the closed list
};

struct Case {
    Act act;
    int shownAfter;  // the entry shown afterwards (1: the stored code)
    bool written;
    bool open;
    bool listFocused;
};

const Case kCases[] = {
    {Act::None, 1, false, false, false},
    {Act::EnterOnOpen, 1, false, false, true},
    {Act::EscOnOpen, 1, false, false, true},
    {Act::DownEnter, 2, true, false, true},
    {Act::WheelUnfocused, 1, false, false, false},
    {Act::TabOnOpen, 1, false, false, false},
    {Act::ShiftTabOnOpen, 1, false, false, false},
    // Down opens the list and moves the mark in it; nothing is chosen yet.
    {Act::DownOnClosed, 1, false, true, true},
};

// To the window that has the keyboard, once the window system has given it back to one.
void Press(Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }));
    QTest::keyClick(QGuiApplication::focusWindow(), key);
}

void RollWheel(QWidget& widget) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system delivers it: a rolled wheel may give the focus on its way.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(&widget, &wheel);
}

// An open list grabs the keyboard and gives the focus back when it closes, as only a real
// display does.
class ReasonListOnX11 : public testsupport::UiTest {};

TEST_F(ReasonListOnX11, OnlyADeliberateChoiceWritesTheCode) {
    QUORVAN_NEEDS_X11();
    for (const ListedSection& s : kSections) {
        for (const Case& c : kCases) {
            const std::string where =
                std::string(s.cell) + " case " + std::to_string(static_cast<int>(c.act));
            viewstest::FixtureStatement statement(s.fixture);
            CData& data = *statement.data();
            s.inForce(data);
            const std::unique_ptr<Section> section = s.make();
            section->Style(s.style);
            auto& list =
                *static_cast<QComboBox*>(viewstest::Named(*section, QString("cbo") + s.cell));
            const auto value = data.Values()->Item(s.cell);
            ShownSection shown(*section, statement);
            ASSERT_TRUE(list.isEnabled()) << where;
            // The statement holds the second code of the list.
            const std::string stored = list.itemText(1).left(2).toStdString();
            value->Value(stored);
            ASSERT_EQ(list.currentIndex(), 1) << where;
            int writes = 0;
            const platform::Connection counting = data.events.Updated.Connect(
                [&](std::string& cell) { writes += cell == s.cell ? 1 : 0; });

            QWidget* help = viewstest::RowControl(*section, "cmdHelp", s.cell);
            switch (c.act) {
                case Act::None:
                    break;
                case Act::WheelUnfocused:
                    help->setFocus(Qt::MouseFocusReason);
                    RollWheel(list);
                    break;
                default:
                    section->LastControl();
                    ASSERT_TRUE(list.view()->isVisible()) << where;
                    if (c.act == Act::EnterOnOpen) Press(Qt::Key_Return);
                    if (c.act == Act::EscOnOpen) Press(Qt::Key_Escape);
                    if (c.act == Act::DownEnter) {
                        Press(Qt::Key_Down);
                        Press(Qt::Key_Return);
                    }
                    if (c.act == Act::TabOnOpen) Press(Qt::Key_Tab);
                    if (c.act == Act::ShiftTabOnOpen) Press(Qt::Key_Backtab);
                    if (c.act == Act::DownOnClosed) {
                        Press(Qt::Key_Escape);
                        ASSERT_FALSE(list.view()->isVisible()) << where;
                        Press(Qt::Key_Down);
                    }
            }

            // The window system gives the keyboard to a list that opens, and back to the window
            // when it closes, in its own time.
            if (!QApplication::activePopupWidget()) {
                ASSERT_TRUE(QTest::qWaitForWindowActive(section.get())) << where;
            }
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
                << where;
            EXPECT_EQ(list.currentIndex(), c.shownAfter) << where;
            EXPECT_EQ(writes > 0, c.written) << where;
            EXPECT_EQ(value->Value(), list.itemText(c.shownAfter).left(2).toStdString()) << where;
            EXPECT_EQ(list.view()->isVisible(), c.open) << where;
            EXPECT_EQ(ShownSection::HasFocus(&list), c.listFocused) << where;
            // Shift+Tab goes back past the list's field to the row's help button; the wheel
            // leaves the focus where it was.
            if (c.act == Act::ShiftTabOnOpen || c.act == Act::WheelUnfocused) {
                EXPECT_TRUE(ShownSection::HasFocus(help)) << where;
            }
            list.hidePopup();
        }
    }
}

}  // namespace
