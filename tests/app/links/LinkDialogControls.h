#pragma once
// The link dialog's controls as a test reaches them: by their design names ("lstCode",
// "cmdOk", ...), with QTest's clicks.

#include <gtest/gtest.h>

#include <QDialog>

namespace Quorvan {
class CodeGridView;
}  // namespace Quorvan

namespace linkdialogtest {

// The dialog's control of that name; fails the test when it has none.
template <class W>
W* Control(const QDialog& dialog, const char* name) {
    W* control = dialog.findChild<W*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

Quorvan::CodeGridView* GridView(const QDialog& dialog);
// A left click on the named button.
void Click(QDialog& dialog, const char* name);
// A left click on the grid's data row (1: the first), brought into view first.
void ClickRow(QDialog& dialog, int row);

}  // namespace linkdialogtest
