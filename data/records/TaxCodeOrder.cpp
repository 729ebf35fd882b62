#include "data/records/TaxCodeOrder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "data/records/WorkCounter.h"

namespace Quorvan93::records {

namespace {

// K keep, S swap, R rate then code, Z zero rate first then code, G the GST rate classes.
// Rows: the next code's type; columns: the current code's type; both in the order GST, sales
// tax, input taxed, voluntary withholding, luxury car tax, consolidated, no-ABN withholding,
// import duty, unknown.
constexpr std::array<const char*, 9> kByType = {
    "GSSSSSSSS",  // GST
    "KRSSSSSSS",  // sales tax
    "KKZSSKSSK",  // input taxed
    "KKKRSKKSK",  // voluntary withholding
    "KKKKRKKSK",  // luxury car tax
    "KKKKKKKKK",  // consolidated
    "KKKSSKRSK",  // no-ABN withholding
    "KKKKKKKKK",  // import duty
    "KKKKKKKKK",  // unknown
};

int TypeColumn(enumTaxType type) { return type >= enTT_GST && type <= enTT_ImportDuty ? type : 8; }

// GST codes: rate 10, then rate 0, then the others below 10, then those above 10.
// C compares the codes. Rows: the next code's rate (10, 0, below 10, above 10); columns: the
// current code's rate (10, 0, between 0 and 10, above 10, below 0).
constexpr std::array<const char*, 4> kGSTRates = {"CSSSS", "KCSSK", "KKCSK", "KKKCK"};

int CurrentRateColumn(double rate) {
    if (rate == 10) return 0;
    if (rate == 0) return 1;
    if (rate > 0 && rate < 10) return 2;
    return rate > 10 ? 3 : 4;
}

int NextRateRow(double rate) {
    if (rate == 10) return 0;
    if (rate == 0) return 1;
    return rate < 10 ? 2 : 3;
}

bool CodeFirst(const TaxCodeKey& current, const TaxCodeKey& next) {
    return next.code < current.code;
}

bool RateThenCode(const TaxCodeKey& current, const TaxCodeKey& next) {
    if (next.rate != current.rate) return next.rate < current.rate;
    return CodeFirst(current, next);
}

bool ZeroRateFirst(const TaxCodeKey& current, const TaxCodeKey& next) {
    if ((next.rate == 0) != (current.rate == 0)) return next.rate == 0;
    return CodeFirst(current, next);
}

bool GSTRates(const TaxCodeKey& current, const TaxCodeKey& next) {
    switch (kGSTRates[NextRateRow(next.rate)][CurrentRateColumn(current.rate)]) {
        case 'S':
            return true;
        case 'C':
            return CodeFirst(current, next);
        default:
            return false;
    }
}

}  // namespace

bool NextTaxCodeGoesFirst(const TaxCodeKey& current, const TaxCodeKey& next) {
    switch (kByType[TypeColumn(next.type)][TypeColumn(current.type)]) {
        case 'S':
            return true;
        case 'R':
            return RateThenCode(current, next);
        case 'Z':
            return ZeroRateFirst(current, next);
        case 'G':
            return GSTRates(current, next);
        default:
            return false;
    }
}

namespace {

// What the rule does to a code, by its type and rate. GST codes: rate 10 passes every other
// code; a zero rate passes the rates between 0 and 10 and those above 10; a negative rate passes
// the rates between 0 and 10 with a greater code and those above 10, and only rate 10 passes it;
// rates above 10 pass nothing else. Sales tax passes every code but GST. Consolidated and
// unknown codes pass nothing, and only GST and sales tax pass them. The other types pass one
// another as their rank says.
enum class Lane {
    GSTRate10,
    GSTZero,
    GSTBelow10,
    GSTNegative,
    GSTAbove10,
    SalesTax,
    Barrier,
    Ranked
};

Lane LaneOf(const TaxCodeKey& key) {
    switch (TypeColumn(key.type)) {
        case enTT_GST:
            if (key.rate == 10) return Lane::GSTRate10;
            if (key.rate == 0) return Lane::GSTZero;
            if (key.rate > 0 && key.rate < 10) return Lane::GSTBelow10;
            // A rate that is no number (none is read from a file) counts as above 10.
            return key.rate < 0 ? Lane::GSTNegative : Lane::GSTAbove10;
        case enTT_SalesTax:
            return Lane::SalesTax;
        case enTT_Consolidated:
        case 8:
            return Lane::Barrier;
        default:
            return Lane::Ranked;
    }
}

// A code's place among codes that the rule orders alike whichever way they meet: its type's
// rank, then a number (the rate, or whether the rate is other than zero), then its code.
struct Rank {
    int type = 0;
    double within = 0;
    TextOrder code{{}};

