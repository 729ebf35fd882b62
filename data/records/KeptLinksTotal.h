#pragma once
// What a link list keeps of its TotalAmount, so that a list of thousands of links (every income
// account at T1, thousands of tax codes linked one by one at one GST cell) does not ask every
// record again each time one link is read, added or removed.
//
// It keeps the sum of the first links, exactly as TotalAmount adds them, for as long as each of
// those links names a record whose amount stands until a change that the keeper sees:
// - an account gives its net activity at every cell, whatever else the statement holds, until a
//   net activity changes (RecordRevisions.h);
// - the base record of a GST tax code gives an amount made of its own stored values, the
//   statement's simplified accounting and its percentages, the FBT reporting period, and which
//   of its variants the cells on the other side of the worksheet link. It stands until a tax
//   code's stored values or any record's identity change (RecordRevisions.h), or the Basis the
//   list gives changes: those header fields, or the links of any other list. The list's own
//   links never change such an amount (a code's own side is not asked), so its own changes are
//   followed here instead: links appended later are added on to the sum; a link removed from a
//   list whose amounts are small enough (1E+11 in all) that adding them through a Double is
//   exact in any order is taken off it.
// A tax code variant, whose amount depends on its base record and on its own list, is never
// kept: a list holding one adds every link after it on every total.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/RecordRevisions.h"
#include "platform/Currency.h"

namespace Quorvan93 {

class CLink;
class IData;

class KeptLinksTotal {
public:
    using Links = std::vector<std::shared_ptr<CLink>>;

    // What a kept tax code's amount depends on outside the records, as the list sees it now.
    struct Basis {
        // Changes of the links of every other list.
        std::uint64_t otherListChanges = 0;
        bool simplifiedAccounting = false;
        double salesPercentage = 0;
        double purchasesPercentage = 0;
        int fbtReportingPeriod = 0;

        bool operator==(const Basis&) const = default;
    };

    // The list has no link: the sum of nothing.
    void Reset();
    // The links were reordered or one of them changed its record.
    void Forget() { usable_ = false; }

    // Where adding up `links` may start: the number of leading links whose sum is kept, and
    // that sum; 0 and 0 when nothing is kept.
    std::size_t Covered(const Links& links, const Basis& basis, double& total);
    // The link at `position` (0-based) was just added to the sum as `amount`, giving `total`.
    // Inline where nothing is kept: a list of other records adds every link on every total.
    void Added(const Links& links, std::size_t position, platform::Currency amount, double total) {
        if (usable_ && position == count_) Keep(links, position, amount, total);
    }
    // The link at `position` of `links` is about to leave, the last link taking its place.
    void Removing(const Links& links, const Basis& basis, std::size_t position);

private:
    // What the records kept may give as their amounts.
    enum class Kind { Other, Account, TaxCode };
    static Kind KindOf(const IData& record);

    // Whether the sum kept still stands under `basis`.
    bool Stands(const Basis& basis) const;
    void Keep(const Links& links, std::size_t position, platform::Currency amount, double total);

    bool usable_ = true;
    std::size_t count_ = 0;
    double total_ = 0;
    // The exact sum, and the sum of the magnitudes, in ten-thousandths.
    std::int64_t sum_ = 0;
    std::int64_t magnitude_ = 0;
    // Whether the sum holds a tax code, and the counters and basis it was taken under.
    bool taxCodes_ = false;
    std::uint64_t accountRevision_ = 0;
    std::uint64_t taxCodeRevision_ = 0;
    std::uint64_t identityRevision_ = 0;
    Basis basis_;
};

}  // namespace Quorvan93
