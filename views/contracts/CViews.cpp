#include "views/contracts/CViews.h"

#include "data/model/CData.h"
#include "data/model/FormTypes.h"

namespace Panora93 {

std::string CViews::DataToProgID(const Quorvan93::CData& mData) {
    return StyleToProgID(mData.Style());
}

std::string CViews::StyleToProgID(Quorvan93::enumStyle30 style) {
    // No view is another form type's: a value without a row is answered with none, as the
    // contracts answer what they do not have, and the host stays without a view.
    const Quorvan93::FormTypeRow* row = Quorvan93::FormTypeRowOf(style);
    return row ? std::string(row->viewProgID) : std::string();
}

}  // namespace Panora93
