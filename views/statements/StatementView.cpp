#include "views/statements/StatementView.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

#include "controls/BASBack.h"
#include "controls/BASField93.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "platform/qt/FocusChain.h"
#include "platform/qt/QtColour.h"
#include "views/sections/DrawnControl.h"
#include "views/sections/LabelFit.h"
#include "views/sections/Placement.h"
#include "views/sections/Section.h"
#include "views/statements/SectionMaker.h"
#include "views/statements/ViewProcedures.h"

namespace Panora93 {

namespace {

const PlacedSection* SectionOf(const ViewControl& item) {
    return std::get_if<PlacedSection>(&item.control);
}

bool TakesTab(const ViewSheet& sheet, const ViewControl& item) {
    return std::ranges::find(sheet.tabOrder, NameOf(item)) != sheet.tabOrder.end();
}

// A label's text as stored: lines broken with CR LF, "&&" for one ampersand.
void SetLabelText(QWidget* control, std::string_view text) {
    auto* label = qobject_cast<QLabel*>(control);
    if (!label) return;
    label->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                       .replace("\r\n", "\n")
                       .replace("&&", "&"));
    FitLabelToBox(*label);
}

void SetTextColour(QWidget& label, std::int32_t colour) {
    platform::SetPaletteColour(label, QPalette::WindowText,
                               platform::ToQColor(static_cast<std::uint32_t>(colour)));
}

}  // namespace

// Tab goes through the controls of a window in the order they were made, so the panels come
// first, then the sections that take the focus in the sheet's tab order, then the rest; raising
// every control in design order afterwards lays later controls over earlier ones, as designed.
StatementView::StatementView(const ViewSheet& sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet) {
    setAutoFillBackground(true);
    SetPlace(*this, sheet_.size);
    platform::SetPaletteColour(*this, QPalette::Window,
                               platform::ToQColor(static_cast<std::uint32_t>(sheet_.backColor)));

    pageBuilt_.assign(sheet_.pages.size(), false);
    for (const ViewControl& item : sheet_.controls)
        if (std::holds_alternative<PagePanel>(item.control)) Build(item);
    for (std::string_view name : sheet_.tabOrder)
        for (const ViewControl& item : sheet_.controls)
            if (NameOf(item) == name && DeferredPageOf(item) == -1) Build(item);
    for (const ViewControl& item : sheet_.controls)
        if (!std::holds_alternative<PagePanel>(item.control) && !TakesTab(sheet_, item) &&
            DeferredPageOf(item) == -1)
            Build(item);

    OrderControls();
    if (QWidget* letter = Control("lblID")) SetTextColour(*letter, sheet_.letterColour);
    WriteLabelTexts();
    WatchFocus();
}

void StatementView::OrderControls() {
    controls_.clear();
    for (const ViewControl& item : sheet_.controls) {
        QWidget* control = Built(NameOf(item));
        if (!control) continue;
        controls_.push_back(control);
        control->raise();
    }
}

int StatementView::DeferredPageOf(const ViewControl& item) const {
    if (!SectionOf(item)) return -1;
    for (size_t i = 0; i < sheet_.pages.size(); ++i) {
        const std::string_view page = sheet_.pages[i].container;
        if (!page.empty() && (item.container == page || NameOf(item) == page))
            return static_cast<int>(i);
    }
    return -1;
}

// Made as the view makes its own at its start: in the tab order, then the rest; Tab passes over
// the sections of hidden pages, so a page's place in the order among the others does not show.
void StatementView::BuildPage(int internal) {
    if (pageBuilt_[static_cast<size_t>(internal)]) return;
    pageBuilt_[static_cast<size_t>(internal)] = true;
    std::vector<QWidget*> made;
    auto build = [&](const ViewControl& item) {
        Build(item);
        if (QWidget* control = Built(NameOf(item))) made.push_back(control);
    };
    for (std::string_view name : sheet_.tabOrder)
        for (const ViewControl& item : sheet_.controls)
            if (NameOf(item) == name && DeferredPageOf(item) == internal) build(item);
    for (const ViewControl& item : sheet_.controls)
        if (!TakesTab(sheet_, item) && DeferredPageOf(item) == internal) build(item);
    OrderControls();

    const PageDesign& page = sheet_.pages[static_cast<size_t>(internal)];
    if (QWidget* container = Built(page.container);
        container && std::ranges::find(made, container) != made.end())
        container->setVisible(pageChosen_ && ShownPageAt(mPageIndex) == &page);
    for (QWidget* control : made) {
        control->installEventFilter(this);
        for (QWidget* child : control->findChildren<QWidget*>()) child->installEventFilter(this);
    }
    JoinFocusChain(made);
    if (mViewer) AttachViewerToControls(made, mViewer);
    if (!mData) return;
    AttachDataToControls(made, mData);
    // The statement announced its cells when it was attached, before these fields were made.
    for (QWidget* control : made)
        for (auto* field : control->findChildren<Widgora93::BASField93*>()) field->ShowCell();
}

// A widget made joins the end of its window's focus chain, past whatever the window made after
// the view: the page's sections are moved behind the view's other controls, in the order they
// were made, so that Tab reaches them from the view's neighbours as it reaches those made with
// the view.
void StatementView::JoinFocusChain(const std::vector<QWidget*>& made) {
    std::vector<QWidget*> joining;
    for (QWidget* control : made) {
        const std::vector<QWidget*> run = platform::FocusRun(*control);
        joining.insert(joining.end(), run.begin(), run.end());
    }
    QWidget* anchor = nullptr;
    for (QWidget* w = window()->nextInFocusChain(); w != window(); w = w->nextInFocusChain())
        if (isAncestorOf(w) && std::ranges::find(joining, w) == joining.end()) anchor = w;
    platform::ChainFocusBehind(anchor ? *anchor : *this, joining);
}

