/*
 * Loads the fixture statement, opens its cells in the dialog or in the editor alone, and reads
 * back marks, links and values. The lookups go through the virtual Grid(), so the same helpers
 * serve both kinds of test. Open comes first, as RowOf searches the rows of the opened cell.
 */
#include "tests/app/links/LinkDialogFixture.h"

#include <gtest/gtest.h>

#include "app/links/CodeGridModel.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Regional.h"

namespace linkdialogtest {

LinkStatementTest::LinkStatementTest() {
    data = std::make_shared<Quorvan93::CData>();
    EXPECT_TRUE(data->ReadFile(testsupport::FixturePath("links/dialog-statement.txt").string()));
    ui().boxes.clear();
    counting_ = data->events.Updated.Connect([this](std::string&) { ++updates_; });
}

void LinkDialogTest::Open(const std::string& cell) {
    dialog.Initialize(cell, {}, data, host);
    dialog.show();
    // Drops the updates counted so far, so that the next TakeUpdates reports only what the test
    // did after opening.
    TakeUpdates();
}

int LinkStatementTest::RowOf(const std::string& code) const {
    const auto& grid = Grid();
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, Quorvan::kColUniversalCode) == code) return row;
    // ADD_FAILURE records the failure without stopping the test, so the caller goes on with row
    // -1.
    ADD_FAILURE() << "no row for " << code;
    return -1;
}

std::string LinkStatementTest::Text(int row, int column) const {
    return Grid().TextMatrix(row, column);
}

bool LinkStatementTest::Marked(const std::string& code) const {
    return Text(RowOf(code), Quorvan::kColMark) == "X";
}

void LinkDialogTest::Press(const std::string& code) { ClickRow(dialog, RowOf(code)); }

std::string LinkStatementTest::Links(const std::string& cell) const {
    const auto& list = *data->Links()->Item(cell);
    std::string codes;
    for (int i = 1; i <= list.Count(); ++i) codes += (i > 1 ? "," : "") + list.Item(i)->code();
    return codes;
}

std::string LinkStatementTest::Value(const std::string& cell) const {
    return data->Values()->Item(cell)->Value();
}

// Reads and resets in one step: after three updates the first call gives 3, the next 0.
int LinkStatementTest::TakeUpdates() { return std::exchange(updates_, 0); }

void LinkEditorTest::Open(const std::string& cell) {
    editor.Open(cell, data);
    TakeUpdates();
}

void LinkEditorTest::Press(const std::string& code) { editor.Press(Qt::LeftButton, RowOf(code)); }

}  // namespace linkdialogtest
