/*
 * Binds each report name to a function that draws that printout from a loaded statement. Each
 * drawing function builds a fresh report object, runs its Printout and hands back the canvas, or
 * null when Printout reports failure. The table adapts functions with an extra flag to the common
 * signature, so one report class can serve two names.
 */
#include "tests/tools/printout_render/Printouts.h"

#include "data/model/CData.h"
#include "views/printout/RPrintout80.h"
#include "views/reports/RAuditReport93.h"
#include "views/reports/RExceptionReport80.h"
#include "views/reports/RRecordTransation80.h"
#include "views/reports/RSetupDetails80.h"

namespace printoutrender {

namespace {

// The printout object is local, so the shared pointer is what carries the canvas out to the
// caller.
std::shared_ptr<Canvora93::clsCanvas> Form(Quorvan93::CData& data, bool preview) {
    Panora93::RPrintout80 printout;
    if (!printout.Printout(data, data.Style(), preview)) return nullptr;
    return printout.Canvas();
}

std::shared_ptr<Canvora93::clsCanvas> DrawExceptions(Quorvan93::CData& data, bool preview) {
    Panora93::RExceptionReport80 report;
    if (!report.Printout(data, data.Style(), preview)) return nullptr;
    return report.Canvas();
}

// Unlike its neighbours, this report is not passed the statement's style.
std::shared_ptr<Canvora93::clsCanvas> DrawSetupDetails(Quorvan93::CData& data, bool preview) {
    Panora93::RSetupDetails80 report;
    if (!report.Printout(data, preview)) return nullptr;
    return report.Canvas();
}

// The flag comes from the table: audit-summary passes false, audit-detail true.
std::shared_ptr<Canvora93::clsCanvas> DrawAudit(Quorvan93::CData& data, bool detailed,
                                                bool preview) {
    Panora93::RAuditReport93 report;
    if (!report.Printout(data, data.Style(), detailed, preview)) return nullptr;
    return report.Canvas();
}

std::shared_ptr<Canvora93::clsCanvas> DrawVoucher(Quorvan93::CData& data, bool contraAccount,
                                                  bool preview) {
    Panora93::RRecordTransation80 voucher;
    if (!voucher.Printout(data, data.Style(), contraAccount, preview)) return nullptr;
    return voucher.Canvas();
}

}  // namespace

const std::vector<Printout>& Printouts() {
    // Built once, on the first call, and constant afterwards, so a caller may keep a pointer to an
    // entry. Names must stay unique, because the lookup by name stops at the first match.
    static const std::vector<Printout> printouts{
        {"form", Form},
        {"exceptions", DrawExceptions},
        {"setup", DrawSetupDetails},
        {"audit-summary",
         [](Quorvan93::CData& data, bool preview) { return DrawAudit(data, false, preview); }},
        {"audit-detail",
         [](Quorvan93::CData& data, bool preview) { return DrawAudit(data, true, preview); }},
        {"voucher",
         [](Quorvan93::CData& data, bool preview) { return DrawVoucher(data, false, preview); }},
        {"voucher-contra",
         [](Quorvan93::CData& data, bool preview) { return DrawVoucher(data, true, preview); }},
    };
    return printouts;
}

}  // namespace printoutrender
