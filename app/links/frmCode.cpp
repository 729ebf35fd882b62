/*
 * Shows the records one statement cell may link and passes the user's presses to the link editor,
 * which does the editing. Initialize must run before the dialog is used, as it opens the editor
 * and stores the host; ShowFor does that and then blocks in exec until the dialog closes. The
 * total label follows the editor's event. OK and Cancel share a busy flag and one ending: hide,
 * bring the cell into view in the main window, release the editor, leave the modal loop. Resizing
 * places the controls anew and then tells the editor how many rows fit.
 */
#include "app/links/frmCode.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/ButtonPictures.h"
#include "app/ChildWindowHost.h"
#include "app/PaintingHeld.h"
#include "app/WindowParts.h"
#include "app/links/CodeDialogLayout.h"
#include "app/links/CodeGridModel.h"
#include "app/links/CodeGridView.h"
#include "app/links/frmReselect.h"
#include "platform/ErrorBox.h"
#include "platform/ScopedFlag.h"
#include "platform/Ui.h"
#include "platform/qt/QtColour.h"

namespace Quorvan {

namespace {

using namespace codedialog;

constexpr std::uint32_t kOkCancelColour = 0x00E0E0E0;
constexpr double kLabelPoints = 9.75;

QToolButton* MakeGraphicalButton(QWidget& parent, const platform::ControlRow& layout) {
    auto* button = MakeControl<QToolButton>(parent, layout);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}

QPushButton* MakeOkCancelButton(QWidget& parent, const platform::ControlRow& layout) {
    auto* button = MakeControl<QPushButton>(parent, layout);
    platform::SetPaletteColour(*button, QPalette::Button, platform::ToQColor(kOkCancelColour));
    // Qt makes push buttons in a dialog auto-default; with that off, Enter does not press the
    // focused button.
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

// Members are built in the header's order, which puts the grid model and the choice box before the
// editor that is handed both; moving editor_ above them there would dereference pointers not yet
// set. The choice box is a Qt child, deleted by the base class after the editor member has gone.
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
      editor_(*grid_, *mChoiceBox) {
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
    // The value label gets its text here and nowhere else, so the connection is made before the
    // first Open.
    totalShown_ = editor_.events.TotalChanged.Connect(
        [this] { lblCalcValue->setText(QString::fromStdString(editor_.TotalText())); });
}

frmCode::~frmCode() = default;

void frmCode::ShowFor(const std::string& cell, std::shared_ptr<Quorvan93::CData> data,
                      ChildWindowHost& host) {
    Initialize(cell, platform::Currency(), std::move(data), host);
    exec();
}

void frmCode::Initialize(const std::string& cell, platform::Currency /*amount*/,
                         std::shared_ptr<Quorvan93::CData> data, ChildWindowHost& host) {
    // Held as a bare pointer: the host must outlive the open dialog, since OK and Cancel call it.
    host_ = &host;
    helpContextID_ = host.HelpContextID();
    editor_.Open(cell, std::move(data));
    if (const std::string title = editor_.WindowTitle(); !title.empty())
        setWindowTitle(QString::fromStdString(title));
    cmdSelectAll->setVisible(editor_.OffersAllAndNone());
    cmdSelectNone->setVisible(editor_.OffersAllAndNone());
    lblTotal->setText(QString::fromStdString(editor_.TotalCaption()));
    lblTitle->setText(QString::fromStdString(editor_.Heading()));
    editor_.PadRows(VisibleRows());
}

// Integer division leaves out a row cut off at the bottom: 205 high with rows of 20 gives 10.
int frmCode::VisibleRows() const { return lstCode->InnerHeight() / lstCode->RowHeight(); }

void frmCode::lstCode_MouseDown(Qt::MouseButton button, int row) {
    if (!editor_.TakesPress()) return;
    PaintingHeld painting(*this);
    editor_.Press(button, row);
}

void frmCode::cmdOk_Click() {
    if (mBusy || !editor_.IsOpen()) return;
    platform::BusyPointer pointer;
    platform::ScopedFlag busy(mBusy);
    // No to a question: the dialog stays open for the user to change the links.
    if (!editor_.WriteTotal()) return;
    // The modal loop cannot return to ShowFor before this slot ends, so the save still runs after
    // hiding. The cell and the setup both come from the editor, hence the work before Close
    // releases it.
    hide();
    SelectCellInMainWindow("frmCode:cmdOk_Click");
    editor_.SaveSetup();
    Close();
}

// The main window may rewrite the name it is given; the editor's cell stays as it is.
void frmCode::SelectCellInMainWindow(const char* where) {
    std::string cell = editor_.Cell();
    platform::Guarded(where, [&] { host_->SelectCell(cell); });
}

void frmCode::cmdCancel_Click() {
    // Esc and the title bar reach this through reject(), so the test also lets them pass while OK
    // is still writing.
    if (mBusy) return;
    if (!editor_.IsOpen()) {
        // With no cell open there is nothing to put back. Calling reject() here would come
        // straight back to this slot, so the base class's done() is called.
        QDialog::done(QDialog::Rejected);
        return;
    }
    platform::ScopedFlag busy(mBusy);
    editor_.PutBack();
    hide();
    SelectCellInMainWindow("frmCode:cmdCancel_Click");
    Close();
}

void frmCode::reject() { cmdCancel_Click(); }

// OK ends here too, so exec gives Rejected either way; the result code cannot tell the two apart,
// and ShowFor ignores it.
void frmCode::Close() {
    editor_.Release();
    QDialog::done(QDialog::Rejected);
}

void frmCode::cmdHelp_Click() { platform::CurrentUi().ShowHelp(helpContextID_); }

void frmCode::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        return;
    }
    // Esc takes this way: QDialog answers it with reject(), which is Cancel here.
    QDialog::keyPressEvent(event);
}

void frmCode::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void frmCode::LayOut() {
    const CodeDialogPlaces places =
        LayOutCodeDialog(platform::PixelsToTwips(height()), lstCode->RowHeight());
    const std::pair<QWidget*, platform::TwipRect> widgets[] = {
        {lstCode, places.grid},
        {shpTotal, places.totalShape},
        {lblCalcValue, places.totalValue},
        {lblTotal, places.totalLabel},
        {cmdHelp, places.help},
        {cmdSelectAll, places.all},
        {cmdSelectNone, places.none},
        {cmdOk, places.ok},
        {cmdCancel, places.cancel},
    };
    for (const auto& [widget, place] : widgets) platform::Place(*widget, place);
    // The row count comes from the grid's new height, so this has to follow the placing.
    editor_.FitRows(VisibleRows());
}

}  // namespace Quorvan
