// The five printouts of a view, one shape: a new report draws the view's statement for its form
// type; its canvas outlives it when it drew, and the caller owns the canvas from then on.

#include "data/model/CData.h"
#include "platform/Error.h"
#include "tools/clsCanvas.h"
#include "views/contracts/IView_.h"
#include "views/printout/RPrintout80.h"
#include "views/reports/RAuditReport93.h"
#include "views/reports/RExceptionReport80.h"
#include "views/reports/RRecordTransation80.h"
#include "views/reports/RSetupDetails80.h"
#include "views/statements/ViewProcedures.h"

namespace Panora93 {

namespace {

using Canvas = std::shared_ptr<Canvora93::clsCanvas>;

// The statement the view shows; a report cannot draw without one.
std::shared_ptr<Quorvan93::CData> DataOf(const IView_& view) {
    std::shared_ptr<Quorvan93::CData> data = view.Data();
    if (!data) throw platform::Error(platform::kErrObjectNotSet);
    return data;
}

// A print that could not start says why (a printer that cannot print, a PDF file's folder that
// refuses it), rather than only that nothing was printed; a preview that could not start draws
// nothing, as before.
void TellWhyNotStarted(const Canvas& canvas) {
    if (canvas && !canvas->Preview() && canvas->TestPrintFailure())
        throw *canvas->TestPrintFailure();
}

template <class Report, class... Arguments>
Canvas Run(Arguments&&... arguments) {
    Report report;
    if (!report.Printout(std::forward<Arguments>(arguments)...)) {
        TellWhyNotStarted(report.Canvas());
        return nullptr;
    }
    return report.Canvas();
}

}  // namespace

Canvas RunFormPrintout(const IView_& view, bool bolPreview) {
    const auto data = DataOf(view);
    return Run<RPrintout80>(*data, view.Style(), bolPreview);
}

Canvas RunExceptionReport(const IView_& view, bool bolPreview) {
    const auto data = DataOf(view);
    return Run<RExceptionReport80>(*data, view.Style(), bolPreview);
}

Canvas RunSetupDetails(const IView_& view, bool bolPreview) {
    return Run<RSetupDetails80>(*DataOf(view), bolPreview);
}

Canvas RunAuditReport(const IView_& view, bool bolDetailed, bool bolPreview) {
    const auto data = DataOf(view);
    return Run<RAuditReport93>(*data, view.Style(), bolDetailed, bolPreview);
}

Canvas RunRecordTransaction(const IView_& view, bool bolContraAcct, bool bolPreview) {
    const auto data = DataOf(view);
    return Run<RRecordTransation80>(*data, view.Style(), bolContraAcct, bolPreview);
}

}  // namespace Panora93
