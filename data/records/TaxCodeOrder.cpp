#include "data/records/TaxCodeOrder.h"

#include <array>
#include <cmath>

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

bool HasSettledPlace(enumTaxType type, double rate) {
    if (std::isnan(rate)) return false;
    switch (type) {
        case enTT_GST:
            return rate >= 0;
        case enTT_SalesTax:
        case enTT_InputTaxed:
        case enTT_VoluntaryWithholdings:
        case enTT_LuxuryCarTax:
        case enTT_NoAbnWithholdings:
        case enTT_ImportDuty:
            return true;
        default:
            return false;
    }
}

TaxCodeRank RankOf(const TaxCodeKey& key) {
    switch (key.type) {
        case enTT_GST:
            return {0, static_cast<double>(NextRateRow(key.rate)), TextOrder(key.code)};
        case enTT_SalesTax:
            return {1, key.rate, TextOrder(key.code)};
        case enTT_InputTaxed:
            return {2, key.rate == 0 ? 0.0 : 1.0, TextOrder(key.code)};
        case enTT_NoAbnWithholdings:
            return {3, key.rate, TextOrder(key.code)};
        case enTT_VoluntaryWithholdings:
            return {4, key.rate, TextOrder(key.code)};
        case enTT_LuxuryCarTax:
            return {5, key.rate, TextOrder(key.code)};
        default:
            // Import duty, the last settled type: its codes keep their order, all ranking alike.
            return {6, 0.0, TextOrder({})};
    }
}

}  // namespace Quorvan93::records
