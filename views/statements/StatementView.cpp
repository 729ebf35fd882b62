#include "views/statements/StatementView.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

#include "controls/BASBack.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "platform/qt/QtColour.h"
#include "views/sections/DrawnControl.h"
#include "views/sections/LabelFit.h"
#include "views/sections/Placement.h"
#include "views/sections/Section.h"
#include "views/statements/SectionMaker.h"
#include "views/statements/ViewProcedures.h"

namespace Panora93 {

namespace {

std::string_view NameOf(const ViewControl& item) {
    return std::visit([](const auto& control) { return control.name; }, item.control);
}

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
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, platform::ToQColor(static_cast<std::uint32_t>(colour)));
    label.setPalette(palette);
}

}  // namespace

// Tab goes through the controls of a window in the order they were made, so the panels come
// first, then the sections that take the focus in the sheet's tab order, then the rest; raising
// every control in design order afterwards lays later controls over earlier ones, as designed.
StatementView::StatementView(const ViewSheet& sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet) {
    setAutoFillBackground(true);
    SetPlace(*this, sheet_.size);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     platform::ToQColor(static_cast<std::uint32_t>(sheet_.backColor)));
    setPalette(palette);

    for (const ViewControl& item : sheet_.controls)
        if (std::holds_alternative<PagePanel>(item.control)) Build(item);
    for (std::string_view name : sheet_.tabOrder)
        for (const ViewControl& item : sheet_.controls)
            if (NameOf(item) == name) Build(item);
    for (const ViewControl& item : sheet_.controls)
        if (!std::holds_alternative<PagePanel>(item.control) && !TakesTab(sheet_, item))
            Build(item);

    for (const ViewControl& item : sheet_.controls) {
        QWidget* control = Control(NameOf(item));
        if (!control) continue;
        controls_.push_back(control);
        control->raise();
    }
    if (QWidget* letter = Control("lblID")) SetTextColour(*letter, sheet_.letterColour);
    WriteLabelTexts();
    WatchFocus();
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
    QWidget* container = item.container.empty() ? this : Control(item.container);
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
        place = drawn.place;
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

QWidget* StatementView::Control(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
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

void StatementView::NotifyScroll() {
    for (std::string_view name : sheet_.notifyScroll)
        if (auto* section = dynamic_cast<Section*>(Control(name))) section->NotifyScroll();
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
