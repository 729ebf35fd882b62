#pragma once
// A statement view as its host (the main window and the print preview) sees it. Pages are
// numbered from 0 in the order of the host's tabs; a view that leaves out its GST worksheet
// numbers the remaining sheets from 0.

#include <cstdint>
#include <memory>
#include <string>

#include "views/contracts/FORM_COLORS.h"
#include "views/contracts/PageSize.h"

class QWidget;

namespace Quorvan93 {
class CData;
}
namespace Canvora93 {
class clsCanvas;
}

namespace Panora93 {

class IViewer;

class IView {
public:
    virtual ~IView() = default;

    // Hand the statement and the host on to every section, skipping any that fails.
    virtual void AttachData(const std::shared_ptr<Quorvan93::CData>& aData) = 0;
    virtual void DetachData() = 0;
    virtual void AttachViewer(IViewer* aViewer) = 0;
    virtual void DetachViewer() = 0;

    // The view's own control.
    virtual QWidget* Object() = 0;

    // Focuses the cell's control when a section of the current page shows it. The cell stays
    // const, as the host and its test doubles implement it: a section that shows the cell under
    // another name ("7Z" as "7D") rewrites the view's own copy at every lookup, so the host's
    // next call lands on the same row without its text being rewritten.
    virtual void SelectCell(const std::string& cell) = 0;
    // The figure being typed into a field of the view is finished (a question its storing asks
    // is asked now), before a command of the host acts on the statement. Answers whether the
    // command may go on: false when the answer leaves the user in the field.
    virtual bool FinishTyping() = 0;
    // The sheet scrolled: sections with drop-down lists close them.
    virtual void NotifyScroll() = 0;
    // The display's palette state changed.
    virtual void NotifyColorChange(bool bol256) = 0;
    // The current page when it shows the cell, else the first page that does, else 0.
    virtual std::int16_t PageOfCell(const std::string& cell) const = 0;

    virtual std::string Caption() const = 0;
    // 0 x 0 for a page the view does not have.
    virtual Panora93::PageSize PageSize(std::int16_t Index) const = 0;
    virtual std::int16_t PageCount() const = 0;
    virtual std::string PageName(std::int16_t Index) const = 0;
    // Shows that page alone, remembers it as current and focuses its first control.
    virtual void ViewPage(std::int16_t Index) = 0;
    // The colour of that role in the form type's scheme; 0 for a role outside the enumeration.
    virtual std::int32_t Color(FORM_COLORS aColor) const = 0;

    // Each draws on a new canvas (preview pages, or the current printer) and answers it when
    // something was drawn, none otherwise. The caller owns the canvas.
    virtual std::shared_ptr<Canvora93::clsCanvas> PrintBASForm(bool bolPreview) = 0;
    virtual std::shared_ptr<Canvora93::clsCanvas> PrintAuditReport(bool bolDetailed,
                                                                   bool bolPreview) = 0;
    virtual std::shared_ptr<Canvora93::clsCanvas> PrintExceptionReport(bool bolPreview) = 0;
    virtual std::shared_ptr<Canvora93::clsCanvas> PrintRecordTransaction(bool bolContraAcct,
                                                                         bool bolPreview) = 0;
    virtual std::shared_ptr<Canvora93::clsCanvas> PrintSetupDetails(bool bolPreview) = 0;
};

}  // namespace Panora93
