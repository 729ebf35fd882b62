/*
 * Shows a statement's findings in a grid and takes the user to the field a chosen one concerns.
 * The findings live in rows_, which the statement's events change; PadErrorRows then copies them
 * into the grid. The controls are made by the first call of Grid(), so findings can arrive before
 * there is a grid: the handlers test grid_, and a row selected early waits in rowChosenEarly_. A
 * double click, an arrow or the Display button ends in DisplayError, which hands the field to the
 * host.
 */
#include "app/errorlist/frmErrors.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <algorithm>

#include "app/ButtonPictures.h"
#include "app/ChildWindowHost.h"
#include "app/WindowParts.h"
#include "app/errorlist/RowArrow.h"
#include "data/cells/CErrors.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace {

using platform::AtTop;
using platform::ControlRow;
using platform::MakeControl;
using platform::TwipRect;

// The controls as designed, on the window's inner area; a resize moves the grid's height and
// the buttons' tops only.
constexpr ControlRow kWindow{"frmErrors", {0, 0, 7365, 4200}, "Error List"};
constexpr ControlRow kTitleShape{"shpTitle", {120, 120, 7095, 375}};
constexpr ControlRow kTitleLabel{
    "lblTitle", {240, 165, 6855, 255}, "Errors found in this activity statement."};
constexpr ControlRow kGrid{"gridErrors", {120, 600, 7095, 2535}};
constexpr ControlRow kHelp{"cmdHelp", {120, 3225, 975, 855}, "&Help"};
constexpr ControlRow kDisplay{"cmdDisplay", {5160, 3240, 2055, 375}, "&Display"};
constexpr ControlRow kClose{"cmdClose", {5160, 3720, 2055, 360}, "&Close"};

// In twips, 1440 to the inch: at 96 dots per inch a row of 240 is 16 pixels high.
constexpr int kRowHeight = 240;
constexpr int kArrowWidth = 300;

// The grid's columns: the arrow, the two shown and the two hidden ones that complete a
// finding's identity.
enum Column { kArrowColumn, kCellColumn, kMessageColumn, kTypeColumn, kSectionColumn, kColumns };
struct ColumnDesign {
    const char* heading;
    int width;  // twips; 0 hides the column
};
// The message column follows the grid's width: 7095 - 1500 - 250 = 5345 twips. The order must
// match the Column enum, which indexes this table.
constexpr std::array<ColumnDesign, kColumns> kColumnDesign{{
    {"", kArrowWidth + 10},
    {"BAS Field", 1500},
    {"Error", kGrid.place.width - 1500 - 250},
    {"", 0},
    {"", 0},
}};

// The type becomes decimal text by the same conversion FieldOfFinding uses, so the two can be
// compared.
ErrorRow RowOf(const Quorvan93::CError& error) {
    return {error.cell(), error.ErrorMessage(), std::to_string(static_cast<int>(error.ErrorType())),
            error.Section()};
}

}  // namespace

frmErrors::frmErrors(QWidget* mainWindow)
    : ChildWindow(mainWindow, kWindow, FirstPlace::CentredOnScreen) {
    // Owned by the main window, the list stays in front of it while the user works there
    // after Display; X11 keeps a window in front of its owner only as a dialog.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    // A shortcut of the window, so Escape closes the list whichever of its controls has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &frmErrors::CloseList);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { platform::CurrentUi().ShowHelp(kHelpTopic); });
}

void frmErrors::CreateControls() {
    shpTitle_ = platform::MakeShape(*this, kTitleShape, kButtonFace);
    shpTitle_->setFrameStyle(QFrame::Box | QFrame::Plain);

    lblTitle_ = MakeControl<QLabel>(*this, kTitleLabel);
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Lets the title shape behind the label show through.
    lblTitle_->setAttribute(Qt::WA_TranslucentBackground);
    lblTitle_->setFont(DialogFont(9.75));

    grid_ = MakeControl<QTableWidget>(*this, kGrid);
    grid_->setColumnCount(kColumns);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt's own minimum for a row could otherwise be larger than the height set next and override
    // it.
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(platform::TwipsToPixels(kRowHeight));
    QHeaderView& headings = *grid_->horizontalHeader();
    headings.setFixedHeight(platform::TwipsToPixels(kRowHeight));
    headings.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headings.setSectionResizeMode(QHeaderView::Fixed);
    headings.setHighlightSections(false);
    for (int column = 0; column < kColumns; ++column) {
        const ColumnDesign& design = kColumnDesign[column];
        grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(design.heading));
        grid_->setColumnWidth(column, platform::TwipsToPixels(design.width));
        grid_->setColumnHidden(column, design.width == 0);
    }
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { DisplayError(); });

    cmdHelp_ = NewPictureButton(*this, kHelp, HelpPicture());
    connect(cmdHelp_, &QToolButton::clicked, this,
            [] { platform::CurrentUi().ShowHelp(kHelpTopic); });

    cmdDisplay_ = MakeControl<QPushButton>(*this, kDisplay);
    connect(cmdDisplay_, &QPushButton::clicked, this, [this] { DisplayError(); });

    cmdClose_ = MakeControl<QPushButton>(*this, kClose);
    connect(cmdClose_, &QPushButton::clicked, this, &frmErrors::CloseList);
}

