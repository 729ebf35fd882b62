#pragma once
// What a link list keeps of its TotalAmount, so that a list of thousands of linked accounts
// (every income account at T1) does not ask every account again each time one link is read,
// added or removed.
//
// It keeps the sum of the first links, exactly as TotalAmount adds them, for as long as each of
// those links names an account: an account gives its net activity at every cell, whatever else
// the statement holds, so the sum stays right until a net activity changes (RecordRevisions.h)
// or the links before the end change. Links appended later are added on to it; a link removed
// from a list whose amounts are small enough (1E+11 in all) that adding them through a Double
// is exact in any order is taken off it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/RecordRevisions.h"
#include "platform/Currency.h"

namespace Quorvan93 {

class CLink;
class IData;

namespace records {

// Whether the record gives its net activity at every cell (an account or a fuel tax credit
// account).
bool IsAccount(const IData& record);

}  // namespace records

class AccountLinksTotal {
public:
    using Links = std::vector<std::shared_ptr<CLink>>;

    // The list has no link: the sum of nothing.
    void Reset();
    // The links were reordered or one of them changed its record.
    void Forget() { usable_ = false; }

    // Where adding up `links` may start: the number of leading links whose sum is kept, and
    // that sum; 0 and 0 when nothing is kept.
    std::size_t Covered(const Links& links, double& total);
    // The link at `position` (0-based) was just added to the sum as `amount`, giving `total`.
    // Inline where nothing is kept: a list of other records adds every link on every total.
    void Added(const Links& links, std::size_t position, platform::Currency amount, double total) {
        if (usable_ && position == count_) Keep(links, position, amount, total);
    }
    // The link at `position` of `links` is about to leave, the last link taking its place.
    void Removing(const Links& links, std::size_t position);

private:
    void Keep(const Links& links, std::size_t position, platform::Currency amount, double total);

    bool usable_ = true;
    std::size_t count_ = 0;
    double total_ = 0;
    // The exact sum, and the sum of the magnitudes, in ten-thousandths.
    std::int64_t sum_ = 0;
    std::int64_t magnitude_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace Quorvan93
