#include "tests/tools/printout_render/Printouts.h"

#include "data/model/CData.h"
#include "views/printout/RPrintout80.h"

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
    };
    return printouts;
}

}  // namespace printoutrender
