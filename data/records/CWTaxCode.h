#pragma once
// One withholding tax code of the data file.

#include "data/model/IData.h"

namespace Quorvan93 {

class CWTaxCode : public IData {
public:
    bool IsNew() const { return false; }
    void IsNew(bool) {}
};

}  // namespace Quorvan93
