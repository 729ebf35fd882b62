#pragma once
// Chooses the view control for a statement.

#include <string>

#include "data/model/Enums.h"

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

class CViews {
public:
    // The identifier of the view for the statement's form type, from its row; empty for a
    // value without a row (no form type), which no view shows.
    static std::string DataToProgID(const Quorvan93::CData& mData);
    static std::string StyleToProgID(Quorvan93::enumStyle30 style);
};

}  // namespace Panora93
