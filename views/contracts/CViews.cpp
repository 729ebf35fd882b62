#include "views/contracts/CViews.h"

#include "data/model/CData.h"
#include "data/model/FormTypes.h"

namespace Panora93 {

std::string CViews::DataToProgID(const Quorvan93::CData& mData) {
    return StyleToProgID(mData.Style());
}

std::string CViews::StyleToProgID(Quorvan93::enumStyle30 style) {
    // A value without a form type's row shows form G's view.
    const Quorvan93::FormTypeRow* row = Quorvan93::FormTypeRowOf(style);
    return std::string(row ? row->viewProgID : "Panora93.BASView93G");
}

}  // namespace Panora93
