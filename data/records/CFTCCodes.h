#pragma once
// The fuel tax credit accounts of the data file.

#include "data/records/AccountList.h"
#include "data/records/CFTCCode.h"

namespace Quorvan93 {

class CFTCCodes : public AccountList<CFTCCodes, CFTCCode> {
public:
    static constexpr const char* kName = "CFTCCodes";

    CFTCCodes() : AccountList(kName) {}
};

}  // namespace Quorvan93
