#pragma once
// The stored 1H amounts (P0): the amount reported at 1A under GST option 3, kept by statement
// date in the setup so that the annual form can add up the year's instalments.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Date.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CPersist1H {
public:
    std::string Section() const { return "P0"; }
    const platform::Date& StatementDate() const { return statementDate_; }
    void StatementDate(const platform::Date& value) { statementDate_ = value; }
    // The amount as decimal text.
    const std::string& Value() const { return value_; }
    void Value(const std::string& value) { value_ = value; }
    void Copy(const CPersist1H& Source);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    // Answers whether the date was read; an amount that is not a number is read as 0.
    bool Load(const std::string& line);
    void Output(platform::LineWriter& file) const;
    // The P0 line, as Output writes it.
    std::string Line() const;

    platform::Date statementDate_;
    std::string value_;
};

// The period a statement owns among the stored amounts: its statement date, under which it
// stores its 1A, with the amount it has set there (none where 1A shows nothing).
struct OwnPeriod {
    platform::Date date;
    std::shared_ptr<CPersist1H> amount;
};

// The list is not limited to 16-bit counts and positions: it holds whatever the setup brings.
// The positions of each date are indexed, so that finding and replacing the amount of a date
// takes the same time however long the list; the index follows the list's own members (an
// entry's date changed in place through Item1H is not seen by it).
class CPersists {
public:
    // Appends a copy; entries are not sorted and dates may repeat.
    void Add1H(const std::shared_ptr<CPersist1H>& aPersist);
    void Clear1H();
    std::int32_t Count1H() const { return static_cast<std::int32_t>(items_.size()); }
    // The entry at a 1-based position; empty outside 1 to the count.
    std::shared_ptr<CPersist1H> Item1H(std::int32_t index) const;
    // The position of the first entry of that date; -1 when there is none or the text is not
    // a date.
    std::int32_t Find1H(const std::string& strDate) const;
    std::int32_t Find1H(const platform::Date& date) const;
    // Moves the last entry into the gap; a position outside 1 to the count is ignored.
    void Remove1H(std::int32_t index);
    // The sum of the amounts dated from 366 days before the date up to the date itself; 0 when
    // the text is not a date. An amount that is not a number counts as 0.
    double Sum1H(const std::string& strDate) const;
    void Clear() { Clear1H(); }
    void Copy(const CPersists& Source);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    // A line whose date cannot be read adds no entry.
    void Load(const std::string& strBuffer);
    // The amounts `read` holds (the lines of a setup or a backup, loaded into a list of their
    // own) in place of every amount stored under each of their dates; the other dates keep
    // theirs. So a file read again (an import of the same setup) counts once, while the
    // differing amounts a file holds under one date each count. An exact copy of an amount
    // under its date, as an older import wrote one, is taken once.
    void TakeDatesOf(const CPersists& read);
    void Output(platform::LineWriter& file) const;
    // Each entry's line behind the record code of the lines a backup keeps
    // (KeptSetupLines::kBackupCode): a statement restored from the backup holds the amounts
    // again and adds them up at 1H as this one does, and a reader that does not know the code
    // passes them by.
    void OutputToBackup(platform::LineWriter& file) const;

    std::vector<std::shared_ptr<CPersist1H>> items_;
    // By the date's serial number, the 1-based positions of its entries.
    std::unordered_map<long, std::set<std::int32_t>> positionsByDate_;
};

}  // namespace Quorvan93
