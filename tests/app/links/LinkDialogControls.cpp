/*
 * Finds the dialog's controls by object name and sends them QTest mouse clicks, those on a row
 * going to the grid's viewport.
 */
#include "tests/app/links/LinkDialogControls.h"

#include <QAbstractButton>
#include <QTest>

#include "app/links/CodeGridView.h"

namespace linkdialogtest {

Quorvan::CodeGridView* GridView(const QDialog& dialog) {
    return Control<Quorvan::CodeGridView>(dialog, "lstCode");
}

void Click(QDialog& dialog, const char* name) {
    QTest::mouseClick(Control<QAbstractButton>(dialog, name), Qt::LeftButton);
}

void ClickRow(QDialog& dialog, int row) {
    Quorvan::CodeGridView* grid = GridView(dialog);
    // Data rows count from 1 and model rows from 0: row 3 is index 2.
    const QModelIndex index = grid->model()->index(row - 1, 1);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

}  // namespace linkdialogtest
