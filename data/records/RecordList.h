#pragma once
// What every list of source records shares: its records at positions 1 to Count (16-bit
// positions, so at most 32,767 records), the lookup of a record by its universal code, the
// announcement of the records that may be linked at a cell, and the writing of their lines.
//
// The lookup keeps an index from universal code to the first position holding it, so that it
// answers at once whether or not the list is sorted; records tell their list when their
// identity changes, and the index is built again on the next lookup. The index is built by the
// first lookup, not while a list is read that no lookup needs until it is sorted (the accounts),
// and then kept up to date as records are appended. Records hand the index their code by
// reference (CodeKey), so a lookup builds no text. Lookups that walk the list in runs, as a
// file's records do, are answered along the runs without the index (LookupRuns.h) while the
// list's codes all differ.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/LookupRuns.h"
#include "data/records/RecordIndex.h"
#include "data/records/WorkCounter.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Event.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace Quorvan93 {

class CData;

template <class Self, class Record>
class RecordList {
public:
    using RecordPtr = std::shared_ptr<Record>;
    static constexpr std::int32_t kMaxCount = 32767;

    struct Events {
        platform::Event<RecordPtr, std::int16_t> List;
    } events;

    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

    // The list's own record at a 1-based position, or the one whose universal code is `code`;
    // nothing when there is none (see Misses for which misses show the error box).
    RecordPtr Item(int index) const {
        return platform::Guarded(Tag("Item"), RecordPtr{}, [&] {
            if (misses_ == Misses::QuietBelowFirst && items_.empty()) return RecordPtr{};
            return At(platform::ToInteger(index));
        });
    }
    RecordPtr Item(const std::string& code) const {
        return platform::Guarded(Tag("Item"), RecordPtr{}, [&] {
            if (misses_ == Misses::QuietBelowFirst && items_.empty()) return RecordPtr{};
            return At(Find(code));
        });
    }

    // The first position whose record has exactly that universal code, or -1.
    std::int16_t Find(std::string_view code) const {
        // Most lookups are answered near the last one, where nothing can fail: only building or
        // probing the index goes under the guard. An index built anew knows no last lookup.
        if (indexed_) {
            if (const std::int16_t near = FindNearLast(code); near > 0) return near;
        }
        return platform::Guarded(Tag("Find"), std::int16_t{-1}, [&] {
            if (!indexed_) BuildIndex();
            const std::int16_t found = index_.Find(code, CodeAt());
            if (found > 0) {
                runs_.Start(found);
                lastFound_ = found;
            }
            return found;
        });
    }
    bool Exists(std::string_view code) const { return Find(code) != -1; }

    void Clear() {
        Detach();
        items_.clear();
        index_.Clear();
        lastFound_ = 0;
        runs_.Clear();
        RecordsMoved();
    }

    // Every record of the source, in position order, offered to this list's own Add.
    void Copy(const Self& Source) {
        Clear();
        for (const auto& record : Source.items_) self().Add(*record);
    }

    // Raises List for each record, in position order, that may be linked at the cell.
    void GenerateList(const std::string& cell) {
        platform::Guarded(Tag("GenerateList"), [&] {
            // A handler may change the list; the walk re-reads its length at every step.
            for (std::int32_t position = 1; position <= Count(); ++position) {
                RecordPtr record = items_[static_cast<size_t>(position - 1)];
                if (!record->IsListed(cell)) continue;
                auto index = static_cast<std::int16_t>(position);
                events.List.Raise(record, index);
            }
        });
    }

    // The records in position order, for walks that need neither a position nor a shared_ptr
    // copy of each record.
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

    // Moves whenever a held record may have changed its position or its
    // universal code (a sort, a new identity, Clear); appending moves nothing. An answer by
    // position holds while it stands.
    std::uint64_t Revision() const { return revision_; }
    // Whether a record writes its own line; the tax code lists write their base records only.
    static bool WritesOwnLine(const Record&) { return true; }

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    // The line of every record that writes one, in position order.
    void Output(platform::LineWriter& file, bool setup) const {
        platform::Guarded(Tag("Output"), [&] {
            for (const auto& record : items_)
                if (Self::WritesOwnLine(*record)) record->Output(file, setup);
        });
    }
    // A record held by the list changed its universal code.
    void IdentityChanged() const { RecordsMoved(); }

protected:
    // How Item answers a miss: the tax code lists give nothing quietly when they are empty or
    // the position is below 1 (-1 from Find included) and report only a position beyond the
    // last; the other lists report every miss in the error box.
    enum class Misses { QuietBelowFirst, Reported };

