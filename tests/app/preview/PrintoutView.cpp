/*
 * Turns each Print member into the name of a printout and sends it through Run, which logs the
 * request, applies the outcome the test has set and otherwise draws the real printout from the
 * attached data. The flags for detail and contra account choose between two names.
 */
#include "tests/app/preview/PrintoutView.h"

#include "data/model/CData.h"
#include "tests/tools/printout_render/Printouts.h"
#include "tools/CanvasOutput.h"
#include "tools/clsCanvas.h"

namespace apptest {

std::shared_ptr<Canvora93::clsCanvas> PrintoutView::Run(const std::string& printout,
                                                        bool bolPreview) {
    // Logged before the outcome is looked at, so a request that draws nothing or fails is counted
    // too.
    requests.push_back(printout + (bolPreview ? " preview" : " print"));
    switch (bolPreview ? previewOutcome : printOutcome) {
        case Outcome::Nothing:
            return nullptr;
        case Outcome::Fails:
            throw Canvora93::PrinterError();
        case Outcome::Drawn:
            break;
    }
    for (const auto& known : printoutrender::Printouts())
        if (known.name == printout) return known.draw(*data_, bolPreview);
    // An unknown name ends like Outcome::Nothing, so a misspelt name shows up as an empty
    // printout.
    return nullptr;
}

std::shared_ptr<Canvora93::clsCanvas> PrintoutView::PrintBASForm(bool bolPreview) {
    return Run("form", bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> PrintoutView::PrintAuditReport(bool bolDetailed,
                                                                     bool bolPreview) {
    return Run(bolDetailed ? "audit-detail" : "audit-summary", bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> PrintoutView::PrintExceptionReport(bool bolPreview) {
    return Run("exceptions", bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> PrintoutView::PrintRecordTransaction(bool bolContraAcct,
                                                                           bool bolPreview) {
    return Run(bolContraAcct ? "voucher-contra" : "voucher", bolPreview);
}

std::shared_ptr<Canvora93::clsCanvas> PrintoutView::PrintSetupDetails(bool bolPreview) {
    return Run("setup", bolPreview);
}

}  // namespace apptest
