#pragma once
// The order in which the GST and FBT code lists are sorted: by tax type (GST, sales tax,
// input taxed, no-ABN withholding, voluntary withholding, luxury car tax, import duty), then by
// rate and code within a type. Consolidated and unknown codes are passed only by GST and
// sales-tax codes and never move forward themselves.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/Enums.h"
#include "data/records/RecordSupport.h"

namespace Quorvan93::records {

struct TaxCodeKey {
    enumTaxType type;
    double rate;
    std::string_view code;

    friend bool operator==(const TaxCodeKey&, const TaxCodeKey&) = default;
};

// Whether, in a bubble pass, `next` (the code after `current`) goes first.
bool NextTaxCodeGoesFirst(const TaxCodeKey& current, const TaxCodeKey& next);

// The order the bubble passes of the rule above end in, found without the passes, whose time
// grows with the square of the count: the 0-based positions of `keys` (the codes in list order)
// from first to last.
std::vector<std::size_t> OrderAfterPasses(const std::vector<TaxCodeKey>& keys);

}  // namespace Quorvan93::records
