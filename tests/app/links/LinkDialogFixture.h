#pragma once
// The link dialog, and its editor alone, on a fixture statement
// (tests/fixtures/links/dialog-statement.txt, a quarterly BAS of a Marbellow business) read in a
// program folder of its own; the dialog with a host that records what it asks of the main
// window.

#include <memory>
#include <string>

// The statement's headers come before any Qt header: Qt's keyword macros (slots) would
// rewrite the model's event members.
#include "data/model/CData.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

#include "app/links/CodeGridModel.h"
#include "app/links/LinkEditor.h"
#include "app/links/frmCode.h"
#include "app/links/frmReselect.h"
#include "tests/app/RecordingChildHost.h"
#include "tests/app/links/LinkDialogControls.h"

namespace linkdialogtest {

// The statement, and what the tests read of it and of the grid under test.
class LinkStatementTest : public testsupport::UiTest {
protected:
    LinkStatementTest();

    virtual const Quorvan::CodeGridModel& Grid() const = 0;
    // The data row of the record (by universal code); fails the test when there is none.
    int RowOf(const std::string& code) const;
    std::string Text(int row, int column) const;
    bool Marked(const std::string& code) const;
    // The codes linked at the cell, in order: "A,B".
    std::string Links(const std::string& cell) const;
    std::string Value(const std::string& cell) const;
    // The number of Updated events the statement raised since the last call.
    int TakeUpdates();

    const std::filesystem::path& home() const { return home_.path(); }

    testsupport::TempFolder home_;
    std::shared_ptr<Quorvan93::CData> data;

private:
    int updates_ = 0;
    platform::Connection counting_;
    // Last, so that the program folder is put back before the statement goes.
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

class LinkDialogTest : public LinkStatementTest {
protected:
    // Prepares and shows the dialog for the cell, not modally.
    void Open(const std::string& cell);
    // A left click on the record's row.
    void Press(const std::string& code);
    const Quorvan::CodeGridModel& Grid() const override { return dialog.Grid(); }

    apptest::RecordingChildHost host;
    Quorvan::frmCode dialog;
};

// The editor with a grid model and a choice box of its own, no dialog.
class LinkEditorTest : public LinkStatementTest {
protected:
    void Open(const std::string& cell);
    // A left press on the record's row.
    void Press(const std::string& code);
    const Quorvan::CodeGridModel& Grid() const override { return grid; }

    Quorvan::CodeGridModel grid;
    Quorvan::frmReselect box;
    Quorvan::LinkEditor editor{grid, box};
};

}  // namespace linkdialogtest
