#pragma once
// One fuel tax credit account of the data file.

#include <string>

#include "data/model/IData.h"

namespace Quorvan93 {

class CFTCCode : public IData {
public:
    std::string AccountNumber() const { return {}; }
    double NetActivity() const { return 0; }
};

}  // namespace Quorvan93
