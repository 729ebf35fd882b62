#include "data/records/CWTaxCodes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/cells/CellGroups.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"

namespace Quorvan93 {

namespace {

// The cells a withholding code may be linked at; the list keeps only codes listed at one.
const std::vector<std::string>& LinkableCells() {
    static const std::vector<std::string> cells = kWithholdingAmountCells.Names();
    return cells;
}

}  // namespace

void CWTaxCodes::Add(const CWTaxCode& TaxCode) { Keep(Adopt(TaxCode)); }

void CWTaxCodes::Keep(RecordPtr record) {
    if (Exists(record->CodeKey())) return;
    if (!record->IsListedEx(true, LinkableCells())) return;
    Append(std::move(record));
}

void CWTaxCodes::Load(const std::string& line) { Load(SplitFields(line)); }

// The line is read into the record the list keeps: Add would copy it once more.
void CWTaxCodes::Load(const Canvora93::clsParser& fields) {
    platform::Guarded(Tag("Load"), [&] {
        auto record = loaded_.Make();
        Internal::Load(*record, fields);
        // The list becomes the parent after the reading: a record in a list reports each change
        // of its identity, which makes the list build its index again.
        record->SetParent(this);
        Keep(std::move(record));
    });
}

void CWTaxCodes::Sort() {
    const auto nextGoesFirst = [](const CWTaxCode& current, const CWTaxCode& next) {
        if (current.TaxType() != enTT_VoluntaryWithholdings ||
            next.TaxType() != enTT_VoluntaryWithholdings)
            return false;
        if (next.Rate() != current.Rate()) return next.Rate() < current.Rate();
        return next.code() < current.code();
    };
    const auto& all = records();
    if (std::any_of(all.begin(), all.end(),
                    [](const auto& record) { return std::isnan(record->Rate()); })) {
        BubbleSort(nextGoesFirst);
        return;
    }
    // Other codes never move and no voluntary code passes them: each run of voluntary codes
    // between them ends in the order of rate, then code, which the rule keeps alike for any two.
    StableSortRuns(nextGoesFirst, [](const CWTaxCode& record) {
        return record.TaxType() == enTT_VoluntaryWithholdings;
    });
}

}  // namespace Quorvan93
