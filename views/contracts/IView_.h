#pragma once
// A view as the shared view procedures see it.

#include <cstdint>
#include <memory>
#include <string>

#include "data/model/Enums.h"

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

class ISelectable;

class IView_ {
public:
    virtual ~IView_() = default;
    // The section of that page that shows the cell, none when no section of the page does. A
    // section may rewrite the cell as it looks it up ("7Z" becomes "7D").
    virtual ISelectable* Selectable(std::int16_t iPage, std::string& cell) const = 0;
    virtual std::int16_t ActivePage() const = 0;
    virtual std::int16_t PageCount() const = 0;
    virtual std::shared_ptr<Quorvan93::CData> Data() const = 0;
    // The view's own form type.
    virtual Quorvan93::enumStyle30 Style() const = 0;
};

}  // namespace Panora93
