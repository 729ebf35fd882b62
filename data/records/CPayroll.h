#pragma once
// One payroll category of the data file.

#include <string>

#include "data/model/IData.h"

namespace Quorvan93 {

class CPayroll : public IData {
public:
    std::string CategoryName() const { return {}; }
    bool IsNew() const { return false; }
    void IsNew(bool) {}
};

}  // namespace Quorvan93
