#include "data/records/CWTaxCodes.h"

namespace Quorvan93 {

void CWTaxCodes::Add(const CWTaxCode& TaxCode) {
    auto record = Adopt(TaxCode);
    if (Exists(record->UniversalCode())) return;
    if (!record->IsListedEx(true, {"W1", "W2", "W3", "W4"})) return;
    Append(std::move(record));
}

void CWTaxCodes::Load(const std::string& line) {
    const std::string tag = Tag("Load");
    platform::Guarded(tag.c_str(), [&] {
        CWTaxCode record;
        record.Load(line);
        Add(record);
    });
}

void CWTaxCodes::Sort() {
    BubbleSort([](const CWTaxCode& current, const CWTaxCode& next) {
        if (current.TaxType() != enTT_VoluntaryWithholdings ||
            next.TaxType() != enTT_VoluntaryWithholdings)
            return false;
        if (next.Rate() != current.Rate()) return next.Rate() < current.Rate();
        return next.code() < current.code();
    });
}

}  // namespace Quorvan93
