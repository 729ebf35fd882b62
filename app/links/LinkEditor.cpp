/*
 * Keeps one statement cell's links in step with the rows of a grid while the user edits them.
 * Opening connects to the statement's events before asking it to list records, since each listed
 * record arrives as an event and becomes a row. A press changes only the link list; the mark and
 * the total follow from the events raised in answer. mClicking is set for the length of a press or
 * run: it keeps a second press out and tells the rule prompts, which share it, to answer. A
 * snapshot taken before the first change is what Cancel restores.
 */
#include "app/links/LinkEditor.h"

#include "app/commands/SaveBusinessSetup.h"
#include "app/links/CodeGridModel.h"
#include "app/links/LinkPromptTexts.h"
#include "app/links/StatementRestore.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "data/records/LinkedRecordCodes.h"
#include "platform/Currency.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/ScopedFlag.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace {

using Quorvan93::CellSet;

// The cells whose grid offers All and None, and the cells of each caption.
constexpr CellSet kSelectAllCells = Quorvan93::kWithholdingAmountCells.With({"T1"});
constexpr CellSet kFieldSetupCells = Quorvan93::kGSTCodeCells.With(kSelectAllCells).With({"7D"});

// 7Z is presented as 7D, whose value it documents.
std::string PresentedCell(const std::string& cell) { return cell == "7Z" ? "7D" : cell; }

// A box the user acknowledges, with the ordinary pointer while it is open.
void Tell(const char* text) {
    platform::DefaultPointer pointer;
    platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

}  // namespace

// prompts_ is bound to the editor's own mClicking, so a refused question can clear the flag for
// the press under way. The grid and the choice box are held by reference and must outlive the
// editor.
LinkEditor::LinkEditor(CodeGridModel& grid, frmReselect& choiceBox)
    : grid_(grid), prompts_(mClicking, choiceBox) {}

// Defined here because StatementSnapshot is only declared in the header, and unique_ptr needs the
// whole type to delete it.
LinkEditor::~LinkEditor() = default;

// The order matters: Release first drops the handlers of the previous statement; cell_ and group_
// are set before Listen, which reads the group; the link list is fetched before FillList, which
// needs it for the amounts and the marks.
void LinkEditor::Open(const std::string& cell, std::shared_ptr<Quorvan93::CData> data) {
    Release();
    mData = std::move(data);
    cell_ = cell;
    group_ = GroupOf(cell);
    Listen();
    mLinkList = mData->Links()->Item(cell);
    FillList();
    ShowTotal();
    mClicking = false;
}

// Handlers go before the statement does, so none is left tied to it. cell_ and the total stay as
// they were. With the snapshot gone, a later PutBack does nothing.
void LinkEditor::Release() {
    prompts_.StopListening();
    connections_.clear();
    grid_.Clear();
    rowsByRecord_.Clear();
    mLinkList.reset();
    mData.reset();
    mSavedData.reset();
    mChanged = false;
}

std::string LinkEditor::WindowTitle() const {
    if (kFieldSetupCells.Has(cell_)) return "Field Setup";
    if (Quorvan93::kFieldLinkCells.Has(cell_)) return "Field Link";
    return {};
}

std::string LinkEditor::Heading() const {
    const std::string shown = PresentedCell(cell_);
    return shown + " - " + OneLine(mData->GetCaption(shown, true, true));
}

std::string LinkEditor::TotalCaption() const { return "Total " + PresentedCell(cell_); }

bool LinkEditor::OffersAllAndNone() const { return kSelectAllCells.Has(cell_); }

