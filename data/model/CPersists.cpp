/*
 * Keeps the stored amounts in a list and, beside it, an index from a date's serial number to the
 * 1-based positions of its entries. Single changes (Add1H, Remove1H) adjust the index as they go,
 * while the merges build a new list and call Reindex. Lookups by date trust the index alone, so
 * code that changes items_ has to leave the two in agreement. Lines read from a file pass through
 * CPersist1H::Load, which refuses those without a usable date and amount.
 */
#include "data/model/CPersists.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "data/cells/AmountText.h"
#include "data/model/Internal.h"
#include "data/model/KeptSetupLines.h"
#include "data/model/RecordLine.h"
#include "data/model/StoredAmountText.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace Quorvan93 {

namespace {

// Both ends count: for 30 June 2024 the sum reaches back to 30 June 2023, which is 366 days
// earlier across the leap day.
constexpr long kDaysInSum = 366;

std::optional<long> SerialOf(const std::shared_ptr<CPersist1H>& entry) {
    return entry->StatementDate().Serial();
}

}  // namespace

void CPersist1H::Copy(const CPersist1H& Source) {
    StatementDate(Source.StatementDate());
    Value(Source.Value());
}

// A refused line leaves the entry as it was, since both members are set only after the whole line
// has passed.
bool CPersist1H::Load(std::string_view line, double limit) {
    // Only an amount the statement can hold is one: a text that is no amount (a blank, NaN, a
    // sign behind the digits) says nothing of what was paid, and one far past the limit (1e308)
    // would make the year's sum at 1H no number at all.
    const auto stored = StoredAmountOfLine(line, limit);
    if (!stored) return false;
    StatementDate(stored->date);
    Value(stored->amount);
    return true;
}

void CPersist1H::Output(platform::LineWriter& file) const {
    platform::Guarded("CPersist1H:Output", [&] { file.WriteLine(Line()); });
}

std::string CPersist1H::Line() const {
    // The line ends with a TAB: an empty fourth field.
    return JoinFields(
        {Section(), platform::FormatShortDate(statementDate_), AmountFileText(value_), ""});
}

// The list holds its own copy, so a later change to the caller's object cannot put an entry out of
// step with the index.
void CPersists::Add1H(const std::shared_ptr<CPersist1H>& aPersist) {
    if (!aPersist) throw platform::Error(platform::kErrObjectRequired);
    auto entry = std::make_shared<CPersist1H>();
    entry->Copy(*aPersist);
    items_.push_back(entry);
    // The count is taken after the push, so it is the new entry's own 1-based position.
    positionsByDate_[entry->StatementDate().Serial()].insert(Count1H());
}

void CPersists::Clear1H() {
    items_.clear();
    positionsByDate_.clear();
}

std::shared_ptr<CPersist1H> CPersists::Item1H(std::int32_t index) const {
    if (index < 1 || index > Count1H()) return nullptr;
    return items_[static_cast<size_t>(index - 1)];
}

std::int32_t CPersists::Find1H(const std::string& strDate) const {
    if (items_.empty()) return -1;
    const auto date = platform::ParseDate(strDate);
    if (!date) return -1;
    return Find1H(*date);
}

std::int32_t CPersists::Find1H(const platform::Date& date) const {
    const auto found = positionsByDate_.find(date.Serial());
    // The positions of a date are an ordered set, so its first is the earliest entry; Remove1H
    // drops a set that runs empty, so there is one to read.
    return found == positionsByDate_.end() ? -1 : *found->second.begin();
}

void CPersists::Remove1H(std::int32_t index) {
    if (index < 1 || index > Count1H()) return;
    auto forget = [&](std::int32_t position) {
        const auto found = positionsByDate_.find(
            items_[static_cast<size_t>(position - 1)]->StatementDate().Serial());
        // The date is read from items_, so a position has to be forgotten before its slot is
        // overwritten.
        found->second.erase(position);
        if (found->second.empty()) positionsByDate_.erase(found);
    };
    const std::int32_t last = Count1H();
    forget(index);
    // With five entries and index 2, positions 2 and 5 are forgotten, the fifth entry is put at 2
    // and indexed there, and the spare last slot is dropped. When the index is the last position
    // nothing moves, and forgetting it twice would look for an entry already gone.
    if (index != last) {
        forget(last);
        items_[static_cast<size_t>(index - 1)] = items_.back();
        positionsByDate_[items_.back()->StatementDate().Serial()].insert(index);
    }
    items_.pop_back();
}

platform::Currency CPersists::Sum1H(const std::string& strDate) const {
    if (items_.empty()) return {};
    const auto date = platform::ParseDate(strDate);
    if (!date) return {};
    platform::Currency sum;
    for (const auto& entry : items_) {
        // Amounts dated after the given date give a negative count of days and are left out.
        const long days = date->Serial() - entry->StatementDate().Serial();
        if (days >= 0 && days <= kDaysInSum) sum += entry->Value();
    }
    return sum;
}

void CPersists::Copy(const CPersists& Source) {
    Clear1H();
    for (const auto& entry : Source.items_) Add1H(entry);
}

bool CPersists::Load(std::string_view strBuffer, double limit) {
    auto entry = std::make_shared<CPersist1H>();
    if (!Internal::Load(*entry, strBuffer, limit)) return false;
    Add1H(entry);
    return true;
}

void CPersists::PutInPlaceOfItsDate(const CPersist1H& amount) {
    auto entry = std::make_shared<CPersist1H>();
    entry->Copy(amount);
    items_ = InPlaceOfTheirDates(items_, {entry}, SerialOf);
    Reindex();
}

void CPersists::RemoveDate(const platform::Date& date) {
    // Looked up afresh at each turn, because Remove1H may have moved another entry of the same
    // date into the gap.
    for (auto at = Find1H(date); at != -1; at = Find1H(date)) Remove1H(at);
}

void CPersists::TakeDatesOf(const CPersists& read, const std::optional<platform::Date>& except) {
    // By date, the amounts taken of it: an exact copy of one is passed by.
    std::unordered_map<long, std::unordered_set<std::int64_t>> taken;
    std::vector<std::shared_ptr<CPersist1H>> amounts;
    for (const auto& entry : read.items_) {
        const auto& date = entry->StatementDate();
        if (except && date == *except) continue;
        // Amounts are compared exactly and within their date: 500, 500 and 300 under one date are
        // taken as 500 and 300, while 500 under another date is taken too.
        if (!taken[date.Serial()].insert(entry->Value().Raw()).second) continue;
        auto copy = std::make_shared<CPersist1H>();
        copy->Copy(*entry);
        amounts.push_back(std::move(copy));
    }
    items_ = InPlaceOfTheirDates(items_, amounts, SerialOf);
    // Replacing may shorten or lengthen the list before an entry, so old positions no longer hold.
    Reindex();
}

void CPersists::Reindex() {
    positionsByDate_.clear();
    for (std::int32_t at = 1; at <= Count1H(); ++at)
        positionsByDate_[items_[static_cast<size_t>(at - 1)]->StatementDate().Serial()].insert(at);
}

void CPersists::Output(platform::LineWriter& file) const {
    platform::Guarded("CPersists:Output", [&] {
        for (const auto& entry : items_) Internal::Output(*entry, file);
    });
}

void CPersists::OutputToBackup(platform::LineWriter& file) const {
    platform::Guarded("CPersists:Output", [&] {
        for (const auto& entry : items_)
            file.WriteLine(KeptSetupLines::BackupLine(Internal::Line(*entry)));
    });
}

}  // namespace Quorvan93
