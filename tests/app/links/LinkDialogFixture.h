#pragma once
// The link dialog on a fixture statement (tests/fixtures/links/dialog-statement.txt, a quarterly
// BAS of a Marbellow business) read in a program folder of its own, with a host that records
// what the dialog asks of the main window.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The statement's headers come before any Qt header: Qt's keyword macros (slots) would
// rewrite the model's event members.
#include "data/model/CData.h"
#include "tests/support/UiTest.h"

#include "app/links/LinkDialogHost.h"
#include "app/links/frmCode.h"

namespace linkdialogtest {

class RecordingHost : public Quorvan::LinkDialogHost {
public:
    void SelectCell(std::string cell) override { selected.push_back(cell); }
    std::int32_t HelpContextID() const override { return topic; }

    std::vector<std::string> selected;
    std::int32_t topic = 0;
};

class LinkDialogTest : public testsupport::UiTest {
protected:
    LinkDialogTest();
    ~LinkDialogTest() override;

    // Prepares and shows the dialog for the cell, not modally.
    void Open(const std::string& cell);
    // The data row of the record (by universal code); fails the test when there is none.
    int RowOf(const std::string& code) const;
    std::string Text(int row, int column) const;
    bool Marked(const std::string& code) const;
    // A left press on the record's row.
    void Press(const std::string& code);
    // The codes linked at the cell, in order: "A,B".
    std::string Links(const std::string& cell) const;
    std::string Value(const std::string& cell) const;
    // The number of Updated events the statement raised since the last call.
    int TakeUpdates();

    const std::filesystem::path& home() const { return home_.path(); }

    testsupport::TempFolder home_;
    std::optional<std::string> previousHome_;
    std::shared_ptr<Quorvan93::CData> data;
    RecordingHost host;
    Quorvan::frmCode dialog;

private:
    int updates_ = 0;
    platform::Connection counting_;
};

}  // namespace linkdialogtest
