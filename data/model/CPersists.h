#pragma once
// The stored 1H amounts (P0): the amount reported at 1A under GST option 3, kept by statement
// date in the setup so that the annual form can add up the year's instalments.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/records/WorkCounter.h"
#include "platform/Currency.h"
#include "platform/Date.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CPersist1H {
public:
    std::string Section() const { return "P0"; }
    // Counted (records::storedAmountDates): how often the dates are read shows how a lookup or
    // merge of the amounts grows with the list.
    const platform::Date& StatementDate() const {
        records::storedAmountDates.Step();
        return statementDate_;
    }
    void StatementDate(const platform::Date& value) { statementDate_ = value; }
    // The amount stored, to four places; its text is made only where its line is written.
    platform::Currency Value() const { return value_; }
    void Value(platform::Currency value) { value_ = value; }
    void Copy(const CPersist1H& Source);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    // Answers whether the line gives a date and an amount the statement can hold: a number no
    // larger than `limit` (MAXVALUE). Nothing is shown: the reader of the file names the lines
    // it refused (StoredAmountsRead).
    bool Load(std::string_view line, double limit);
    void Output(platform::LineWriter& file) const;
    // The P0 line, as Output writes it.
    std::string Line() const;

    platform::Date statementDate_;
    platform::Currency value_;
};

// Whether the statement has set the amount of its own period: the read put the data file's
// header amount at G21, or the user typed, pasted or cleared an instalment amount (G21 to G24),
// or the backup it was restored from holds the amount it set. Only a G21 that the read left
// blank and nobody touched (a data file that brought its own links, an import into it) sets
// none: the setup's amount of the period then stays as it is. The statement's list holds an
// amount of its own period only where it set one, so the list answers it
// (Recalculation::OwnAmountOf).
enum class OwnAmount : std::uint8_t { NotSet, Set };

// The period a statement owns among the stored amounts: its statement date, under which it
// stores its 1A, with the amount it has set there (none where it has set none).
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
    // The sum of the amounts dated from 366 days before the date up to the date itself, exact
    // to the last of their four places; 0 when the text is not a date.
    platform::Currency Sum1H(const std::string& strDate) const;
    void Clear() { Clear1H(); }
    void Copy(const CPersists& Source);
    // A copy of `amount` in place of every amount stored under its date (see InPlaceOfTheirDates).
    void PutInPlaceOfItsDate(const CPersist1H& amount);
    // Takes out every amount stored under the date.
    void RemoveDate(const platform::Date& date);

    // The one rule by which an amount of a period replaces the amounts stored under its date,
    // for the list and for the lines of a setup file alike: `items` with `amounts` in place of
    // every item of each of their dates. The amounts of a date stand where the first item of
    // that date stood, the other items of it gone; those of a date no item holds follow at the
    // end, in their order. Every other item keeps its place, one without a date (`dateOf`
    // answers none) too, so that a file written again keeps the order it was read in. Linear
    // in the items and the amounts.
    template <class Item, class DateOf>
    static std::vector<Item> InPlaceOfTheirDates(const std::vector<Item>& items,
                                                 const std::vector<Item>& amounts, DateOf dateOf);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    // Adds the amount of a P0 line that gives a date and an amount within `limit` (see
    // CPersist1H::Load); answers whether it did.
    bool Load(std::string_view strBuffer, double limit);
    // The amounts `read` holds (the lines of a setup or a backup, loaded into a list of their
    // own) in place of every amount stored under each of their dates; the other dates keep
    // theirs. So a file read again (an import of the same setup) counts once, while the
    // differing amounts a file holds under one date each count. An exact copy of an amount
    // under its date, as an older import wrote one, is taken once. The amounts of `except` (the
    // period a statement stores its own amount for) are neither taken nor replaced: only the
    // statement sets that one.
    void TakeDatesOf(const CPersists& read,
                     const std::optional<platform::Date>& except = std::nullopt);
    void Output(platform::LineWriter& file) const;
    // Each entry's line behind the record code of the lines a backup keeps
    // (KeptSetupLines::kBackupCode): a statement restored from the backup holds the amounts
    // again and adds them up at 1H as this one does, and a reader that does not know the code
    // passes them by.
    void OutputToBackup(platform::LineWriter& file) const;

    // The positions indexed again after the list was made afresh.
    void Reindex();

    std::vector<std::shared_ptr<CPersist1H>> items_;
    // By the date's serial number, the 1-based positions of its entries.
    std::unordered_map<long, std::set<std::int32_t>> positionsByDate_;
};

template <class Item, class DateOf>
std::vector<Item> CPersists::InPlaceOfTheirDates(const std::vector<Item>& items,
                                                 const std::vector<Item>& amounts, DateOf dateOf) {
    // By the date's serial number, the amounts of it, and whether they have been placed.
    struct Replacing {
        std::vector<const Item*> amounts;
        bool placed = false;
    };
    std::unordered_map<long, Replacing> byDate;
    std::vector<long> dates;
    for (const auto& amount : amounts) {
        const std::optional<long> date = dateOf(amount);
        if (!date) continue;
        auto& replacing = byDate[*date];
        if (replacing.amounts.empty()) dates.push_back(*date);
        replacing.amounts.push_back(&amount);
    }
    std::vector<Item> result;
    result.reserve(items.size() + amounts.size());
    auto place = [&](Replacing& replacing) {
        if (replacing.placed) return;
        replacing.placed = true;
        for (const Item* amount : replacing.amounts) result.push_back(*amount);
    };
    for (const auto& item : items) {
        const std::optional<long> date = dateOf(item);
        const auto replacing = date ? byDate.find(*date) : byDate.end();
        if (replacing == byDate.end())
            result.push_back(item);
        else
            place(replacing->second);
    }
    for (const long date : dates) place(byDate[date]);
    return result;
}

}  // namespace Quorvan93
