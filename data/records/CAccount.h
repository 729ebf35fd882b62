#pragma once
// One account of the data file.

#include <string>

#include "data/model/IData.h"

namespace Quorvan93 {

class CAccount : public IData {
public:
    std::string AccountNumber() const { return {}; }
};

}  // namespace Quorvan93