    RecordList(std::string name, Misses misses) : name_(std::move(name)), misses_(misses) {}
    ~RecordList() { Detach(); }

    // A fresh record holding a copy of `source`, with this list as its parent.
    RecordPtr Adopt(const Record& source) {
        auto record = std::make_shared<Record>();
        record->Copy(source);
        record->SetParent(&self());
        return record;
    }

    // Stores a record made for this list (one read from a line) as it is, rather than a copy.
    void AppendOwn(RecordPtr record) {
        record->SetParent(&self());
        Append(std::move(record));
    }

    // Stores the record at position Count + 1; beyond 32,767 records an overflow.
    void Append(RecordPtr record) {
        if (Count() >= kMaxCount) throw platform::Error(platform::kErrOverflow);
        items_.push_back(std::move(record));
        if (indexed_)
            index_.Insert(items_.back()->CodeKey(), static_cast<std::int16_t>(Count()), CodeAt());
    }

    // Append, unless the list holds the record's universal code already; answers whether it
    // appended. One probe of the index both looks for the code and enters it.
    bool AppendIfNew(RecordPtr record) {
        if (!indexed_) BuildIndex();
        if (Count() >= kMaxCount) {
            if (index_.Find(record->CodeKey(), CodeAt()) != -1) return false;
            throw platform::Error(platform::kErrOverflow);
        }
        const auto position = static_cast<std::int16_t>(Count() + 1);
        if (!index_.Insert(record->CodeKey(), position, CodeAt())) return false;
        items_.push_back(std::move(record));
        return true;
    }

    // Passes over positions 1 to Count - 1, exchanging a record with the next one when
    // `nextGoesFirst(current, next)`, until a pass exchanges nothing. Equal records keep their
    // order.
    template <class Rule>
    void BubbleSort(Rule nextGoesFirst) {
        bool moved = false;
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            for (size_t i = 0; i + 1 < items_.size(); ++i) {
                records::sortComparisons.Step();
                if (nextGoesFirst(*items_[i], *items_[i + 1])) {
                    std::swap(items_[i], items_[i + 1]);
                    exchanged = true;
                }
            }
            moved = moved || exchanged;
        }
        if (moved) RecordsMoved();
    }

    // The order the passes of BubbleSort end in, for a rule that orders any two of the records
    // alike whichever way they meet (a strict weak ordering, as the callers check): a stable
    // sort of positions `first` to `last` (0-based, end excluded), without the passes, which
    // grow with the square of the count. Records that stand in that order already keep their
    // places, and the list its index.
    template <class Rule>
    void StableSort(Rule nextGoesFirst, size_t first, size_t last) {
        const auto begin = items_.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = items_.begin() + static_cast<std::ptrdiff_t>(last);
        const auto goesBefore = [&](const RecordPtr& a, const RecordPtr& b) {
            records::sortComparisons.Step();
            return nextGoesFirst(*b, *a);
        };
        if (std::is_sorted(begin, end, goesBefore)) return;
        std::stable_sort(begin, end, goesBefore);
        RecordsMoved();
    }
    template <class Rule>
    void StableSort(Rule nextGoesFirst) {
        StableSort(nextGoesFirst, 0, items_.size());
    }

    // StableSort of each run of neighbouring records that `inRun` holds for, the records between
    // the runs keeping their places.
    template <class Rule, class InRun>
    void StableSortRuns(Rule nextGoesFirst, InRun inRun) {
        const auto isIn = [&](const RecordPtr& record) { return inRun(*record); };
        for (auto first = items_.begin(); first != items_.end();) {
            first = std::find_if(first, items_.end(), isIn);
            const auto last = std::find_if_not(first, items_.end(), isIn);
            StableSort(nextGoesFirst, static_cast<size_t>(first - items_.begin()),
                       static_cast<size_t>(last - items_.begin()));
            first = last;
        }
    }

    // Puts the records in the order `order` gives: the 0-based positions of the records, first
    // to last. The index follows the records to their new places rather than being built again.
    void Reorder(const std::vector<size_t>& order) {
        if (std::is_sorted(order.begin(), order.end())) return;
        std::vector<std::int16_t> newPositions(items_.size());
        for (size_t place = 0; place < order.size(); ++place)
            newPositions[order[place]] = static_cast<std::int16_t>(place + 1);
        // Moved in place, one cycle of the permutation at a time, rather than into a list made
        // anew: a large list's new storage is memory the process touches for the first time. A
        // record's new position is negative while it is marked as moved.
        for (size_t start = 0; start < items_.size(); ++start) {
            if (order[start] == start || newPositions[start] < 0) continue;
            RecordPtr carried = std::move(items_[start]);
            size_t place = start;
            for (size_t from = order[place]; from != start; from = order[place]) {
                items_[place] = std::move(items_[from]);
                newPositions[from] = -newPositions[from];
                place = from;
            }
            items_[place] = std::move(carried);
            newPositions[start] = -newPositions[start];
        }
        for (auto& position : newPositions)
            if (position < 0) position = static_cast<std::int16_t>(-position);
        RecordsReordered(newPositions);
    }

    std::vector<RecordPtr>& records() { return items_; }
    const std::vector<RecordPtr>& records() const { return items_; }
    platform::MemberTag Tag(const char* member) const { return {name_, member}; }

