#include "app/links/frmCode.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "app/ButtonPictures.h"
#include "app/PaintingHeld.h"
#include "app/WindowParts.h"
#include "app/links/CodeDialogLayout.h"
#include "app/links/CodeGridModel.h"
#include "app/links/CodeGridView.h"
#include "app/links/LinkDialogHost.h"
#include "app/links/LinkPromptTexts.h"
#include "app/links/StatementRestore.h"
#include "app/links/frmReselect.h"
#include "common/clsGlobalFunc.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCode.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCode.h"
#include "data/records/CWTaxCodes.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/ScopedFlag.h"
#include "platform/Ui.h"
#include "platform/qt/QtColour.h"

namespace Quorvan {

namespace {

using Quorvan93::CellSet;

using namespace codedialog;

constexpr std::uint32_t kOkCancelColour = 0x00E0E0E0;
constexpr double kLabelPoints = 9.75;
// The gap between the parts the layout stacks.
constexpr int kGap = 125;

// The cells of each caption, and those whose grid offers All and None.
constexpr CellSet kFieldSetupCells = {"T1",  "W1",  "W2",  "W3",  "W4",  "G1", "G2", "G3", "G4",
                                      "G10", "G11", "G13", "G14", "G15", "1C", "1D", "1E", "7D"};
constexpr CellSet kFieldLinkCells = {"1A", "1F", "5A", "5B", "6A", "6B", "7", "7A", "7C", "7Z"};
constexpr CellSet kSelectAllCells = {"T1", "W1", "W2", "W3", "W4"};

// 7Z is presented as 7D, whose value it documents.
std::string PresentedCell(const std::string& cell) { return cell == "7Z" ? "7D" : cell; }

void MoveTop(QWidget& widget, const platform::ControlRow& layout, int top) {
    platform::TwipRect place = layout.place;
    place.top = top;
    platform::Place(widget, place);
}

QToolButton* MakeGraphicalButton(QWidget& parent, const platform::ControlRow& layout) {
    auto* button = MakeControl<QToolButton>(parent, layout);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}

QPushButton* MakeOkCancelButton(QWidget& parent, const platform::ControlRow& layout) {
    auto* button = MakeControl<QPushButton>(parent, layout);
    platform::SetPaletteColour(*button, QPalette::Button, platform::ToQColor(kOkCancelColour));
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget& parent, const platform::ControlRow& layout, Qt::Alignment alignment) {
    auto* label = MakeControl<QLabel>(parent, layout);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(DialogFont(kLabelPoints));
    return label;
}

}  // namespace

frmCode::frmCode(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      shpTitle(MakeShape(*this, kTitleShape, kButtonFace)),
      lblTitle(MakeLabel(*this, kTitleLabel, Qt::AlignHCenter)),
      lstCode(MakeControl<CodeGridView>(*this, kGrid)),
      shpTotal(MakeShape(*this, kTotalShape, kButtonFace)),
      lblTotal(MakeLabel(*this, kTotalLabel, Qt::AlignRight)),
      lblCalcValue(MakeLabel(*this, kTotalValue, Qt::AlignRight)),
      cmdHelp(MakeGraphicalButton(*this, kHelpButton)),
      cmdSelectAll(MakeGraphicalButton(*this, kAllButton)),
      cmdSelectNone(MakeGraphicalButton(*this, kNoneButton)),
      cmdOk(MakeOkCancelButton(*this, kOkButton)),
      cmdCancel(MakeOkCancelButton(*this, kCancelButton)),
      grid_(new CodeGridModel(this)),
      mChoiceBox(new frmReselect(this)),
      prompts_(mClicking, *mChoiceBox) {
    setObjectName("frmCode");
    setWindowTitle("Field Setup");
    setModal(true);
    setAutoFillBackground(true);
    platform::SetPaletteColour(*this, QPalette::Window, platform::ToQColor(kDesktopColour));
    platform::SetPaletteColour(*lblCalcValue, QPalette::WindowText, platform::ToQColor(0x80000008));
    platform::SetPaletteColour(*lblTotal, QPalette::WindowText, platform::ToQColor(0x00000000));

    lstCode->SetGridModel(grid_);
    lstCode->ColWidths(kColumnWidths);
    resize(platform::TwipsToPixels(kDesignSize));

    connect(lstCode, &CodeGridView::Pressed, this, &frmCode::lstCode_MouseDown);
    ShowPicture(*cmdHelp, HelpPicture());
    ShowPicture(*cmdSelectAll, SelectAllPicture());
    ShowPicture(*cmdSelectNone, SelectNonePicture());
    connect(cmdSelectAll, &QToolButton::clicked, this, &frmCode::cmdSelectAll_Click);
    connect(cmdSelectNone, &QToolButton::clicked, this, &frmCode::cmdSelectNone_Click);
    connect(cmdHelp, &QToolButton::clicked, this, &frmCode::cmdHelp_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmCode::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCode::cmdCancel_Click);
}

frmCode::~frmCode() = default;

void frmCode::ShowFor(const std::string& cell, std::shared_ptr<Quorvan93::CData> data,
                      LinkDialogHost& host) {
    Initialize(cell, platform::Currency(), std::move(data), host);
    exec();
}

void frmCode::Initialize(const std::string& cell, platform::Currency /*amount*/,
                         std::shared_ptr<Quorvan93::CData> data, LinkDialogHost& host) {
    ReleaseCell();
    mData = std::move(data);
    host_ = &host;
    cell_ = cell;
    group_ = GroupOf(cell);
    Listen();
    mChanged = false;
    helpContextID_ = host.HelpContextID();
    if (kFieldSetupCells.Has(cell))
        setWindowTitle("Field Setup");
    else if (kFieldLinkCells.Has(cell))
        setWindowTitle("Field Link");
    mLinkList = mData->Links()->Item(cell);
    cmdSelectAll->setVisible(kSelectAllCells.Has(cell));
    cmdSelectNone->setVisible(kSelectAllCells.Has(cell));
    const std::string shown = PresentedCell(cell);
    lblTotal->setText(QString::fromStdString("Total " + shown));
    lblTitle->setText(
        QString::fromStdString(shown + " - " + OneLine(mData->GetCaption(shown, true, true))));
    FillList();
    ShowTotal();
    mClicking = false;
}

void frmCode::Listen() {
    auto& events = mData->events;
    const bool accountGroup = IsAccountGroup(group_);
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

void frmCode::FillList() {
    SetupCodeGrid(*grid_, group_);
    grid_->MakeRowsWith([cell = cell_, group = group_](const CodeGridModel::RecordRow& row) {
        return RecordRowTexts(row, cell, group);
    });
    grid_->MarksShowAmounts(!mLinkList || !mLinkList->IsLinkOnly());
    rowsByRecord_.Clear();
    // The rows are marked before the view hears of them, so it lays them out once.
    // At most every record of the statement is listed.
    const int records = mData->Accounts()->Count() + mData->GSTTaxCodes()->Count() +
                        mData->FBTTaxCodes()->Count() + mData->WithholdingTaxCodes()->Count() +
                        mData->Payrolls()->Count() + mData->FTCCodes()->Count();
    grid_->BeginFill(records);
    rowsByRecord_.Reserve(records);
    mData->GenerateList(cell_);
    MarkLinkedRows();
    grid_->EndFill();
    PadCodeRows();
}

void frmCode::AddRecordRow(std::shared_ptr<const Quorvan93::IData> record, std::int16_t index,
                           bool mergeable) {
    std::string section = platform::Trim(record->Section());
    std::string code = record->UniversalCode();
    CodeGridModel::RecordRow row{std::move(record), std::move(section), std::move(code), index};
    const bool account = row.Section == "D3" || row.Section == "D6";
    const int added = grid_->AddRecord(std::move(row), mergeable);
    const auto& keys = *grid_->RecordOf(added);
    rowsByRecord_.Add(keys.Section, keys.code, added);
    if (account) grid_->CellAlignment(added, kColRate, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmCode::MarkLinkedRows() {
    if (!mLinkList) return;
    for (const auto& link : mLinkList->Kept()) {
        rowsByRecord_.ForEach(link->Section(), link->code(), [this](int row) {
            grid_->Mark(row, true);
            return true;
        });
    }
}

void frmCode::OnLinkUpdated(const std::string& cell, const std::string& code,
                            const std::string& Section) {
    if (cell != cell_ || !mClicking || !mLinkList || markingRun_) return;
    const bool linked = mLinkList->Exists(code, Section);
    // A list that totals its links marks the first row of the record; a link-only list
    // every one.
    rowsByRecord_.ForEach(Section, code, [this, linked](int row) {
        grid_->Mark(row, linked);
        return mLinkList->IsLinkOnly();
    });
}

void frmCode::ShowTotal() {
    double total = 0;
    if (mLinkList && !mLinkList->IsLinkOnly()) {
        total = mLinkList->TotalAmount();
    } else {
        const auto value = mData->Values()->Item(PresentedCell(cell_));
        total = value ? platform::TryTextToDouble(value->Value()).value_or(0) : 0;
    }
    lblCalcValue->setText(
        QString::fromStdString(Sysmora93::clsGlobalFunc::MaskIt(platform::DoubleToText(total))));
}

void frmCode::PadCodeRows() {
    const int visible = lstCode->InnerHeight() / lstCode->RowHeight();
    while (grid_->Rows() <= visible - 1) {
        const int row = grid_->AddItem(FillerRow(group_, mLinkList != nullptr));
        if (mLinkList && group_ == CodeGridGroup::AccountTotal) grid_->MergeRow(row, true);
    }
}

void frmCode::RemoveEmptyCodeRows() {
    for (int row = grid_->Rows() - 1; row >= 1; --row) {
        if (!grid_->IsBlankRow(row)) continue;
        if (row > 1) grid_->RemoveItem(row);
        return;
    }
}

void frmCode::MarkChanged() {
    if (!mChanged && mData) mSavedData = std::make_unique<StatementSnapshot>(*mData);
    mChanged = true;
}

void frmCode::lstCode_MouseDown(Qt::MouseButton button, int row) {
    if (mClicking || !mData) return;
    MarkChanged();
    platform::ScopedFlag clicking(mClicking);
    PaintingHeld painting(*this);
    if (button != Qt::LeftButton || row < 1 || row >= grid_->Rows() || grid_->IsBlankRow(row))
        return;
    if (!mLinkList) return;
    const std::string code = platform::Trim(grid_->TextMatrix(row, kColUniversalCode));
    const std::string section = platform::Trim(grid_->TextMatrix(row, kColSection));
    if (grid_->Marked(row)) {
        mLinkList->Remove(cell_, code, section);
    } else {
        const auto position = platform::TryTextToDouble(grid_->TextMatrix(row, kColPosition));
        mLinkList->Add(cell_, code, section,
                       position ? static_cast<std::int32_t>(*position) : std::int32_t{-1});
    }
}

void frmCode::SetAllRows(bool select) {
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
    for (int row = 1; row < grid_->Rows(); ++row) {
        const auto* record = grid_->RecordOf(row);
        if (!record) continue;
        const bool marked = grid_->Marked(row);
        if (select && !marked)
            mLinkList->Add(cell_, record->code, record->Section, -1);
        else if (!select && marked)
            mLinkList->Remove(cell_, record->code, record->Section);
    }
}

// Accounts have no link rules, so no question can come up part-way through them: their
// thousands of rows change as one run, announced once, and the grid takes the marks the run
// leaves, redrawn once.
void frmCode::SetAllAccountRows(bool select) {
    std::vector<int> rows;
    std::vector<Quorvan93::CLinkList::LinkKey> keys;
    for (int row = 1; row < grid_->Rows(); ++row) {
        const auto* record = grid_->RecordOf(row);
        if (!record || grid_->Marked(row) == select) continue;
        rows.push_back(row);
        keys.push_back({record->Section, record->code});
    }
    CodeGridModel::ChangeRun redraw(*grid_);
    // The run's one announcement finds the marks to come below.
    const auto linked = [&] {
        platform::ScopedFlag marking(markingRun_);
        return select ? mLinkList->AddEach(cell_, keys) : mLinkList->RemoveEach(cell_, keys);
    }();
    for (size_t k = 0; k < keys.size(); ++k) {
        // A change of a record marks the first row of the record, which is the row of the key
        // unless some record stands in several rows.
        if (!rowsByRecord_.HasRepeats()) {
            grid_->Mark(rows[k], linked[k]);
            continue;
        }
        const std::string section(keys[k].Section), code(keys[k].code);
        rowsByRecord_.ForEach(section, code, [this, &linked, k](int row) {
            grid_->Mark(row, linked[k]);
            return false;
        });
    }
}

bool frmCode::ConfirmTotal(double total) {
    auto ask = [](const std::string& text, int topic) {
        platform::DefaultPointer pointer;
        return platform::CurrentUi().ShowMessage(
                   {text, platform::kAppTitle, platform::MsgButtons::YesNo, platform::MsgIcon::None,
                    topic}) == platform::MsgAnswer::Yes;
    };
    if (total < 0 && !ask("The Value at " + cell_ + " cannot be negative. Update anyway ?", 91))
        return false;
    if (total > mData->MAXVALUE()) {
        const bool internet = mData->Company()->LodgementType() == Quorvan93::enLInternet;
        const std::string limit =
            Sysmora93::clsGlobalFunc::MaskIt(platform::DoubleToText(mData->MAXVALUE()));
        if (!ask("The ATO does not accept values greater than " + limit +
                     " in this field if you are lodging " +
                     (internet ? "electronicaly." : "by post.") + " Update anyway ?",
                 90))
            return false;
    }
    return true;
}

void frmCode::cmdOk_Click() {
    if (mBusy || !mData) return;
    auto& ui = platform::CurrentUi();
    const int pointer = ui.Pointer();
    ui.SetPointer(platform::kPointerHourglass);
    platform::ScopedFlag busy(mBusy);
    const auto& list = mData->Links()->Item(cell_);
    if (list && !list->IsLinkOnly()) {
        if (!ConfirmTotal(list->TotalAmount())) {
            // The dialog stays open for the user to change the links.
            ui.SetPointer(platform::kPointerDefault);
            return;
        }
        mData->Values()->Item(cell_)->Value(
            Sysmora93::clsGlobalFunc::MaskIt(lblCalcValue->text().toStdString()));
    }
    hide();
    host_->SelectCell(cell_);
    if (!mData->IsBackup()) SaveSetup();
    ui.SetPointer(pointer);
    Close();
}

// The links made stay in the statement whether the setup file could be written or not; the
// user is told, so that a failed save does not pass for a saved one.
void frmCode::SaveSetup() {
    // The setup folder itself may fail to be made, which the save lets pass.
    if (platform::Guarded("frmCode:cmdOk_Click", false, [&] { return mData->WriteFileSetups(""); }))
        return;
    platform::DefaultPointer pointer;
    platform::ShowMessage(
        "The setup could not be saved. The links you chose stay in this statement and are "
        "saved with the setup when the program closes.",
        platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void frmCode::cmdCancel_Click() {
    if (mBusy) return;
    if (!mData) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    platform::ScopedFlag busy(mBusy);
    if (mChanged && mSavedData) {
        if (RestoreStatement(*mData, *mSavedData)) {
            platform::Guarded("frmCode:cmdCancel_Click", [&] { mData->Refresh(); });
        } else {
            platform::DefaultPointer pointer;
            platform::ShowMessage(
                "The statement could not be put back as it was when this window opened. It "
                "keeps the links chosen here.",
                platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        }
    }
    hide();
    platform::Guarded("frmCode:cmdCancel_Click", [&] { host_->SelectCell(cell_); });
    Close();
}

void frmCode::reject() { cmdCancel_Click(); }

void frmCode::Close() {
    ReleaseCell();
    QDialog::done(QDialog::Rejected);
}

void frmCode::cmdHelp_Click() { platform::CurrentUi().ShowHelp(helpContextID_); }

void frmCode::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCode::ReleaseCell() {
    prompts_.StopListening();
    connections_.clear();
    grid_->Clear();
    rowsByRecord_.Clear();
    mLinkList.reset();
    mData.reset();
    mSavedData.reset();
}

void frmCode::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void frmCode::LayOut() {
    const int rowHeight = lstCode->RowHeight();
    const int inner = platform::PixelsToTwips(height());
    const int room = inner - (kTitleShape.place.top + kTitleShape.place.height + kGap) -
                     (kHelpButton.place.height + kGap) - kTotalShape.place.height;
    const int rows = room / rowHeight;
    const int gridHeight = std::max(rows * rowHeight + 20, 0);
    platform::TwipRect gridPlace = kGrid.place;
    gridPlace.height = gridHeight;
    platform::Place(*lstCode, gridPlace);
    const int totalTop = kGrid.place.top + gridHeight - 20;
    MoveTop(*shpTotal, kTotalShape, totalTop);
    const int labelTop =
        std::max(totalTop + (kTotalShape.place.height - kTotalValue.place.height) / 2, 0);
    MoveTop(*lblCalcValue, kTotalValue, labelTop);
    MoveTop(*lblTotal, kTotalLabel, labelTop);
    const int buttonTop = std::max(totalTop + kTotalShape.place.height + kGap, 0);
    MoveTop(*cmdHelp, kHelpButton, buttonTop);
    MoveTop(*cmdSelectAll, kAllButton, buttonTop);
    MoveTop(*cmdSelectNone, kNoneButton, buttonTop);
    MoveTop(*cmdOk, kOkButton, buttonTop);
    MoveTop(*cmdCancel, kCancelButton, buttonTop + kOkButton.place.height + kGap);
    RemoveEmptyCodeRows();
    PadCodeRows();
}

}  // namespace Quorvan
