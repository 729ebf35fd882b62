#pragma once
// One account that carries fuel tax credits (a "D6" line); linked at 7D only.

#include <string>

#include "data/records/AccountRecord.h"

namespace Quorvan93 {

class CFTCCodes;

class CFTCCode : public AccountRecord<CFTCCode, CFTCCodes> {
public:
    static constexpr const char* kName = "CFTCCode";
    static constexpr const char* kSection = "D6";

    bool IsListed(const std::string& cell) const override { return cell == "7D"; }
};

}  // namespace Quorvan93
