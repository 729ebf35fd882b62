#pragma once
// The account lists: every record read is kept, a number present twice included, and the
// list is sorted by account number once after the data file is read. The lookup by number
// does not depend on that order.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "data/model/RecordLine.h"
#include "data/records/RecordList.h"
#include "data/records/RecordSupport.h"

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
            auto record = std::make_shared<Record>();
            record->Load(fields);
            this->AppendOwn(std::move(record));
        });
    }

    // Ascending by account number (exact comparison); equal numbers keep their order.
    void Sort() {
        this->StableSortByKey(
            [](const records::TextOrder& current, const records::TextOrder& next) {
                return next < current;
            },
            [](const Record& record) { return records::TextOrder(record.AccountNumber()); });
    }

protected:
    explicit AccountList(std::string name) : Base(std::move(name), Base::Misses::Reported) {}
};

}  // namespace Quorvan93
