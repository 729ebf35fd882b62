#pragma once
// The GST and FBT code lists: each D0 (or D5) line becomes three records, the base record and
// its purchases and sales variants; each universal code is kept once; only base records are
// written back, since reading their line makes the variants again.

#include <memory>
#include <string>
#include <vector>

#include "data/model/RecordLine.h"
#include "data/records/RecordList.h"
#include "data/records/TaxCodeLine.h"
#include "data/records/TaxCodeOrder.h"

namespace Quorvan93 {

template <class Self, class Record>
class TaxCodeList : public RecordList<Self, Record> {
    using Base = RecordList<Self, Record>;

public:
    // Stores a copy of the code unless the list already holds its universal code.
    void Add(const Record& TaxCode) { this->AppendIfNew(this->Adopt(TaxCode)); }

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void Load(const std::string& line) { Load(SplitFields(line)); }
    void Load(const Canvora93::clsParser& fields) {
        records::TaxCodeLineReading reading(fields);
        Load(reading);
    }
    // The records of a line that other lists make records of too.
    void Load(records::TaxCodeLineReading& reading) {
        platform::Guarded(this->Tag("Load"), [&] {
            auto base = std::make_shared<Record>();
            auto purchases = std::make_shared<Record>();
            auto sales = std::make_shared<Record>();
            base->Load(reading);
            purchases->Load(reading);
            sales->Load(reading);
            base->ExtraCode("");
            purchases->ExtraCode("(P)");
            sales->ExtraCode("(S)");
            purchases->DescribeVariant(reading, " - (Purchases)");
            sales->DescribeVariant(reading, " - (Sales)");
            AddLoaded(std::move(base));
            AddLoaded(std::move(purchases));
            AddLoaded(std::move(sales));
        });
    }

    void Sort() {
        std::vector<records::TaxCodeKey> keys;
        keys.reserve(this->records().size());
        for (const auto& record : this->records())
            keys.push_back({record->TaxType(), record->Rate(), record->code()});
        this->Reorder(records::OrderAfterPasses(keys));
    }

public:
    static bool WritesOwnLine(const Record& record) { return record.ExtraCode().empty(); }

protected:
    explicit TaxCodeList(std::string name) : Base(std::move(name), Base::Misses::QuietBelowFirst) {}

private:
    // Add for a record read by the list itself: held as it is rather than copied (and dropped
    // when its code is held already).
    void AddLoaded(std::shared_ptr<Record> record) {
        record->SetParent(&static_cast<Self&>(*this));
        this->AppendIfNew(std::move(record));
    }
};

}  // namespace Quorvan93
