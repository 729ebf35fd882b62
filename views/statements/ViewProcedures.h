#pragma once
// The procedures through which every statement view answers its host: finding and selecting a
// cell's page, handing the statement and the host on to the sections, the five printouts and
// scrolling the host to a focused control. They never know the form type: whatever differs per
// view they ask through IView_.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvan93 {
class CData;
}
namespace Canvora93 {
class clsCanvas;
}

namespace Panora93 {

class IView_;
class IViewer;

// The active page when a section of it shows the cell, else the first page that does, else 0.
// A section may rewrite the cell ("7Z" becomes "7D"); the caller's text then holds the new name.
std::int16_t FindPageOfCell(const IView_& view, std::string& cell);
// Selects the cell in the section of the active page that shows it; nothing when none does.
void SelectCellOnActivePage(const IView_& view, std::string& cell);

// Broadcasts to every control of the view, in design order, that takes a statement and a host;
// a control that fails is passed over and the others still get theirs.
void AttachDataToControls(const std::vector<QWidget*>& controls,
                          const std::shared_ptr<Quorvan93::CData>& data);
void DetachDataFromControls(const std::vector<QWidget*>& controls);
void AttachViewerToControls(const std::vector<QWidget*>& controls, IViewer* viewer);
void DetachViewerFromControls(const std::vector<QWidget*>& controls);

// Each draws the view's statement for its form type on a new canvas and answers the canvas,
// or none when the report could not draw (ViewPrintouts.cpp). Without a statement they fail
// with the object-not-set error.
std::shared_ptr<Canvora93::clsCanvas> RunFormPrintout(const IView_& view, bool bolPreview);
std::shared_ptr<Canvora93::clsCanvas> RunExceptionReport(const IView_& view, bool bolPreview);
std::shared_ptr<Canvora93::clsCanvas> RunSetupDetails(const IView_& view, bool bolPreview);
std::shared_ptr<Canvora93::clsCanvas> RunAuditReport(const IView_& view, bool bolDetailed,
                                                     bool bolPreview);
std::shared_ptr<Canvora93::clsCanvas> RunRecordTransaction(const IView_& view, bool bolContraAcct,
                                                           bool bolPreview);

// Asks the host to scroll the focused control into sight: its place inside the section plus the
// section's place on its page, in twips. Without a host nothing happens.
void AlignControlInViewer(IViewer* viewer, const QWidget& section, const QWidget& control);

}  // namespace Panora93