private:
    Self& self() { return static_cast<Self&>(*this); }

    // Records changed places or codes: the index is out of date, and so are answers by position.
    void RecordsMoved() const {
        indexed_ = false;
        ++revision_;
    }
    // Records changed places only (`newPositions` as RecordIndex::Renumber takes it): answers by
    // position are out of date; an index of codes that all differ is renumbered, since each code
    // still stands at one place, while any other is built again.
    void RecordsReordered(const std::vector<std::int16_t>& newPositions) {
        ++revision_;
        lastFound_ = 0;
        runs_.Clear();
        if (indexed_ && index_.Count() == items_.size())
            index_.Renumber(newPositions);
        else
            indexed_ = false;
    }

    // The position the last lookup found when it holds the code, or the one after the end of a
    // run of lookups; -1 when neither does.
    std::int16_t FindNearLast(std::string_view code) const {
        // Callers often ask for the code they found last (whether it exists, then its record).
        // Since the index was built no identity changed and nothing moved, so that position
        // still is the first holding its code.
        if (lastFound_ > 0 && IsCode(CodeAt()(lastFound_), code)) return lastFound_;
        // While the codes all differ, a position holding the code is the first one.
        if (index_.Count() != items_.size()) return -1;
        const std::uint32_t hash = records::RecordIndex::KeptHash(code);
        const std::int16_t found = runs_.Continue(
            code, Count(), [&](std::int16_t next) { return index_.KeptHashAt(next) == hash; },
            CodeAt());
        if (found > 0) lastFound_ = found;
        return found;
    }

    RecordPtr At(std::int32_t position) const {
        if (misses_ == Misses::QuietBelowFirst && position < 1) return nullptr;
        if (position < 1 || position > Count()) throw platform::Error(platform::kErrSubscript);
        return items_[static_cast<size_t>(position - 1)];
    }

    void BuildIndex() const {
        lastFound_ = 0;
        runs_.Clear();
        index_.Build(items_.size(), items_.size(), CodeAt());
        indexed_ = true;
    }

    // The code of the record at a 1-based position, as the index confirms its candidates.
    auto CodeAt() const {
        return [this](std::int16_t position) -> std::string_view {
            return items_[static_cast<size_t>(position - 1)]->CodeKey();
        };
    }

    // Records that leave the list no longer reach back into it.
    void Detach() {
        for (const auto& record : items_) record->SetParent(nullptr);
    }

    std::string name_;
    Misses misses_;
    CData* parent_ = nullptr;
    std::vector<RecordPtr> items_;
    mutable records::RecordIndex index_;
    // The position Find answered last, or 0, and the runs of its answers; forgotten whenever the
    // index is built or the records move.
    mutable std::int16_t lastFound_ = 0;
    mutable records::LookupRuns runs_;
    mutable std::uint64_t revision_ = 0;
    mutable bool indexed_ = false;
};

}  // namespace Quorvan93
