#include "data/records/AccountLinksTotal.h"

#include <limits>
#include <typeinfo>

#include "data/records/CAccount.h"
#include "data/records/CFTCCode.h"
#include "data/records/CLink.h"

namespace Quorvan93 {

namespace records {

bool IsAccount(const IData& record) {
    // Exactly these two: a class derived from them could answer its amounts otherwise.
    return typeid(record) == typeid(CAccount) || typeid(record) == typeid(CFTCCode);
}

}  // namespace records

namespace {

// Below this (1E+11 in ten-thousandths) every sum of the amounts goes through a Double and
// back unchanged, so the order of adding does not matter.
constexpr std::int64_t kExactMagnitude = 1'000'000'000'000'000;

}  // namespace

void AccountLinksTotal::Reset() {
    usable_ = true;
    count_ = 0;
    total_ = 0;
    sum_ = 0;
    magnitude_ = 0;
    revision_ = records::AccountAmountRevision();
}

std::size_t AccountLinksTotal::Covered(const Links& links, double& total) {
    if (!usable_ || revision_ != records::AccountAmountRevision() || count_ > links.size()) Reset();
    total = total_;
    return count_;
}

void AccountLinksTotal::Keep(const Links& links, std::size_t position, platform::Currency amount,
                             double total) {
    const auto& record = links[position]->Data();
    const std::int64_t raw = amount.Raw();
    if (!record || !records::IsAccount(*record) ||
        raw == std::numeric_limits<std::int64_t>::min() ||
        __builtin_add_overflow(sum_, raw, &sum_) ||
        __builtin_add_overflow(magnitude_, raw < 0 ? -raw : raw, &magnitude_)) {
        usable_ = false;
        return;
    }
    ++count_;
    total_ = total;
}

void AccountLinksTotal::Removing(const Links& links, std::size_t position) {
    if (!usable_ || count_ != links.size() || position >= count_ ||
        revision_ != records::AccountAmountRevision() || magnitude_ >= kExactMagnitude) {
        usable_ = false;
        return;
    }
    // The same net activity gave this amount when it was added, so it cannot fail now.
    const auto& link = *links[position];
    const std::int64_t raw = link.Data()->Amount(link.cell()).Raw();
    sum_ -= raw;
    magnitude_ -= raw < 0 ? -raw : raw;
    --count_;
    total_ = platform::Currency::FromRaw(sum_).ToDouble();
}

}  // namespace Quorvan93
