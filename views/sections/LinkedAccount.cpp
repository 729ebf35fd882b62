/*
 * Builds the caption from a cell's link list; a missing, empty or not link-only list ends early,
 * so Item(1) is read only when a link exists.
 */
#include "views/sections/LinkedAccount.h"

#include "data/model/CData.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"

namespace Panora93 {

std::string LinkedAccountCaption(const Quorvan93::CData& data, const std::string& cell) {
    const auto& list = data.Links()->Item(cell);
    if (!list || list->Count() == 0 || !list->IsLinkOnly()) return "";
    return "Account: " + list->Item(1)->code();
}

}  // namespace Panora93
