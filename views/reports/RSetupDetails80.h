#pragma once
// The setup details report: a portrait page telling how the statement is set up (its form
// type and the settings of each section in use), followed by a fixed disclaimer; what outgrows
// the page goes on under the stamp of the next. A view creates one report per print or preview
// job, calls Printout and takes the drawn pages through Canvas.

#include <memory>
#include <string>
#include <vector>

#include "platform/Date.h"

namespace Canvora93 {
class clsCanvas;
}
namespace Quorvan93 {
class CData;
}

namespace Panora93 {

class RSetupDetails80 {
public:
    // Draws the page on a new canvas (from the canvas-output factory); answers whether it was
    // drawn (False: the canvas cannot take the job, nothing drawn).
    bool Printout(Quorvan93::CData& Data, bool bolPreview);
    // The canvas of the last Printout; none before the first.
    const std::shared_ptr<Canvora93::clsCanvas>& Canvas() const { return canvas_; }

private:
    void PrintSetupPage(const Quorvan93::CData& data);
    // The block's title in bold when it has one, then its lines 0.5 cm apart.
    void PrintBlock(const std::string& title, const std::vector<std::string>& lines);
    void PrintDisclaimer();
    // Goes on to a new stamped page unless `height` cm fit above the printable foot: settings
    // that outgrow the first page are not drawn past its foot.
    void MakeRoom(float height);

    std::shared_ptr<Canvora93::clsCanvas> canvas_;
    const Quorvan93::CData* data_ = nullptr;
    platform::DateTime start_;
};

}  // namespace Panora93
