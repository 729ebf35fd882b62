#include "tests/tools/printout_render/Printouts.h"

namespace printoutrender {

const std::vector<Printout>& Printouts() {
    static const std::vector<Printout> printouts{};
    return printouts;
}

}  // namespace printoutrender
