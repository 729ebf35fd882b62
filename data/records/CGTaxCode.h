#pragma once
// One GST tax code of the data file: a base record or its purchases or sales variant.

#include <string>

#include "data/model/Enums.h"
#include "data/model/IData.h"

namespace Quorvan93 {

class CGTaxCode : public IData {
public:
    std::string ExtraCode() const { return {}; }
    enumTaxType TaxType() const { return enTT_GST; }
    double Rate() const { return 0; }
    bool IsNew() const { return false; }
    void IsNew(bool) {}
    bool IsWEG() const { return false; }
    bool IsWET() const { return false; }
};

}  // namespace Quorvan93
