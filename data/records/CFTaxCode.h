#pragma once
// One FBT tax code of the data file: a base record or its purchases or sales variant.

#include <string>

#include "data/model/IData.h"

namespace Quorvan93 {

class CFTaxCode : public IData {
public:
    std::string ExtraCode() const { return {}; }
    bool IsNew() const { return false; }
    void IsNew(bool) {}
};

}  // namespace Quorvan93
