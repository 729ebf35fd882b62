#pragma once
// Where the links of the records named by a run of removals (the link dialog's None over
// thousands of accounts) stand in their list, and how they move as the run takes them out.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/CLink.h"
#include "data/records/CLinkList.h"

namespace Quorvan93::records {

// The places of one record's links in a list: one kept in place, more only where the record
// is linked more than once.
class LinkPlaces {
public:
    void Add(std::uint32_t place) {
        if (first_ == kNone)
            first_ = place;
        else
            more_.push_back(place);
    }
    bool Empty() const { return first_ == kNone && more_.empty(); }
    // Takes out the first place.
    std::uint32_t TakeFirst() {
        const auto lowest = std::min_element(more_.begin(), more_.end());
        if (first_ != kNone && (lowest == more_.end() || first_ < *lowest))
            return std::exchange(first_, kNone);
        const std::uint32_t place = *lowest;
        more_.erase(lowest);
        return place;
    }
    void Replace(std::uint32_t from, std::uint32_t to) {
        if (first_ == from)
            first_ = to;
        else
            *std::find(more_.begin(), more_.end(), from) = to;
    }

private:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    std::uint32_t first_ = kNone;
    std::vector<std::uint32_t> more_;
};

// The places of the links of each key's record: keys of the same record codes and universal
// codes share theirs. The keys are taken in the order of their codes: the grid lists each
// list's records in the list's order (accounts by number), so they mostly come in that order
// and are sorted only where they do not; keys of one record then stand together. A link finds
// its record without reading a code: as the record after the one found last where the links
// stand in the keys' order (after All), or else by the very record a key names, in a small
// table of the keys' records. Only a link to a record that no key names as itself (or keys
// that name none) is looked for by its codes, by a binary search. No copy of a code is kept:
// the keys' texts outlive the places.
//
// A table of the keys by their codes' hashes served before: each key and each link reached a
// slot there, the key and its texts in places of memory far apart, which on twenty thousand
// accounts was most of None's time.
class RunKeyPlaces {
public:
    using Keys = std::vector<CLinkList::LinkKey>;

    explicit RunKeyPlaces(const Keys& keys);

    // The places of the record of key `k` (those of every key naming the same record).
    LinkPlaces& OfKey(std::size_t k) { return places_[recordOfKey_[k]]; }
    // The places of the record of the link, where some key names it; none for any other.
    LinkPlaces* Find(const CLink& link) {
        const IData* record = link.Data().get();
        if (next_ < firstKeys_.size() && record != nullptr &&
            keys_[firstKeys_[next_]].record == record)
            return &places_[next_++];
        return FindOutOfOrder(link);
    }

private:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    // A key's record as itself, in the table of them, with its record of codes.
    struct Slot {
        const IData* record = nullptr;
        std::uint32_t codes = kNone;
    };

    // Numbers the records of codes in the order `keyAt(0)`, `keyAt(1)`, ... gives the keys;
    // false, having numbered some, where that order is not the order of their codes.
    template <class KeyAt>
    bool NumberRecords(KeyAt keyAt);
    // Find for a link that does not follow the one found last.
    LinkPlaces* FindOutOfOrder(const CLink& link);
    void TableRecords();
    std::uint32_t SlotOf(const IData* record) const;
    // The records of codes that the very record belongs to; kNone where no key names it.
    std::uint32_t CodesOf(const IData* record);
    // The records of codes of those codes; kNone where no key has them.
    std::uint32_t CodesOf(std::string_view Section, std::string_view code) const;

    const Keys& keys_;
    // By record of codes, in the order of the codes: its first key; by key, its record.
    std::vector<std::uint32_t> firstKeys_;
    std::vector<std::uint32_t> recordOfKey_;
    std::vector<LinkPlaces> places_;
    // The keys' records as themselves, by their addresses' hashes; made when first needed.
    std::vector<Slot> slots_;
    // The record of codes after the one found last.
    std::uint32_t next_ = 0;
};

}  // namespace Quorvan93::records
