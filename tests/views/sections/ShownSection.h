#pragma once
// A section laid out, given a recording host and a statement as the views do, and shown in an
// active window, so that focus, keys and clicks reach it as the user's would.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "tests/views/sections/FixtureStatement.h"
#include "views/sections/Section.h"

namespace viewstest {

// How a view moves the focus into a section: from either end, or onto a cell.
enum class Move { First, Last, Select };

inline void MoveFocus(Panora93::Section& section, Move move, const std::string& cell) {
    if (move == Move::First)
        section.FirstControl();
    else if (move == Move::Last)
        section.LastControl();
    else
        section.SelectCell(cell);
}

class ShownSection {
public:
    ShownSection(Panora93::Section& section, const FixtureStatement& statement) {
        section.AttachViewer(&viewer);
        section.AttachData(statement.data());
        statement.data()->Refresh();
        reporting_ = QObject::connect(&section, &Panora93::Section::ControlFocused,
                                      [this](QWidget* control) { focused.push_back(control); });
        section.show();
        section.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&section));
    }
    ~ShownSection() { QObject::disconnect(reporting_); }
    ShownSection(const ShownSection&) = delete;
    ShownSection& operator=(const ShownSection&) = delete;

    // Whether the control has the focus: itself, a box inside it, or the open list of a list.
    static bool HasFocus(const QWidget* control) {
        const QWidget* focus = QApplication::focusWidget();
        if (!control || !focus) return false;
        if (auto* list = qobject_cast<const QComboBox*>(control); list && focus == list->view())
            return true;
        return focus == control || control->isAncestorOf(focus);
    }

    RecordingViewer viewer;
    std::vector<QWidget*> focused;

private:
    QMetaObject::Connection reporting_;
};

}  // namespace viewstest
