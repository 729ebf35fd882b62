#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QMenuBar>
#include <QScrollBar>
#include <QSessionManager>
#include <QShortcut>
#include <QToolButton>
#include <vector>

#include "app/ButtonPictures.h"
#include "app/MainLayout.h"
#include "app/PaintingHeld.h"
#include "app/WindowParts.h"
#include "controls/BASBack.h"
#include "controls/BASTab.h"
#include "controls/WheelScroll.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/FormTypes.h"
#include "platform/Regional.h"
#include "platform/Ui.h"
#include "platform/qt/FocusChain.h"
#include "views/contracts/CViews.h"

namespace Quorvan {

namespace {

using platform::Place;

constexpr const char* kCaption = "Brenmoor Quorvan";
constexpr std::uint32_t kFormBackColour = 0x80000001;
constexpr std::uint32_t kSheetColour = 0x00C0C0C0;
constexpr std::uint32_t kTabActive = 0x00B8D8FF;
constexpr std::uint32_t kTabInactive = 0x00C0C0C0;
constexpr std::uint32_t kTabBorder = 0x00808080;
constexpr std::uint32_t kTabActiveFont = 0x009300D6;
constexpr std::array<const char*, MainDesign::kTabCount> kTabDesignCaptions = {
    "<sheet1>", "<sheet2>", "<sheet3>"};

constexpr int TabCount() { return static_cast<int>(MainDesign::kTabCount); }

// The picture buttons in their tab order around the view.
struct ButtonDesign {
    platform::ControlRow row;
    // The picture from the program-wide holder; none for the plain Exit button.
    const QPixmap& (*picture)() = nullptr;
};
constexpr ButtonDesign kButtons[] = {
    {{"cmdHelpOverview", MainDesign::kHelp, "Help"}, &HelpPicture},
    {{"cmdCheck", MainDesign::kCheck, "Chec&k"}, &CheckPicture},
    {{"cmdPrint", MainDesign::kPrint, "&Print"}, &PreviewPicture},
    {{"cmdJournal", MainDesign::kJournal, "&Transaction"}, &TransPicture},
    {{"cmdExit", MainDesign::kExit, "E&xit"}, nullptr},
};

constexpr double kTabPoints = 9.75;
constexpr double kButtonPoints = 8.25;

}  // namespace

frmMain::frmMain(MainWindowParts& parts, QWidget* parent) : QMainWindow(parent), parts_(parts) {
    setObjectName("frmMain");
    BuildControls();
    BuildMenus();
    Form_Load();
}

frmMain::~frmMain() { CreateView(false); }

void frmMain::BuildControls() {
    setWindowTitle(kCaption);
    Inner = new QWidget(this);
    FillWith(*Inner, kFormBackColour);
    setCentralWidget(Inner);
    Inner->installEventFilter(this);
    setGeometry(
        QRect(platform::TwipsToPixels(MainDesign::kFormLeft, MainDesign::kFormTop),
              platform::TwipsToPixels(QSize(MainDesign::kFormWidth, MainDesign::kFormHeight))));

    TabHide = new QWidget(Inner);
    TabHide->setObjectName("TabHide");
    FillWith(*TabHide, kFormBackColour);
    Place(*TabHide, MainDesign::kTabHide);
    for (int i = 0; i < TabCount(); ++i) {
        auto* tab = new Widgora93::BASTab(Inner);
        tab->setObjectName(QString("TabSheet(%1)").arg(i));
        Place(*tab, MainDesign::kTabs[i]);
        tab->Inclination(150);
        tab->ActiveColor(kTabActive);
        tab->InactiveColor(kTabInactive);
        tab->BorderColor(kTabBorder);
        tab->ActiveFontColor(kTabActiveFont);
        tab->BackColor(kFormBackColour);
        tab->Font(DialogFont(kTabPoints, i == 2));
        tab->IsActive(i == 2);
        tab->Caption(kTabDesignCaptions[i]);
        tab->hide();
        connect(tab, &Widgora93::BASTab::Click, this, [this, i] {
            // The tab made itself active as it was clicked. Until its page shows, the page
            // shown keeps the active tab: while the command's start asks, and where it stops.
            MarkTabOfPage(mCurrentPage);
            if (CommandMayStart()) TabSheet_Click(i);
        });
        TabSheet[i] = tab;
    }

    fraContainer = new QWidget(Inner);
    fraContainer->setObjectName("fraContainer");
    Place(*fraContainer, MainDesign::kContainer);
    fraEdge = new Widgora93::BASBack(fraContainer);
    fraEdge->setObjectName("fraEdge");
    fraEdge->HasBorder(true);
    Place(*fraEdge, MainDesign::kEdge);
    fraSheet = new Widgora93::BASBack(fraEdge);
    fraSheet->setObjectName("fraSheet");
    fraSheet->BackColor(kSheetColour);
    Place(*fraSheet, MainDesign::kSheet);
    VScroll = new QScrollBar(Qt::Vertical, fraContainer);
    VScroll->setObjectName("VScroll");
    Place(*VScroll, MainDesign::kVScroll);
    HScroll = new QScrollBar(Qt::Horizontal, fraContainer);
    HScroll->setObjectName("HScroll");
    Place(*HScroll, MainDesign::kHScroll);
    for (QScrollBar* bar : {VScroll, HScroll}) {
        bar->setRange(0, 0);
        // A click gives a bar the focus (and the window help topic 0); Tab keeps going from
        // the statement to the buttons, and the paging keys scroll without a bar.
        bar->setFocusPolicy(Qt::ClickFocus);
        bar->installEventFilter(this);
    }
    new Widgora93::WheelScroll(*fraContainer, *VScroll, *HScroll);
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { ScrollSheetY(); });
    connect(HScroll, &QScrollBar::valueChanged, this, [this] { ScrollSheetX(); });

