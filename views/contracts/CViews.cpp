#include "views/contracts/CViews.h"

#include "data/model/CData.h"

namespace Panora93 {

std::string CViews::DataToProgID(const Quorvan93::CData& mData) {
    return StyleToProgID(mData.Style());
}

std::string CViews::StyleToProgID(Quorvan93::enumStyle30 style) {
    static constexpr char kLetters[] = "ABCDFGIJNPQUVWXYZ";
    const bool known = style >= Quorvan93::enS30_A && style <= Quorvan93::enS30_Z;
    return std::string("Panora93.BASView93") + (known ? kLetters[style] : 'G');
}

}  // namespace Panora93