void LinkEditor::Listen() {
    auto& events = mData->events;
    const bool accountGroup = IsAccountGroup(group_);
    // One generic handler serves events of differing record types; the argument says whether its
    // rows may be merged. Accounts merge only in the account groups.
    const auto row = [this](bool mergeable) {
        return [this, mergeable](auto& record, std::int16_t& index) {
            AddRecordRow(record, index, mergeable);
        };
    };
    connections_.push_back(events.ListGSTTaxCode.Connect(row(false)));
    connections_.push_back(events.ListFBTTaxCode.Connect(row(false)));
    connections_.push_back(events.ListWithholdingsTaxCode.Connect(row(false)));
    connections_.push_back(events.ListPayroll.Connect(row(false)));
    connections_.push_back(events.ListAccount.Connect(row(accountGroup)));
    connections_.push_back(events.ListFTCCode.Connect([this](auto& account, std::int16_t& index) {
        if (cell_ == "7D") AddRecordRow(account, index, true);
    }));
    connections_.push_back(events.LinkUpdated.Connect(
        [this](std::string& cell, std::string& code, std::string& Section) {
            OnLinkUpdated(cell, code, Section);
        }));
    connections_.push_back(events.Updated.Connect([this](std::string& cell) {
        if (cell == cell_) ShowTotal();
    }));
    prompts_.Listen(*mData);
}

void LinkEditor::FillList() {
    SetupCodeGrid(grid_, group_);
    grid_.MakeRowsWith([cell = cell_, group = group_](const CodeGridModel::RecordRow& row) {
        return RecordRowTexts(row, cell, group);
    });
    grid_.MarksShowAmounts(!mLinkList || !mLinkList->IsLinkOnly());
    rowsByRecord_.Clear();
    // The rows are marked before the view hears of them, so it lays them out once.
    // At most every record of the statement is listed.
    const int records = mData->Accounts()->Count() + mData->GSTTaxCodes()->Count() +
                        mData->FBTTaxCodes()->Count() + mData->WithholdingTaxCodes()->Count() +
                        mData->Payrolls()->Count() + mData->FTCCodes()->Count();
    grid_.BeginFill(records);
    rowsByRecord_.Reserve(records);
    // Each record reported during this call adds its row through the handlers of Listen, so the
    // marks can be set only after it.
    mData->GenerateList(cell_);
    MarkLinkedRows();
    grid_.EndFill();
}

void LinkEditor::AddRecordRow(std::shared_ptr<const Quorvan93::IData> record, std::int16_t index,
                              bool mergeable) {
    std::string section = platform::Trim(record->Section());
    std::string code = record->UniversalCode();
    // The section and code are read before this line because the record is moved into the row
    // here. The section is stored trimmed, as Press looks it up trimmed.
    CodeGridModel::RecordRow row{std::move(record), std::move(section), std::move(code), index};
    const bool account = Quorvan93::IsAccountRecordCode(row.Section);
    const int added = grid_.AddRecord(std::move(row), mergeable);
    // row has been moved from by now, so the keys come from the grid's own row.
    const auto& keys = *grid_.RecordOf(added);
    rowsByRecord_.Add(keys.record.get(), keys.Section, keys.code, added);
    if (account) grid_.CellAlignment(added, kColRate, Qt::AlignLeft | Qt::AlignVCenter);
}

void LinkEditor::MarkLinkedRows() {
    if (!mLinkList) return;
    for (const auto& link : mLinkList->Kept()) {
        rowsByRecord_.ForEach(
            link->Section(), link->code(),
            [this](int row) {
                // Returning true goes on to the next row of the record, so a record listed twice
                // shows both rows marked.
                grid_.Mark(row, true);
                return true;
            },
            link->Data().get());
    }
}

void LinkEditor::OnLinkUpdated(const std::string& cell, const std::string& code,
                               const std::string& Section) {
    // Passed over are changes at other cells, those outside a press, and those of an All or None
    // run over accounts, which sets its own marks.
    if (cell != cell_ || !mClicking || !mLinkList || markingRun_) return;
    // The state is read from the list, not flipped, so a link that a rule question has taken back
    // ends unmarked.
    const bool linked = mLinkList->Exists(code, Section);
    // A list that totals its links marks the first row of the record; a link-only list
    // every one.
    rowsByRecord_.ForEach(Section, code, [this, linked](int row) {
        grid_.Mark(row, linked);
        return mLinkList->IsLinkOnly();
    });
}

