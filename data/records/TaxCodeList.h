#pragma once
// The GST and FBT code lists: each D0 (or D5) line becomes three records, the base record and
// its purchases and sales variants; each universal code is kept once; only base records are
// written back, since reading their line makes the variants again.

#include <algorithm>
#include <string>

#include "data/records/RecordList.h"
#include "data/records/TaxCodeOrder.h"

namespace Quorvan93 {

template <class Self, class Record>
class TaxCodeList : public RecordList<Self, Record> {
    using Base = RecordList<Self, Record>;

public:
    // Stores a copy of the code unless the list already holds its universal code.
    void Add(const Record& TaxCode) {
        auto record = this->Adopt(TaxCode);
        if (!this->Exists(record->UniversalCode())) this->Append(std::move(record));
    }

    // Library-internal.
    void Load(const std::string& line) {
        platform::Guarded(this->Tag("Load"), [&] {
            Record base, purchases, sales;
            base.Load(line);
            purchases.Load(line);
            sales.Load(line);
            base.ExtraCode("");
            purchases.ExtraCode("(P)");
            sales.ExtraCode("(S)");
            purchases.Description(purchases.Description() + " - (Purchases)");
            sales.Description(sales.Description() + " - (Sales)");
            Add(base);
            Add(purchases);
            Add(sales);
        });
    }

    void Sort() {
        const auto nextGoesFirst = [](const Record& current, const Record& next) {
            return records::NextTaxCodeGoesFirst(
                {current.TaxType(), current.Rate(), current.code()},
                {next.TaxType(), next.Rate(), next.code()});
        };
        const auto& all = this->records();
        if (std::all_of(all.begin(), all.end(), [](const auto& record) {
                return records::HasSettledPlace(record->TaxType(), record->Rate());
            }))
            this->StableSort(nextGoesFirst);
        else
            this->BubbleSort(nextGoesFirst);
    }

    static bool WritesOwnLine(const Record& record) { return record.ExtraCode().empty(); }

protected:
    explicit TaxCodeList(std::string name) : Base(std::move(name), Base::Misses::QuietBelowFirst) {}
};

}  // namespace Quorvan93
