#include "data/records/KeptLinksTotal.h"

#include <limits>
#include <typeinfo>

#include "data/records/CAccount.h"
#include "data/records/CFTCCode.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CLink.h"

namespace Quorvan93 {

namespace {

// Below this (1E+11 in ten-thousandths) every sum of the amounts goes through a Double and
// back unchanged, so the order of adding does not matter.
constexpr std::int64_t kExactMagnitude = 1'000'000'000'000'000;

}  // namespace

// Exactly these classes: a class derived from them could answer its amounts otherwise.
KeptLinksTotal::Kind KeptLinksTotal::KindOf(const IData& record) {
    const auto& type = typeid(record);
    if (type == typeid(CAccount) || type == typeid(CFTCCode)) return Kind::Account;
    if (type == typeid(CGTaxCode) && static_cast<const CGTaxCode&>(record).ExtraCode().empty())
        return Kind::TaxCode;
    return Kind::Other;
}

void KeptLinksTotal::Reset() {
    usable_ = true;
    count_ = 0;
    total_ = 0;
    sum_ = 0;
    magnitude_ = 0;
    taxCodes_ = false;
    accountRevision_ = records::AccountAmountRevision();
}

bool KeptLinksTotal::Stands(const Basis& basis) const {
    if (!usable_ || accountRevision_ != records::AccountAmountRevision()) return false;
    return !taxCodes_ || (taxCodeRevision_ == records::TaxCodeRevision() &&
                          identityRevision_ == records::IdentityRevision() && basis_ == basis);
}

std::size_t KeptLinksTotal::Covered(const Links& links, const Basis& basis, double& total) {
    if (!Stands(basis) || count_ > links.size()) Reset();
    if (!taxCodes_) {
        // What a tax code added next is kept under.
        taxCodeRevision_ = records::TaxCodeRevision();
        identityRevision_ = records::IdentityRevision();
        basis_ = basis;
    }
    total = total_;
    return count_;
}

void KeptLinksTotal::Keep(const Links& links, std::size_t position, platform::Currency amount,
                          double total) {
    const auto& record = links[position]->Data();
    const Kind kind = record ? KindOf(*record) : Kind::Other;
    const std::int64_t raw = amount.Raw();
    if (kind == Kind::Other || raw == std::numeric_limits<std::int64_t>::min() ||
        __builtin_add_overflow(sum_, raw, &sum_) ||
        __builtin_add_overflow(magnitude_, raw < 0 ? -raw : raw, &magnitude_)) {
        usable_ = false;
        return;
    }
    if (kind == Kind::TaxCode) taxCodes_ = true;
    ++count_;
    total_ = total;
}

void KeptLinksTotal::Removing(const Links& links, const Basis& basis, std::size_t position) {
    if (!Stands(basis) || count_ != links.size() || position >= count_ ||
        magnitude_ >= kExactMagnitude) {
        usable_ = false;
        return;
    }
    // The same amount was added for this link, so asking again cannot fail now.
    const auto& link = *links[position];
    const std::int64_t raw = link.Data()->Amount(link.cell()).Raw();
    sum_ -= raw;
    magnitude_ -= raw < 0 ? -raw : raw;
    --count_;
    total_ = platform::Currency::FromRaw(sum_).ToDouble();
}

}  // namespace Quorvan93