void LinkEditor::ShowTotal() {
    double total = 0;
    // A list that totals its links is the source of the total. Otherwise, or without a list, the
    // stored value is shown, and a missing value or amount counts as 0. For 7Z that value is 7D's.
    if (mLinkList && !mLinkList->IsLinkOnly()) {
        total = mLinkList->TotalAmount();
    } else {
        const auto value = mData->Values()->Item(PresentedCell(cell_));
        total = value ? value->Amount().value_or(platform::Currency()).ToDouble() : 0;
    }
    total_ = platform::CutToWholeDollarAmount(total);
    totalText_ = platform::CutToWholeDollarText(total);
    events.TotalChanged.Raise();
}

void LinkEditor::PadRows(int visibleRows) {
    // With 5 rows in the grid and visibleRows at 12, seven fillers are added; with 12 rows or
    // more, none.
    while (grid_.Rows() <= visibleRows - 1) {
        const int row = grid_.AddItem(FillerRow(group_, mLinkList != nullptr));
        if (mLinkList && group_ == CodeGridGroup::AccountTotal) grid_.MergeRow(row, true);
    }
}

void LinkEditor::FitRows(int visibleRows) {
    // Searches upwards from the bottom and stops at the first blank row. Row 0 is the heading and
    // is not looked at; a blank row 1 is kept.
    for (int row = grid_.Rows() - 1; row >= 1; --row) {
        if (!grid_.IsBlankRow(row)) continue;
        if (row > 1) grid_.RemoveItem(row);
        break;
    }
    PadRows(visibleRows);
}

void LinkEditor::MarkChanged() {
    // Has to run before the link list is touched: taken later, the snapshot would already hold the
    // change. Further calls leave the first snapshot alone, so Cancel goes back past all the
    // changes.
    if (!mChanged && mData) mSavedData = std::make_unique<StatementSnapshot>(*mData);
    mChanged = true;
}

void LinkEditor::Press(Qt::MouseButton button, int row) {
    if (!TakesPress()) return;
    MarkChanged();
    // Set until the method returns, so that while a rule question is open TakesPress refuses
    // another press, and the link events are acted on.
    platform::ScopedFlag clicking(mClicking);
    if (button != Qt::LeftButton || row < 1 || row >= grid_.Rows() || grid_.IsBlankRow(row)) return;
    if (!mLinkList) return;
    const std::string code = platform::Trim(grid_.TextMatrix(row, kColUniversalCode));
    const std::string section = platform::Trim(grid_.TextMatrix(row, kColSection));
    if (grid_.Marked(row)) {
        mLinkList->Remove(cell_, code, section);
    } else {
        // A position that is not a number is passed as -1; "3" is passed as 3.
        const auto position = platform::TryTextToDouble(grid_.TextMatrix(row, kColPosition));
        mLinkList->Add(cell_, code, section,
                       position ? static_cast<std::int32_t>(*position) : std::int32_t{-1});
    }
}

void LinkEditor::SetAll(bool select) {
    if (!mData) return;
    MarkChanged();
    if (mClicking || !mLinkList) return;
    platform::BusyPointer busy;
    platform::ScopedFlag clicking(mClicking);
    if (IsAccountGroup(group_)) {
        SetAllAccountRows(select);
        return;
    }
    // Codes and categories go one by one, so that the marks and the total behind each
    // question of the link rules are those of the rows done so far.
    for (int row = 1; row < grid_.Rows(); ++row) {
        const auto* record = grid_.RecordOf(row);
        if (!record) continue;
        // Read at the row's turn, not beforehand: accepting a related code on row 2 may already
        // have linked row 5, which is then marked and must not be added again.
        const bool marked = grid_.Marked(row);
        if (select && !marked)
            mLinkList->Add(cell_, record->code, record->Section, -1);
        else if (!select && marked)
            mLinkList->Remove(cell_, record->code, record->Section);
    }
}

