#include "tests/tools/printout_render/Printouts.h"

#include "data/model/CData.h"
#include "views/reports/RExceptionReport80.h"
#include "views/reports/RSetupDetails80.h"

namespace printoutrender {

const std::vector<Printout>& Printouts() {
    static const std::vector<Printout> printouts{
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
