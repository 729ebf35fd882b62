#pragma once
// The account lists: every record read is kept, a number present twice included, and the
// list is sorted by account number once after the data file is read. The lookup by number
// does not depend on that order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/RecordLine.h"
#include "data/records/RecordList.h"
#include "data/records/RecordSupport.h"
#include "data/records/SharedPool.h"

namespace Quorvan93 {

template <class Self, class Record>
class AccountList : public RecordList<Self, Record> {
    using Base = RecordList<Self, Record>;

public:
    std::string Section() const { return Record::kSection; }

    // Appends a copy of the account, whether or not its number is present.
    void Add(const Record& account) { this->Append(this->Adopt(account)); }

    // Whether any account has a net activity other than 0.
    bool HasValues() const {
        return std::any_of(this->records().begin(), this->records().end(),
                           [](const auto& record) { return record->NetActivity() != 0; });
    }
    double Sum() const {
        double total = 0;
        for (const auto& record : this->records()) total += record->NetActivity();
        return total;
    }

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void Load(const std::string& line) { Load(SplitFields(line)); }
    // The account read is held as it is rather than copied by Add.
    void Load(const Canvora93::clsParser& fields) {
        platform::Guarded(this->Tag("Load"), [&] {
            auto record = loaded_.Make();
            record->Load(fields);
            this->AppendOwn(std::move(record));
        });
    }

    // Ascending by account number (exact comparison); equal numbers keep their order. A list
    // already in that order is left as it stands. The sort moves small entries, not the records'
    // pointers: each number's first eight bytes as one number, which orders almost every pair;
    // only numbers whose first eight bytes agree are compared through their records.
    void Sort() {
        struct Entry {
            std::uint64_t head;
            std::uint32_t position;
        };
        const auto& items = this->records();
        std::vector<Entry> entries;
        entries.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            entries.push_back({records::TextOrder(items[i]->AccountNumber()).head,
                               static_cast<std::uint32_t>(i)});
        const auto goesBefore = [&](const Entry& a, const Entry& b) {
            if (a.head != b.head) return a.head < b.head;
            return items[a.position]->AccountNumber() < items[b.position]->AccountNumber();
        };
        if (std::is_sorted(entries.begin(), entries.end(), goesBefore)) return;
        std::stable_sort(entries.begin(), entries.end(), goesBefore);
        std::vector<std::size_t> order;
        order.reserve(entries.size());
        for (const Entry& entry : entries) order.push_back(entry.position);
        this->Reorder(order);
    }

protected:
    explicit AccountList(std::string name) : Base(std::move(name), Base::Misses::Reported) {}

private:
    records::SharedPool<Record> loaded_;
};

}  // namespace Quorvan93
