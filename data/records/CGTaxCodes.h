#pragma once
// The GST tax codes of the data file: three records (base, purchases and sales variant) for
// each code line, sorted once after the file is read.

#include "data/records/CGTaxCode.h"
#include "data/records/TaxCodeList.h"

namespace Quorvan93 {

class CGTaxCodes : public TaxCodeList<CGTaxCodes, CGTaxCode> {
public:
    static constexpr const char* kName = "CGTaxCodes";

    CGTaxCodes() : TaxCodeList(kName) {}
    std::string Section() const { return "D0"; }
};

}  // namespace Quorvan93