// The order matters: the old rows and connections go first, even when there is no new statement;
// then the handlers are connected, and only then are the findings cleared and logged again, so
// that what those two calls announce reaches the list.
void frmErrors::LogErrors(const std::shared_ptr<Quorvan93::CData>& data) {
    platform::Guarded("frmErrors:LogErrors", [&] {
        SetupErrorGrid();
        addError_ = {};
        removeError_ = {};
        errorsChanged_ = {};
        if (!data) return;
        addError_ = data->events.AddError.Connect(
            [this](std::shared_ptr<Quorvan93::CError>& error) { mData_AddError(*error); });
        removeError_ = data->events.RemoveError.Connect(
            [this](std::shared_ptr<Quorvan93::CError>& error) { mData_RemoveError(*error); });
        // The statement outlives its own events, which alone call this.
        errorsChanged_ = data->events.ErrorsChanged.Connect(
            [this, errors = data->Errors().get()] { TakeFindings(*errors); });
        data->Errors()->Clear();
        data->Errors()->LogError();
        if (rows_.Count() > 0) SelectRow(0);
        PadErrorRows();
    });
}

void frmErrors::SetupErrorGrid() {
    rows_.Clear();
    PadErrorRows();
}

// CreateControls sets grid_ before PadErrorRows runs, and it must: PadErrorRows comes back here
// through Arrow, and with grid_ still null the controls would be created again.
QTableWidget& frmErrors::Grid() {
    if (!grid_) {
        CreateControls();
        PadErrorRows();
        // Done after the padding, because SelectRow passes over a row the grid does not have yet.
        // A negative value means no row was chosen.
        if (rowChosenEarly_ >= 0) SelectRow(rowChosenEarly_);
    }
    return *grid_;
}

// No hold on the window's painting is needed around the event handlers: Qt paints only from its
// event loop, which they do not enter, so the grid shows only the finished list.
void frmErrors::mData_AddError(const Quorvan93::CError& error) {
    if (grid_) grid_->scrollToTop();
    rows_.Add(RowOf(error));
    PadErrorRows();
    // The first row is selected, not the new one, which may have been sorted in anywhere.
    SelectRow(0);
}

void frmErrors::mData_RemoveError(const Quorvan93::CError& error) {
    if (grid_) grid_->scrollToTop();
    // A finding that is not in the list changes nothing. The rows below a removed one move up,
    // while the selection is not set anew.
    rows_.Remove(error.cell(), error.ErrorMessage());
    PadErrorRows();
}

// Replaces the whole list in one go, and fills the grid once rather than after each finding.
void frmErrors::TakeFindings(const Quorvan93::CErrors& errors) {
    if (grid_) grid_->scrollToTop();
    rows_.Clear();
    // The statement's findings count from 1, the grid's rows from 0.
    for (std::int32_t i = 1; i <= errors.Count(); ++i) rows_.Add(RowOf(*errors.Item(i)));
    PadErrorRows();
    if (rows_.Count() > 0) SelectRow(0);
}

// Needs the grid to exist, which PadErrorRows checks before calling. At 96 dots per inch the
// designed grid is 2535 twips = 169 pixels high; less a frame of 1 pixel on each side and a
// heading of 16, 151 are left, and 151 / 16 gives 9 rows. A grid too low for its heading gives 0,
// not a negative count.
int frmErrors::VisibleRows() const {
    // Whole rows below the heading, inside the grid's frame: blank rows fill the grid without
    // making it scroll.
    const int inside =
        grid_->height() - 2 * grid_->frameWidth() - grid_->horizontalHeader()->height();
    return std::max(inside / platform::TwipsToPixels(kRowHeight), 0);
}

