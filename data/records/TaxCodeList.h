#pragma once
// The GST and FBT code lists: each D0 (or D5) line becomes three records, the base record and
// its purchases and sales variants; each universal code is kept once; only base records are
// written back, since reading their line makes the variants again.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/model/RecordLine.h"
#include "data/records/RecordList.h"
#include "data/records/SharedPool.h"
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
            auto base = loaded_.Make();
            auto purchases = loaded_.Make();
            auto sales = loaded_.Make();
            base->Load(reading);
            purchases->Load(reading);
            sales->Load(reading);
            base->ExtraCode("");
            purchases->ExtraCode("(P)");
            sales->ExtraCode("(S)");
            purchases->DescribeVariant(" - (Purchases)");
            sales->DescribeVariant(" - (Sales)");
            AddLoaded(std::move(base));
            AddLoaded(std::move(purchases));
            AddLoaded(std::move(sales));
        });
    }

    void Sort() { this->Reorder(records::OrderAfterPasses(Keys())); }
    // Sorts this list and its twin, which reads the same lines: where the twin holds the same
    // keys in the same order, as it does after a file is read, the order is worked out once.
    template <class Twin>
    void Sort(Twin& twin) {
        const std::vector<records::TaxCodeKey> keys = Keys();
        const std::vector<size_t> order = records::OrderAfterPasses(keys);
        // The keys view the records' codes, which a reorder leaves where they are.
        this->Reorder(order);
        twin.SortLike(keys, order);
    }
    // Sorted in `order` where this list's keys are `keys` (the order depends on nothing else).
    void SortLike(const std::vector<records::TaxCodeKey>& keys, const std::vector<size_t>& order) {
        this->Reorder(HasKeys(keys) ? order : records::OrderAfterPasses(Keys()));
    }
    bool HasKeys(const std::vector<records::TaxCodeKey>& keys) const {
        return std::equal(this->records().begin(), this->records().end(), keys.begin(), keys.end(),
                          [](const auto& record, const records::TaxCodeKey& key) {
                              return KeyOf(*record) == key;
                          });
    }
    static records::TaxCodeKey KeyOf(const Record& record) {
        return {record.TaxType(), record.Rate(), record.code()};
    }
    std::vector<records::TaxCodeKey> Keys() const {
        std::vector<records::TaxCodeKey> keys;
        keys.reserve(this->records().size());
        for (const auto& record : this->records()) keys.push_back(KeyOf(*record));
        return keys;
    }

public:
    static bool WritesOwnLine(const Record& record) { return record.ExtraCode().empty(); }

protected:
    explicit TaxCodeList(std::string name) : Base(std::move(name), Base::Misses::QuietBelowFirst) {}

private:
    template <class, class>
    friend class TaxCodeList;

    // Add for a record read by the list itself: held as it is rather than copied (and dropped
    // when its code is held already).
    void AddLoaded(std::shared_ptr<Record> record) {
        record->SetParent(&static_cast<Self&>(*this));
        this->AppendIfNew(std::move(record));
    }

    // Where the records a file brings are made.
    records::SharedPool<Record> loaded_;
};

}  // namespace Quorvan93
