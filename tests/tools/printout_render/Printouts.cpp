#include "tests/tools/printout_render/Printouts.h"

#include "data/model/CData.h"
#include "views/printout/RPrintout80.h"
#include "views/reports/RExceptionReport80.h"
#include "views/reports/RSetupDetails80.h"

namespace printoutrender {

namespace {

std::shared_ptr<Canvora93::clsCanvas> Form(Quorvan93::CData& data, bool preview) {
    Panora93::RPrintout80 printout;
    if (!printout.Printout(data, data.Style(), preview)) return nullptr;
    return printout.Canvas();
}

}  // namespace

const std::vector<Printout>& Printouts() {
    static const std::vector<Printout> printouts{
        {"form", Form},
        {"exceptions",
         [](Quorvan93::CData& data, bool preview) -> std::shared_ptr<Canvora93::clsCanvas> {
             Panora93::RExceptionReport80 report;
             if (!report.Printout(data, data.Style(), preview)) return nullptr;
             return report.Canvas();
         }},
        {"setup",
         [](Quorvan93::CData& data, bool preview) -> std::shared_ptr<Canvora93::clsCanvas> {
             Panora93::RSetupDetails80 report;
             if (!report.Printout(data, preview)) return nullptr;
             return report.Canvas();
         }},
    };
    return printouts;
}

}  // namespace printoutrender
