#pragma once
// The host window as the views and their sections see it.

#include <cstdint>
#include <string>

namespace Panora93 {

class IViewer {
public:
    virtual ~IViewer() = default;
    // Scrolls the sheet so that this rectangle (twips, view coordinates) is in sight.
    virtual void AlignSheet(std::int32_t lngLeft, std::int32_t lngtop, std::int32_t lngHeight,
                            std::int32_t lngWidth) = 0;
    // The help topic that F1 and TriggerHelp open.
    virtual std::int32_t HelpContextID() const = 0;
    virtual void HelpContextID(std::int32_t value) = 0;
    // Opens the link and setup dialog for the cell, modally.
    virtual void TriggerSetup(std::string cell) = 0;
    virtual void TriggerHelp() = 0;
};

}  // namespace Panora93
