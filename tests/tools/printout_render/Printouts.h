#pragma once
// The printouts that printout_render can draw, by the name given after --report.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvan93 {
class CData;
}
namespace Canvora93 {
class clsCanvas;
}

namespace printoutrender {

struct Printout {
    std::string name;
    // Draws the statement on a new canvas, for preview or for the printer, as the view's print
    // member does: the canvas when the printout drew, none otherwise.
    std::function<std::shared_ptr<Canvora93::clsCanvas>(Quorvan93::CData& data, bool preview)> draw;
};

const std::vector<Printout>& Printouts();

}  // namespace printoutrender