// Building a page changes nothing the view answers, only when its controls are made.
void StatementView::EnsurePage(int internal) const {
    if (internal < 0 || internal >= static_cast<int>(pageBuilt_.size())) return;
    if (!pageBuilt_[static_cast<size_t>(internal)])
        const_cast<StatementView*>(this)->BuildPage(internal);
}

const std::vector<QWidget*>& StatementView::Controls() const {
    for (size_t i = 0; i < pageBuilt_.size(); ++i) EnsurePage(static_cast<int>(i));
    return controls_;
}

void StatementView::WriteLabelTexts() {
    for (const LabelText& item : sheet_.labelTexts) SetLabelText(Control(item.label), item.text);
    if (!sheet_.documentIdLabel.empty()) SetLabelText(Control(sheet_.documentIdLabel), "");
}

StatementView::~StatementView() {
    disconnect(focusWatch_);
    for (QWidget* control : findChildren<QWidget*>()) control->removeEventFilter(this);
}

void StatementView::Build(const ViewControl& item) {
    QWidget* container = item.container.empty() ? this : Built(item.container);
    if (!container) return;
    QWidget* control = nullptr;
    platform::TwipRect place;
    if (const auto* panel = std::get_if<PagePanel>(&item.control)) {
        auto* back = new Widgora93::BASBack(container);
        back->BackColor(static_cast<std::uint32_t>(panel->backColor));
        // Pages start hidden and ViewPage shows one: showing the view would otherwise show
        // and lay out every page's controls, which costs the program's start a good part.
        back->hide();
        control = back;
        place = panel->place;
    } else if (const auto* placed = SectionOf(item)) {
        control = BuildSection(*placed, *container);
    } else {
        const auto& drawn = std::get<ControlDesign>(item.control);
        control = CreateDrawnControl(drawn, container);
        place = drawn.row.place;
    }
    if (!control) return;
    control->setObjectName(QString::fromUtf8(NameOf(item).data(), NameOf(item).size()));
    if (!SectionOf(item)) SetPlace(*control, place);
    byName_[NameOf(item)] = control;
}

// Placed first, then laid out for the form type stored for it: a section that sizes itself for
// its form type keeps the size it takes.
QWidget* StatementView::BuildSection(const PlacedSection& placed, QWidget& container) {
    Section* section = MakeSection(placed.section, &container);
    SetPlace(*section, placed.place);
    if (placed.section != SectionClass::CalcSheet93) section->Style(placed.style);
    // A section in the page's own colour lets the page show through where it draws nothing,
    // so a title band designed under a neighbour's empty margin is seen.
    const QColor pageColour = container.palette().color(QPalette::Window);
    if (&container != this && section->palette().color(QPalette::Window) == pageColour)
        section->setAutoFillBackground(false);
    if (placed.styleEx != 0) SetStyleEx(*section, placed.styleEx);
    if (placed.focusEvent)
        OnFocusEvent(*section, *this, [this, section](QWidget* control) {
            AlignControlInViewer(mViewer, *section, *control);
        });
    return section;
}

QWidget* StatementView::Built(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

QWidget* StatementView::Control(std::string_view name) const {
    if (QWidget* control = Built(name)) return control;
    for (const ViewControl& item : sheet_.controls)
        if (NameOf(item) == name) EnsurePage(DeferredPageOf(item));
    return Built(name);
}

// A view with a document ID label shows the number after its sections have the statement, and
// again after every assignment of it, which the statement reports as the cell "DIN".
void StatementView::AttachData(const std::shared_ptr<Quorvan93::CData>& aData) {
    updatedWatch_.Disconnect();
    mData = aData;
    AttachDataToControls(controls_, aData);
    if (sheet_.documentIdLabel.empty() || !mData) return;
    ShowDocumentId();
    updatedWatch_ = mData->events.Updated.Connect([this](std::string& cell) {
        if (cell == "DIN") ShowDocumentId();
    });
}

void StatementView::ShowDocumentId() {
    SetLabelText(Control(sheet_.documentIdLabel), mData->Header_Document()->DocumentID());
}

// The label keeps the last number shown.
void StatementView::DetachData() {
    updatedWatch_.Disconnect();
    mData.reset();
    DetachDataFromControls(controls_);
}

void StatementView::AttachViewer(IViewer* aViewer) {
    mViewer = aViewer;
    AttachViewerToControls(controls_, aViewer);
}

void StatementView::DetachViewer() {
    mViewer = nullptr;
    DetachViewerFromControls(controls_);
}

// A section not yet built has no list open.
void StatementView::NotifyScroll() {
    for (std::string_view name : sheet_.notifyScroll)
        if (auto* section = dynamic_cast<Section*>(Built(name))) section->NotifyScroll();
}

std::int32_t StatementView::Color(FORM_COLORS aColor) const {
    const auto role = static_cast<size_t>(aColor);
    return role < sheet_.colours.size() ? sheet_.colours[role] : 0;
}

std::shared_ptr<Canvora93::clsCanvas> StatementView::PrintBASForm(bool bolPreview) {
    return RunFormPrintout(*this, bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> StatementView::PrintAuditReport(bool bolDetailed,
                                                                      bool bolPreview) {
    return RunAuditReport(*this, bolDetailed, bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> StatementView::PrintExceptionReport(bool bolPreview) {
    return RunExceptionReport(*this, bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> StatementView::PrintRecordTransaction(bool bolContraAcct,
                                                                            bool bolPreview) {
    return RunRecordTransaction(*this, bolContraAcct, bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> StatementView::PrintSetupDetails(bool bolPreview) {
    return RunSetupDetails(*this, bolPreview);
}

}  // namespace Panora93
