#pragma once
// A statement view reduced to its printouts, for the preview's tests and render program: each
// Print member runs the real printout or report of the statement (as the views do) and records
// how it was asked; a test can make it draw nothing or fail instead.

#include <memory>
#include <string>
#include <vector>

#include "views/contracts/IView.h"

namespace apptest {

class PrintoutView : public Panora93::IView {
public:
    enum class Outcome { Drawn, Nothing, Fails };

    explicit PrintoutView(std::shared_ptr<Quorvan93::CData> data) : data_(std::move(data)) {}

    void AttachData(const std::shared_ptr<Quorvan93::CData>&) override {}
    void DetachData() override {}
    void AttachViewer(Panora93::IViewer*) override {}
    void DetachViewer() override {}
    QWidget* Object() override { return nullptr; }
    void SelectCell(const std::string&) override {}
    bool FinishTyping() override { return true; }
    void NotifyScroll() override {}
    void NotifyColorChange(bool) override {}
    std::int16_t PageOfCell(const std::string&) const override { return 0; }
    std::string Caption() const override { return ""; }
    Panora93::PageSize PageSize(std::int16_t) const override { return {}; }
    std::int16_t PageCount() const override { return 1; }
    std::string PageName(std::int16_t) const override { return ""; }
    void ViewPage(std::int16_t) override {}
    std::int32_t Color(Panora93::FORM_COLORS) const override { return 0; }

    std::shared_ptr<Canvora93::clsCanvas> PrintBASForm(bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintAuditReport(bool bolDetailed,
                                                           bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintExceptionReport(bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintRecordTransaction(bool bolContraAcct,
                                                                 bool bolPreview) override;
    std::shared_ptr<Canvora93::clsCanvas> PrintSetupDetails(bool bolPreview) override;

    // What the next printouts do, previewed and printed.
    Outcome previewOutcome = Outcome::Drawn;
    Outcome printOutcome = Outcome::Drawn;
    // Each request as "<printout> preview|print", the printout named as printout_render
    // names it ("form", "audit-detail", "voucher-contra" ...).
    std::vector<std::string> requests;

private:
    std::shared_ptr<Canvora93::clsCanvas> Run(const std::string& printout, bool bolPreview);

    std::shared_ptr<Quorvan93::CData> data_;
};

}  // namespace apptest
