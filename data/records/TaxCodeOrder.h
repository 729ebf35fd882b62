#pragma once
// The order in which the GST and FBT code lists are sorted: by tax type (GST, sales tax,
// input taxed, no-ABN withholding, voluntary withholding, luxury car tax, import duty), then by
// rate and code within a type. Consolidated and unknown codes are passed only by GST and
// sales-tax codes and never move forward themselves.

#include <string>
#include <string_view>

#include "data/model/Enums.h"
#include "data/records/RecordSupport.h"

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

// The place of a code that HasSettledPlace as one key: the rule's next code goes first exactly
// when its key is less, so that a sort compares a type's rank, a number and the code's leading
// bytes instead of going through the rule's tables.
struct TaxCodeRank {
    int type;
    double within;  // the GST rate class, the rate, or whether the rate is other than zero
    TextOrder code;

    friend bool operator<(const TaxCodeRank& a, const TaxCodeRank& b) {
        if (a.type != b.type) return a.type < b.type;
        if (a.within != b.within) return a.within < b.within;
        return a.code < b.code;
    }
};
TaxCodeRank RankOf(const TaxCodeKey& key);

}  // namespace Quorvan93::records
