#include "data/records/LinkPositions.h"

#include <algorithm>
#include <typeinfo>

#include "data/records/CAccount.h"
#include "data/records/CFTCCode.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CLink.h"
#include "data/records/CPayroll.h"
#include "data/records/CWTaxCode.h"
#include "data/records/CodeHash.h"
#include "data/records/RecordRevisions.h"

namespace Quorvan93 {

namespace {

constexpr std::size_t kFirstSlots = 16;

}  // namespace

// A link without its record answers empty texts, as the walk compares them.
std::uint64_t LinkPositions::HashOf(const CLink& link) {
    return records::RecordKeyHash(link.Section(), link.code());
}

bool LinkPositions::HasCode(const CLink& link, const std::string& code,
                            const std::string& Section) {
    return link.code() == code && link.Section() == Section;
}

// The records whose codes tell the revision when they change.
bool LinkPositions::IsKnown(const CLink& link) {
    const auto& record = link.Data();
    if (!record) return true;
    const auto& object = *record;
    const auto& type = typeid(object);
    return type == typeid(CAccount) || type == typeid(CFTCCode) || type == typeid(CGTaxCode) ||
           type == typeid(CWTaxCode) || type == typeid(CPayroll);
}

// The positions are first built when a link is looked for: reading thousands of links that
// nobody looks for builds nothing.
void LinkPositions::Clear() {
    usable_ = true;
    built_ = false;
    slots_.clear();
    used_ = 0;
}

bool LinkPositions::Build(const Links& links) {
    // Room for every link without growing on the way.
    std::size_t size = kFirstSlots;
    while (4 * links.size() > 3 * size) size *= 2;
    slots_.assign(size, Slot{});
    used_ = 0;
    built_ = false;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (!IsKnown(*links[i])) {
            usable_ = false;
            slots_.clear();
            return false;
        }
        Note(links, i);
    }
    built_ = true;
    revision_ = records::IdentityRevision();
    return true;
}

void LinkPositions::Add(const Links& links) {
    if (!IsKnown(*links.back())) {
        usable_ = false;
        built_ = false;
        slots_.clear();
        return;
    }
    Note(links, links.size() - 1);
}

// Places are noted in ascending order: the first noted stays the first.
void LinkPositions::Note(const Links& links, std::size_t place) {
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    const CLink& link = *links[place];
    const std::uint64_t hash = HashOf(link);
    Slot& slot = slots_[SlotOf(links, hash, link.code(), link.Section())];
    if (slot.count++ > 0) return;
    slot.hash = hash;
    slot.first = static_cast<std::uint32_t>(place);
    ++used_;
}

std::size_t LinkPositions::SlotOf(const Links& links, const CLink& link) const {
    return SlotOf(links, HashOf(link), link.code(), link.Section());
}

std::size_t LinkPositions::SlotOf(const Links& links, std::uint64_t hash, const std::string& code,
                                  const std::string& Section) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.count == 0) return i;
        if (slot.hash == hash && HasCode(*links[slot.first], code, Section)) return i;
    }
}

// Takes the slot out, moving back each slot after it that its probe passed over.
void LinkPositions::Empty(std::size_t slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; slots_[next].count != 0; next = (next + 1) & mask) {
        const std::size_t home = slots_[next].hash & mask;
        // The entry at `next` may move to the hole unless its home lies after the hole.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{};
    --used_;
}

void LinkPositions::Grow() {
    std::vector<Slot> old(std::max(kFirstSlots, 2 * slots_.size()));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.count == 0) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].count != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void LinkPositions::Removing(const Links& links, std::size_t position) {
    if (!built_ || revision_ != records::IdentityRevision()) {
        built_ = false;
        return;
    }
    const std::size_t last = links.size() - 1;
    // The leaving link's code: where it was the first of several, the next one is looked for
    // (seldom: a code is mostly linked once at a cell).
    const std::size_t leaving = SlotOf(links, *links[position]);
    if (slots_[leaving].count == 0) {
        built_ = false;
        return;
    }
    if (slots_[leaving].count == 1) {
        Empty(leaving);
    } else {
        --slots_[leaving].count;
        if (slots_[leaving].first == position) {
            const std::uint64_t hash = slots_[leaving].hash;
            std::size_t next = position + 1;
            while (next < links.size() &&
                   !(HashOf(*links[next]) == hash &&
                     HasCode(*links[next], links[position]->code(), links[position]->Section())))
                ++next;
            slots_[leaving].first = static_cast<std::uint32_t>(next);
        }
    }
    // The last link takes the leaving one's place, which may now be the first of its code.
    if (last == position) return;
    const std::size_t moving = SlotOf(links, *links[last]);
    if (slots_[moving].count == 0) {
        built_ = false;
        return;
    }
    Slot& slot = slots_[moving];
    slot.first = slot.first == last ? static_cast<std::uint32_t>(position)
                                    : std::min(slot.first, static_cast<std::uint32_t>(position));
}

std::optional<std::int16_t> LinkPositions::Find(const Links& links, const std::string& code,
                                                const std::string& Section) {
    if (!usable_) return std::nullopt;
    if ((!built_ || revision_ != records::IdentityRevision()) && !Build(links)) return std::nullopt;
    const Slot& slot = slots_[SlotOf(links, records::RecordKeyHash(Section, code), code, Section)];
    if (slot.count == 0) return std::int16_t{-1};
    return static_cast<std::int16_t>(slot.first + 1);
}

}  // namespace Quorvan93