    for (const ButtonDesign& design : kButtons) {
        auto* button = platform::MakeControl<QToolButton>(*Inner, design.row);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFont(DialogFont(kButtonPoints));
    }
    connect(Button("cmdExit"), &QToolButton::clicked, this, [this] { ExitCommand(); });

    // The window sees the paging keys before its controls.
    auto* pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(pageUp, &QShortcut::activated, this, [this] { PageKey(-1); });
    auto* pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(pageDown, &QShortcut::activated, this, [this] { PageKey(1); });
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { QueryUnload(UnloadMode::AppWindows); });
}

void frmMain::MoveJournalBesidePrint() {
    QToolButton& journal = *Button("cmdJournal");
    TwipRect place = platform::PlaceOf(journal);
    place.left = MainDesign::kJournal.left;
    Place(journal, place);
}

void frmMain::Form_Load() {
    parts_.LoadChildWindows(*this);
    MoveJournalBesidePrint();
    CheckDisplay();
    mPlacing = false;
    fraSheet->setVisible(true);
    parts_.RetrieveSettings();
    SetData(nullptr);
    for (const ButtonDesign& design : kButtons)
        if (design.picture) ShowPicture(*Button(design.row.name), design.picture());
}

QToolButton* frmMain::Button(std::string_view name) const {
    return Inner->findChild<QToolButton*>(platform::ToQString(name), Qt::FindDirectChildrenOnly);
}

QWidget* frmMain::Sheet() const { return fraSheet; }

// A statement whose form type has no view stays attached (its setup is still saved at exit), but
// the window shows it as none: no tabs and no backup question.
void frmMain::SetData(std::shared_ptr<Quorvan93::CData> data) {
    mData = std::move(data);
    mNoData = mData == nullptr;
    ApplyCommandStates();
    if (mNoData) {
        CreateView(false);
        mDataShown = false;
        setWindowTitle(kCaption);
        // The error list lets go of the findings of a statement that is gone.
        parts_.LogErrors(nullptr);
        // The tabs of a statement that is gone would lead nowhere.
        for (Widgora93::BASTab* tab : TabSheet) {
            tab->InactiveColor(kTabInactive);
            tab->hide();
        }
    } else {
        CreateView(true);
        AttachView();
        mDataShown = mView != nullptr;
    }
    ShowPage(0);
    if (!mNoData) {
        platform::DefaultPointer arrow;
        parts_.ShowWelcome();
    }
    platform::CurrentUi().SetPointer(platform::kPointerDefault);
}