    friend bool operator<(const Rank& a, const Rank& b) {
        if (a.type != b.type) return a.type < b.type;
        if (a.within != b.within) return a.within < b.within;
        return a.code < b.code;
    }
};

// A rate that is no number sorts last rather than breaking the order.
double Comparable(double rate) {
    return std::isnan(rate) ? std::numeric_limits<double>::infinity() : rate;
}

Rank RankOf(const TaxCodeKey& key) {
    const TextOrder code(key.code);
    switch (key.type) {
        case enTT_GST:
            return {0, 0.0, code};
        case enTT_SalesTax:
            return {1, Comparable(key.rate), code};
        case enTT_InputTaxed:
            return {2, key.rate == 0 ? 0.0 : 1.0, code};
        case enTT_NoAbnWithholdings:
            return {3, Comparable(key.rate), code};
        case enTT_VoluntaryWithholdings:
            return {4, Comparable(key.rate), code};
        case enTT_LuxuryCarTax:
            return {5, Comparable(key.rate), code};
        default:
            // Import duty: its codes keep their order, all ranking alike.
            return {6, 0.0, TextOrder({})};
    }
}

class PassesOrder {
public:
    explicit PassesOrder(const std::vector<TaxCodeKey>& keys) {
        ranks_.reserve(keys.size());
        for (const auto& key : keys) ranks_.push_back(RankOf(key));
    }

    // The positions sorted by rank, equal ranks in their order. A list read back from a file
    // that this order wrote mostly stands in it already, which one look finds.
    void AppendSorted(std::vector<std::size_t> positions) {
        const auto byRank = [&](std::size_t a, std::size_t b) {
            sortComparisons.Step();
            return ranks_[a] < ranks_[b];
        };
        if (!std::is_sorted(positions.begin(), positions.end(), byRank))
            std::stable_sort(positions.begin(), positions.end(), byRank);
        order_.insert(order_.end(), positions.begin(), positions.end());
    }

    // GST codes at zero, negative and between 0 and 10. The zero and negative codes never pass
    // one another, so they keep their order, each run of zero codes sorted by code. A code
    // between 0 and 10 sinks through the zero codes and through the negative codes with a lower
    // code until it meets a negative code with its code or a greater one, which it stays
    // before, sorted by code with the others stopped there; one that meets none ends last.
    void AppendMiddleGST(const std::vector<std::size_t>& positions,
                         const std::vector<TaxCodeKey>& keys) {
        std::vector<std::size_t> zeroRun;
        // Codes between 0 and 10 not yet stopped, by code, equal codes in their order.
        std::multimap<TextOrder, std::size_t> sinking;
        const auto stopAt = [&](const TextOrder* code) {
            const auto end = code == nullptr ? sinking.end() : sinking.upper_bound(*code);
            for (auto it = sinking.begin(); it != end; ++it) order_.push_back(it->second);
            sinking.erase(sinking.begin(), end);
        };
        for (const std::size_t position : positions) {
            const Lane lane = LaneOf(keys[position]);
            if (lane == Lane::GSTZero) {
                zeroRun.push_back(position);
            } else if (lane == Lane::GSTBelow10) {
                sinking.emplace(ranks_[position].code, position);
            } else {
                AppendSorted(std::exchange(zeroRun, {}));
                stopAt(&ranks_[position].code);
                order_.push_back(position);
            }
        }
        AppendSorted(std::move(zeroRun));
        stopAt(nullptr);
    }

    // The codes of the other types: the barriers keep their places, and each stretch between
    // them is sorted by rank.
    void AppendBetweenBarriers(const std::vector<std::size_t>& positions,
                               const std::vector<TaxCodeKey>& keys) {
        std::vector<std::size_t> stretch;
        for (const std::size_t position : positions) {
            if (LaneOf(keys[position]) != Lane::Barrier) {
                stretch.push_back(position);
                continue;
            }
            AppendSorted(std::exchange(stretch, {}));
            order_.push_back(position);
        }
        AppendSorted(std::move(stretch));
    }

    std::vector<std::size_t> Take() { return std::move(order_); }

private:
    std::vector<Rank> ranks_;
    std::vector<std::size_t> order_;
};

}  // namespace

// GST codes pass every other type and sales tax every other type but GST, so the two come
// first; within each the rule is a plain order but for the GST codes at zero, negative and
// between 0 and 10.
std::vector<std::size_t> OrderAfterPasses(const std::vector<TaxCodeKey>& keys) {
    std::vector<std::size_t> rate10, middle, above10, sales, others;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        switch (LaneOf(keys[i])) {
            case Lane::GSTRate10:
                rate10.push_back(i);
                break;
            case Lane::GSTAbove10:
                above10.push_back(i);
                break;
            case Lane::SalesTax:
                sales.push_back(i);
                break;
            case Lane::Barrier:
            case Lane::Ranked:
                others.push_back(i);
                break;
            default:
                middle.push_back(i);
                break;
        }
    }
    PassesOrder order(keys);
    order.AppendSorted(std::move(rate10));
    order.AppendMiddleGST(middle, keys);
    order.AppendSorted(std::move(above10));
    order.AppendSorted(std::move(sales));
    order.AppendBetweenBarriers(others, keys);
    return order.Take();
}

}  // namespace Quorvan93::records
