#pragma once
// The order in which the GST and FBT code lists are sorted: by tax type (GST, sales tax,
// input taxed, no-ABN withholding, voluntary withholding, luxury car tax, import duty), then by
// rate and code within a type. Consolidated and unknown codes are passed only by GST and
// sales-tax codes and never move forward themselves.

#include <string>
#include <string_view>

#include "data/model/Enums.h"

namespace Quorvan93::records {

struct TaxCodeKey {
    enumTaxType type;
    double rate;
    std::string_view code;
};

// Whether, in a bubble pass, `next` (the code after `current`) goes first.
bool NextTaxCodeGoesFirst(const TaxCodeKey& current, const TaxCodeKey& next);

// Whether the rule above places a code of this type and rate against every other such code
// alike, whichever of the two comes first: by type, then within the type by rate class or rate
// and code. Not so for consolidated and unknown codes, which only some types pass, nor for GST
// codes with a negative rate, which only rate-10 codes pass.
bool HasSettledPlace(enumTaxType type, double rate);

}  // namespace Quorvan93::records