void frmMain::CreateView(bool create) {
    if (!create) {
        mView = nullptr;
        mViewControl = nullptr;
        if (fraSheet) delete fraSheet->findChild<QWidget*>("aView", Qt::FindDirectChildrenOnly);
        return;
    }
    CreateView(false);
    const std::string progId = Panora93::CViews::DataToProgID(*mData);
    mView = parts_.CreateView(progId, fraSheet);
    if (mView) {
        mViewControl = mView->Object();
        mViewControl->setObjectName("aView");
        mViewControl->move(0, 0);
        mView->AttachViewer(this);
    }
    LayoutWindow();
}

// Tab goes Help, the view, Check, Print, Transaction, Exit. The view is made after the buttons,
// so it and every control inside it come last in the chain: the buttons are moved around it.
void frmMain::ChainViewBetweenButtons() {
    const std::vector<QWidget*> view = platform::FocusRun(*mViewControl);
    platform::ChainFocusBehind(*mViewControl->previousInFocusChain(), {Button("cmdHelpOverview")});
    platform::ChainFocusBehind(*view.back(), {Button("cmdCheck"), Button("cmdPrint"),
                                              Button("cmdJournal"), Button("cmdExit")});
}

void frmMain::AttachView() {
    if (!mView) return;
    mView->AttachData(mData);
    mData->Refresh();
    ChainViewBetweenButtons();
    setWindowTitle(QString::fromStdString(mView->Caption()));
    parts_.LogErrors(mData);
    MoveJournalBesidePrint();
    ApplyTabColors();
    SetScrollRanges();
    if (!isVisible()) show();
    mViewControl->setVisible(true);
    const int pages = mView->PageCount();
    for (int i = 0; i < TabCount(); ++i) {
        if (i < pages) TabSheet[i]->Caption(mView->PageName(static_cast<std::int16_t>(i)));
        TabSheet[i]->setVisible(i < pages);
    }
    // The Transaction command's voucher records the statement's payment: a form that pays
    // nothing has none.
    const bool journal = !Quorvan93::PaysNothing(mData->Style());
    Button("cmdJournal")->setEnabled(journal);
    MenuItem("mnuJournal")->setEnabled(journal);
    TabSheet_Click(0);
}

void frmMain::ApplyTabColors() {
    for (Widgora93::BASTab* tab : TabSheet) {
        tab->ActiveColor(static_cast<std::uint32_t>(mView->Color(Panora93::enFormBackground)));
        tab->ActiveFontColor(static_cast<std::uint32_t>(mView->Color(Panora93::enCaption)));
        tab->InactiveColor(kTabInactive);
        tab->InactiveFontColor(0);
    }
}

void frmMain::ShowPage(std::int16_t index) {
    if (!mView) return;
    mCurrentPage = index;
    MarkTabOfPage(index);
    VScroll->setValue(0);
    HScroll->setValue(0);
    mView->ViewPage(index);
    SetScrollRanges();
    if (index >= 0 && index < TabCount()) TabSheet[index]->raise();
}

// One tab is active, the page's; none for a page without a tab.
void frmMain::MarkTabOfPage(std::int16_t index) {
    for (int i = 0; i < TabCount(); ++i) TabSheet[i]->IsActive(i == index);
}

void frmMain::TabSheet_Click(int index) {
    // A tab left over from a statement that is gone does nothing.
    if (!mView) return;
    ShowPage(static_cast<std::int16_t>(index));
    LayoutWindow();
    mViewControl->setFocus(Qt::OtherFocusReason);
}

void frmMain::SelectCell(const std::string& cell) {
    if (!mView) return;
    // The error list or a dialog is the active window when this is asked: the window comes
    // forward first, so that the field takes the caret and its section scrolls it into sight.
    BringForward(*this);
    PaintingHeld painting(*this);
    ShowPage(mView->PageOfCell(cell));
    LayoutWindow();
    mView->SelectCell(cell);
}

std::string frmMain::SelectFile() { return parts_.SelectFile(); }

bool frmMain::CommandMayStart() { return !mView || mView->FinishTyping(); }

void frmMain::TriggerSetup(std::string cell) {
    if (!mData || !CommandMayStart()) return;
    const auto value = mData->Values()->Item(cell);
    const auto amount = value ? value->Amount() : std::nullopt;
    parts_.OpenLinkDialog(cell, amount.value_or(platform::Currency()), mData);
}

void frmMain::TriggerHelp() { SendHelpKey(); }

void frmMain::SendHelpKey() { platform::CurrentUi().ShowHelp(helpContextID_); }

}  // namespace Quorvan