// Accounts have no link rules, so no question can come up part-way through them: their
// thousands of rows change as one run, announced once, and the grid takes the marks the run
// leaves, redrawn once.
void LinkEditor::SetAllAccountRows(bool select) {
    std::vector<int> rows;
    std::vector<Quorvan93::CLinkList::LinkKey> keys;
    rows.reserve(static_cast<size_t>(grid_.Rows()));
    keys.reserve(static_cast<size_t>(grid_.Rows()));
    for (int row = 1; row < grid_.Rows(); ++row) {
        const auto* record = grid_.RecordOf(row);
        // Rows already as wanted stay out of the run. rows and keys grow together, so rows[k] is
        // the row of keys[k].
        if (!record || grid_.Marked(row) == select) continue;
        rows.push_back(row);
        keys.push_back({record->Section, record->code, record->record.get()});
    }
    CodeGridModel::ChangeRun redraw(grid_);
    // The run's one announcement finds the marks to come below.
    const auto linked = [&] {
        // With this flag up OnLinkUpdated leaves the grid alone. It covers only the change of the
        // list and is down again before the marks are set.
        platform::ScopedFlag marking(markingRun_);
        return select ? mLinkList->AddEach(cell_, keys) : mLinkList->RemoveEach(cell_, keys);
    }();
    for (size_t k = 0; k < keys.size(); ++k) {
        // A change of a record marks the first row of the record, which is the row of the key
        // unless some record stands in several rows.
        if (!rowsByRecord_.HasRepeats()) {
            grid_.Mark(rows[k], linked[k]);
            continue;
        }
        const std::string section(keys[k].Section), code(keys[k].code);
        rowsByRecord_.ForEach(section, code, [this, &linked, k](int row) {
            grid_.Mark(row, linked[k]);
            return false;
        });
    }
}

bool LinkEditor::ConfirmTotal(double total) {
    auto ask = [](const std::string& text, int topic) {
        platform::DefaultPointer pointer;
        return platform::CurrentUi().ShowMessage(
                   {text, platform::kAppTitle, platform::MsgButtons::YesNo, platform::MsgIcon::None,
                    topic}) == platform::MsgAnswer::Yes;
    };
    if (total < 0 && !ask("The Value at " + cell_ + " cannot be negative. Update anyway ?", 91))
        return false;
    // The comparison is strict and uses the uncut total: a total equal to the limit is not asked
    // about, one 50 cents above it is.
    if (total > mData->MAXVALUE()) {
        const bool internet = mData->Company()->LodgementType() == Quorvan93::enLInternet;
        if (!ask("The ATO does not accept values greater than " +
                     platform::CutToWholeDollarText(mData->MAXVALUE()) +
                     " in this field if you are lodging " +
                     (internet ? "electronicaly." : "by post.") + " Update anyway ?",
                 90))
            return false;
    }
    return true;
}

bool LinkEditor::WriteTotal() {
    const auto& list = mData->Links()->Item(cell_);
    // Nothing is asked or written for a cell without a list or with a link-only one, and OK goes
    // on.
    if (!list || list->IsLinkOnly()) return true;
    if (!ConfirmTotal(list->TotalAmount())) return false;
    // The cell takes the whole dollars the label shows.
    mData->Values()->Item(cell_)->Value(total_);
    return true;
}

// The links made stay in the statement whether the setup file could be written or not; a
// failure is told once, by the save.
void LinkEditor::SaveSetup() { SaveBusinessSetup(*mData); }

void LinkEditor::PutBack() {
    if (!mChanged || !mSavedData) return;
    // True means the statement is restored and only needs a refresh; otherwise the message below
    // is shown and the chosen links stay.
    if (RestoreStatement(*mData, *mSavedData)) {
        platform::Guarded("frmCode:cmdCancel_Click", [&] { mData->Refresh(); });
        return;
    }
    Tell(
        "The statement could not be put back as it was when this window opened. It keeps the "
        "links chosen here.");
}

}  // namespace Quorvan
