#pragma once
// The extent of one page of a view, measured from the view's origin, in twips: what the host
// must be able to scroll to.

#include <cstdint>

namespace Panora93 {

struct PageSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const PageSize&) const = default;
};

}  // namespace Panora93
