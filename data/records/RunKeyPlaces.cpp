/*
 * Groups the keys of a run by their codes, numbers the groups in code order and holds the places
 * of the links of each. The constructor does the numbering; a lookup then turns a link into a
 * group number, by the record's address first and by its codes second. The caller's keys are
 * referred to, not copied, so they must stay unchanged while the object is in use.
 */
#include "data/records/RunKeyPlaces.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "data/records/CodeHash.h"

namespace Quorvan93::records {

namespace {

// In the order of the record codes, then the universal codes.
int CompareKeys(std::string_view aSection, std::string_view aCode, std::string_view bSection,
                std::string_view bCode) {
    // The keys of a run mostly share their record code.
    if (!IsCode(aSection, bSection)) return CompareCodes(aSection, bSection);
    return CompareCodes(aCode, bCode);
}

int CompareKeys(const CLinkList::LinkKey& a, const CLinkList::LinkKey& b) {
    return CompareKeys(a.Section, a.code, b.Section, b.code);
}

// A record's address spread over the table's slots: the low bits of an allocation's address
// say little.
std::size_t AddressHash(const IData* record) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(record) >> 4) *
                                    0x9E3779B97F4A7C15ull);
}

}  // namespace

RunKeyPlaces::RunKeyPlaces(const Keys& keys) : keys_(keys), recordOfKey_(keys.size()) {
    // The first pass takes the keys as they stand and gives up at the first one out of order; only
    // then are indexes sorted and the numbering started over. The keys themselves do not move, so
    // OfKey still takes the caller's numbers.
    if (!NumberRecords([](std::size_t at) { return static_cast<std::uint32_t>(at); })) {
        std::vector<std::uint32_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0U);
        std::stable_sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) {
            return CompareKeys(keys[a], keys[b]) < 0;
        });
        NumberRecords([&order](std::size_t at) { return order[at]; });
    }
    // Sized once, after the numbering, so the pointers Find hands out are not moved by later
    // growth.
    places_.resize(firstKeys_.size());
}

template <class KeyAt>
bool RunKeyPlaces::NumberRecords(KeyAt keyAt) {
    firstKeys_.clear();
    firstKeys_.reserve(keys_.size());
    // The head of the last record's code: keys of one record code are mostly told apart by the
    // first eight bytes of their codes.
    std::uint64_t lastHead = 0;
    for (std::size_t at = 0; at < keys_.size(); ++at) {
        const std::uint32_t k = keyAt(at);
        const CLinkList::LinkKey& key = keys_[k];
        const std::uint64_t head = CodeHead(key.code);
        int order = -1;
        if (!firstKeys_.empty()) {
            const CLinkList::LinkKey& last = keys_[firstKeys_.back()];
            if (!IsCode(last.Section, key.Section))
                order = CompareCodes(last.Section, key.Section);
            else if (lastHead != head)
                order = lastHead < head ? -1 : 1;
            else
                order = CompareCodes(last.code, key.code);
        }
        if (order > 0) return false;
        if (order < 0) {
            firstKeys_.push_back(k);
            lastHead = head;
        }
        // Stored under the key's own number, not its turn: keys with codes A, A, B get 0, 0, 1,
        // and firstKeys_ holds 0, 2.
        recordOfKey_[k] = static_cast<std::uint32_t>(firstKeys_.size() - 1);
    }
    return true;
}

void RunKeyPlaces::TableRecords() {
    // Doubling keeps the size a power of two, as the mask in SlotOf needs, and the table at most
    // two thirds full, so a search always meets an empty slot. Twenty keys get 32 slots.
    std::size_t size = 16;
    while (2 * size < 3 * keys_.size()) size *= 2;
    slots_.assign(size, Slot{});
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        if (keys_[k].record == nullptr) continue;
        Slot& slot = slots_[SlotOf(keys_[k].record)];
        slot = {keys_[k].record, recordOfKey_[k]};
    }
}

std::uint32_t RunKeyPlaces::SlotOf(const IData* record) const {
    const std::size_t mask = slots_.size() - 1;
    // Ends at the record's own slot or at the empty one where it would go, so filling and looking
    // up share this search; an empty slot answers kNone.
    for (std::size_t i = AddressHash(record) >> 32 & mask;; i = (i + 1) & mask) {
        if (slots_[i].record == nullptr || slots_[i].record == record)
            return static_cast<std::uint32_t>(i);
    }
}

std::uint32_t RunKeyPlaces::CodesOf(const IData* record) {
    // Made at the first link out of the keys' order: links in that order need none.
    if (slots_.empty()) TableRecords();
    return slots_[SlotOf(record)].codes;
}

std::uint32_t RunKeyPlaces::CodesOf(std::string_view Section, std::string_view code) const {
    const auto found =
        std::lower_bound(firstKeys_.begin(), firstKeys_.end(), 0, [&](std::uint32_t k, int) {
            return CompareKeys(keys_[k].Section, keys_[k].code, Section, code) < 0;
        });
    // The search stops at the first group not below the codes, which may be a later one, so
    // equality is checked as well.
    if (found == firstKeys_.end() ||
        CompareKeys(keys_[*found].Section, keys_[*found].code, Section, code) != 0)
        return kNone;
    return static_cast<std::uint32_t>(found - firstKeys_.begin());
}

LinkPlaces* RunKeyPlaces::FindOutOfOrder(const CLink& link) {
    const IData* record = link.Data().get();
    std::uint32_t codes = record != nullptr ? CodesOf(record) : kNone;
    if (codes == kNone) {
        const std::string section = link.Section();
        codes = CodesOf(section, link.code());
    }
    if (codes == kNone) return nullptr;
    // Lets Find settle a link to the following group with one address comparison. A miss returns
    // earlier and leaves next_ as it was.
    next_ = codes + 1;
    return &places_[codes];
}

}  // namespace Quorvan93::records