// Without a grid nothing is lost: the rows stay in rows_, and Grid() calls this again once the
// controls are made.
void frmErrors::PadErrorRows() {
    if (!grid_) return;
    // With room for 9 rows, 3 findings give 9 rows, 6 of them blank; 12 findings give 12, and the
    // grid scrolls.
    const int rowCount = std::max(rows_.Count(), VisibleRows());
    grid_->setRowCount(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        const bool finding = row < rows_.Count();
        const ErrorRow blank;
        const ErrorRow& shown = finding ? rows_[row] : blank;
        // The arrow column has no text, hence the null, which the loop below never reaches as it
        // starts at kCellColumn.
        const std::array<const std::string*, kColumns> texts{nullptr, &shown.cell, &shown.message,
                                                             &shown.type, &shown.section};
        for (int column = kCellColumn; column < kColumns; ++column) {
            // Cells are made once and then only given new text, so a row that held a finding is
            // blanked by the empty strings.
            QTableWidgetItem* item = grid_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                grid_->setItem(row, column, item);
            }
            item->setText(QString::fromStdString(*texts[column]));
        }
        RowArrow* arrow = Arrow(row);
        if (!arrow) {
            // No parent is needed: the grid takes ownership in setCellWidget and deletes the arrow
            // with its row.
            arrow = new RowArrow(row, nullptr);
            connect(arrow, &RowArrow::Released, this, &frmErrors::ArrowReleased);
            grid_->setCellWidget(row, kArrowColumn, arrow);
        }
        arrow->IsFinding(finding);
    }
}

// Null for a row that has no arrow yet, which is how PadErrorRows knows to make one.
RowArrow* frmErrors::Arrow(int row) {
    return qobject_cast<RowArrow*>(Grid().cellWidget(row, kArrowColumn));
}

// Before the grid exists the row is only remembered, the last call winning; afterwards a row past
// the grid's end is ignored.
void frmErrors::SelectRow(int row) {
    if (!grid_)
        rowChosenEarly_ = row;
    else if (row < grid_->rowCount())
        grid_->setCurrentCell(row, kCellColumn);
}

void frmErrors::ArrowReleased(int row) {
    // Must come first, since DisplayError works on the grid's current row.
    SelectRow(row);
    DisplayError();
}

// An error while the host shows the field ends here, in the error box: an error must not
// leave through Qt's event loop, which cannot carry one.
void frmErrors::DisplayError() {
    platform::Guarded("frmErrors:DisplayError", [&] {
        const int row = Grid().currentRow();
        // The current row can be one of the blank rows that fill the grid, or -1 when there is
        // none.
        if (row < 0 || row >= rows_.Count() || !host_) return;
        const ErrorRow& finding = rows_[row];
        if (platform::Trim(finding.type).empty()) return;
        // The field is a string apart from the row, so the host may rewrite it without changing
        // what the list shows.
        if (auto field = FieldOfFinding(finding.type, finding.cell)) host_->SelectCell(*field);
    });
}

void frmErrors::LayOut() {
    // Called for its effect: the controls placed below must exist.
    Grid();
    const int innerHeight = platform::PixelsToTwips(height());
    const TwipRect& title = kTitleShape.place;
    const TwipRect& help = kHelp.place;
    // Whole rows only. For the designed height of 4200: 4200 - 620 - 1105 = 2475, and 2475 / 240
    // gives 10 rows, so the grid becomes 2420 high, the buttons start at 600 + 2420 + 125 = 3145
    // and Close stands at 3145 + 975 - 360 - 125 = 3635.
    const int rows =
        (innerHeight - (title.height + title.top + 125) - (help.height + 250)) / kRowHeight;
    TwipRect grid = kGrid.place;
    grid.height = std::max(rows * kRowHeight + 20, 0);
    const int buttonsTop = grid.top + grid.height + 125;
    platform::Place(*grid_, grid);
    platform::Place(*cmdHelp_, AtTop(help, buttonsTop));
    platform::Place(*cmdDisplay_, AtTop(kDisplay.place, buttonsTop));
    // The Help button's width, not its height, enters here, as designed.
    platform::Place(*cmdClose_,
                    AtTop(kClose.place, buttonsTop + help.width - kClose.place.height - 125));
    // A new height changes how many blank rows fit, so this has to follow the placing of the grid.
    PadErrorRows();
}

// The window is hidden and its event connections are left alone, so the list goes on following the
// statement while out of sight.
void frmErrors::CloseList() {
    hide();
    if (host_) host_->SetFocus();
}

}  // namespace Quorvan
