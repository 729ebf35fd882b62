#pragma once
// The FBT tax codes of the data file: the twins of the GST codes, read from the same lines and
// written back after them. No cell lists them.

#include "data/records/CFTaxCode.h"
#include "data/records/TaxCodeList.h"

namespace Quorvan93 {

class CFTaxCodes : public TaxCodeList<CFTaxCodes, CFTaxCode> {
public:
    static constexpr const char* kName = "CFTaxCodes";

    CFTaxCodes() : TaxCodeList(kName) {}
    std::string Section() const { return "D0"; }
};

}  // namespace Quorvan93
