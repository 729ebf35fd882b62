#pragma once
// One editing of a statement cell's links, as the link dialog offers it: the grid rows of every
// record the statement may link at the cell, the linked ones marked; a press on a row links or
// unlinks its record, All and None every listed one; the cell's total as it stands. The first
// change keeps what Cancel puts back. OK asks about a total the ATO would refuse, writes it into
// the cell and saves the setup.
//
// It holds no widget of its own: the dialog shows the grid it fills, the texts it answers and
// the total it reports. The rule questions a change raises go through LinkRulePrompts, whose
// choice box the dialog owns.

#include <Qt>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/links/CodeGridRows.h"
#include "app/links/LinkRulePrompts.h"
#include "app/links/RecordRows.h"
#include "platform/Currency.h"
#include "platform/Event.h"

namespace Quorvan93 {
class CData;
class CLinkList;
class IData;
}  // namespace Quorvan93

namespace Quorvan {

class CodeGridModel;
class StatementSnapshot;
class frmReselect;

class LinkEditor {
public:
    LinkEditor(CodeGridModel& grid, frmReselect& choiceBox);
    ~LinkEditor();
    LinkEditor(const LinkEditor&) = delete;
    LinkEditor& operator=(const LinkEditor&) = delete;

    // Lists the cell's records in the grid, marks the linked ones and follows the statement's
    // changes of them until Release. The cell must have a link list.
    void Open(const std::string& cell, std::shared_ptr<Quorvan93::CData> data);
    // Empties the grid and lets the statement go.
    void Release();
    bool IsOpen() const { return mData != nullptr; }

    const std::string& Cell() const { return cell_; }
    // The window's caption at the cell; empty where the cell keeps the one it had.
    std::string WindowTitle() const;
    // The heading: the cell and its caption on one line.
    std::string Heading() const;
    std::string TotalCaption() const;
    bool OffersAllAndNone() const;
    // The total shown: whole dollars with grouping.
    const std::string& TotalText() const { return totalText_; }

    struct Events {
        platform::Event<> TotalChanged;
    } events;

    // Blank rows below the records until `visibleRows` rows show, the heading row included.
    void PadRows(int visibleRows);
    // After a change of size: the last blank row goes, then the rows are padded again.
    void FitRows(int visibleRows);

    // Whether a press is taken now: a cell is open and no press or run is under way.
    bool TakesPress() const { return mData && !mClicking; }
    // A press on a grid row: the left button links or unlinks the row's record. Any press
    // counts as a change for Cancel.
    void Press(Qt::MouseButton button, int row);
    // All (true) or None (false) over the listed records.
    void SetAll(bool select);

    // OK's first step: where the cell totals its links, asks about a negative total or one
    // above the ATO's limit and writes the total into the cell. False when the user would
    // rather change the links.
    bool WriteTotal();
    // OK's last step: the business's setup saved as every save of it is (SaveBusinessSetup).
    void SaveSetup();
    // Cancel: the statement as it was at opening, whole or not at all; a failure is told.
    void PutBack();

private:
    void Listen();
    void FillList();
    void AddRecordRow(std::shared_ptr<const Quorvan93::IData> record, std::int16_t index,
                      bool mergeable);
    void MarkLinkedRows();
    void OnLinkUpdated(const std::string& cell, const std::string& code,
                       const std::string& Section);
    void ShowTotal();
    void SetAllAccountRows(bool select);
    // The first press or All/None keeps what Cancel puts back, as it was at opening.
    void MarkChanged();
    // Whether the total is one the user agrees to write; asks where it needs to.
    bool ConfirmTotal(double total);

    CodeGridModel& grid_;
    std::shared_ptr<Quorvan93::CData> mData;
    std::shared_ptr<Quorvan93::CLinkList> mLinkList;
    // What Cancel puts back, kept at the first change.
    std::unique_ptr<StatementSnapshot> mSavedData;
    bool mClicking = false;
    bool mChanged = false;
    // While All or None over accounts runs: the grid takes its marks from the run's outcome.
    bool markingRun_ = false;
    LinkRulePrompts prompts_;

    std::string cell_;
    CodeGridGroup group_ = CodeGridGroup::Codes;
    // The total the label shows, and its text.
    platform::Currency total_;
    std::string totalText_;
    RecordRows rowsByRecord_;
    std::vector<platform::Connection> connections_;
};

}  // namespace Quorvan
