#pragma once
// The statement view of one form type, built from its view sheet: the page panels, the sections
// on them with the form type stored for each, the letter and the white strip. It shows one page
// at a time, answers the host's questions about pages, colours and cells through the shared view
// procedures, routes the focus entering it to its page's first or last section, scrolls the host
// to focused controls and starts the five printouts.
//
// Member files: StatementView.cpp (building, statement and host, printouts), StatementViewPages.cpp
// (page numbering, names, sizes, showing, cell search), StatementViewFocus.cpp (focus).

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "views/contracts/IFocusable.h"
#include "views/contracts/IView.h"
#include "views/contracts/IView_.h"
#include "views/statements/ViewSheet.h"

namespace Panora93 {

class Section;

class StatementView : public QWidget, public IView, public IView_, public IFocusable {
    Q_OBJECT

public:
    StatementView(const ViewSheet& sheet, QWidget* parent);
    ~StatementView() override;

    // IView
    void AttachData(const std::shared_ptr<Quorvan93::CData>& aData) override;
    void DetachData() override;
    void AttachViewer(IViewer* aViewer) override;
    void DetachViewer() override;
    QWidget* Object() override { return this; }
    void SelectCell(const std::string& cell) override;
    bool FinishTyping() override;
    void NotifyScroll() override;
    void NotifyColorChange(bool) override {}
    std::int16_t PageOfCell(const std::string& cell) const override;
    std::string Caption() const override { return std::string(sheet_.caption); }
    Panora93::PageSize PageSize(std::int16_t Index) const override;
    std::int16_t PageCount() const override;
    std::string PageName(std::int16_t Index) const override;
    void ViewPage(std::int16_t Index) override;
    std::int32_t Color(FORM_COLORS aColor) const override;
    std::shared_ptr<Canvora93::clsCanvas> PrintBASForm(bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintAuditReport(bool bolDetailed,
                                                           bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintExceptionReport(bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintRecordTransaction(bool bolContraAcct,
                                                                 bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintSetupDetails(bool bolPreview) override;

    // IView_
    ISelectable* Selectable(std::int16_t iPage, std::string& cell) const override;
    std::int16_t ActivePage() const override;
    std::shared_ptr<Quorvan93::CData> Data() const override { return mData; }
    Quorvan93::enumStyle30 Style() const override { return sheet_.style; }

    // IFocusable: the first or last section of the page shown.
    void FirstControl() override;
    void LastControl() override;

    const ViewSheet& Sheet() const { return sheet_; }
    // The design of the page of that view page index; none for a page the view does not have.
    const PageDesign* PageDesignOf(std::int16_t Index) const { return PageAt(Internal(Index)); }
    // A control of the view by its name in the sheet ("mGopt1", "mPage(1)", "lblID"); none when
    // the view has no such control. A section of a page not yet built is built with its page.
    QWidget* Control(std::string_view name) const;
    // Every control of the view in design order, every page built.
    const std::vector<QWidget*>& Controls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Given the focus itself (the host does after turning the page), the view hands it on to the
    // page's first control, as the desktop gives a composite control the focus.
    void focusInEvent(QFocusEvent* event) override;

private:
    void Build(const ViewControl& item);
    // The sections of a page that is not the view itself are built when the page is first
    // shown or asked about, each page's in the sheet's tab order: a statement shows one page of
    // its form, and building the others cost the program's start a good part. A page built late
    // takes the host and the statement the view holds.
    int DeferredPageOf(const ViewControl& item) const;
    void BuildPage(int internal);
    void EnsurePage(int internal) const;
    void JoinFocusChain(const std::vector<QWidget*>& made);
    // A control already built, without building its page.
    QWidget* Built(std::string_view name) const;
    // The built controls in design order, later ones over earlier ones.
    void OrderControls();
    QWidget* BuildSection(const PlacedSection& placed, QWidget& container);
    void WriteLabelTexts();
    // The document ID as the statement holds it, on its label.
    void ShowDocumentId();
    void WatchFocus();
    void FocusSection(std::string_view name);
    // The internal index of a view page index: skips the page the statement drops.
    int Internal(std::int16_t index) const;
    int PageShift() const;
    const PageDesign* PageAt(int internal) const;
    // The page shown, sized and focused for an internal index.
    const PageDesign* ShownPageAt(int internal) const;

    const ViewSheet& sheet_;
    std::shared_ptr<Quorvan93::CData> mData;
    IViewer* mViewer = nullptr;
    std::int16_t mPageIndex = 0;
    // Whether ViewPage chose a page yet: until then a page built is shown only when it is the
    // view itself.
    bool pageChosen_ = false;
    std::vector<bool> pageBuilt_;
    std::vector<QWidget*> controls_;
    std::map<std::string_view, QWidget*> byName_;
    // Whether the focus was last inside the view, to tell an entry from outside; and why the
    // focus is being routed into a section just now.
    bool focusInside_ = false;
    Qt::FocusReason entering_ = Qt::OtherFocusReason;
    QMetaObject::Connection focusWatch_;
    // The statement's notices of changed cells, heard while it is attached.
    platform::Connection updatedWatch_;
};

}  // namespace Panora93
