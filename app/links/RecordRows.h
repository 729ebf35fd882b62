#pragma once
// Where each record stands in the link dialog's grid, by its record code and universal code,
// so that a link change finds its rows without a walk over thousands of rows. A record may
// stand in several rows (an account list may hold one number twice).
//
// An open-addressing table of each record's first row, over the codes the grid's rows hold
// (views of them, which must stay where they are while the rows are listed): no copy of a code
// and no allocation per row, so that listing twenty thousand accounts costs little more than
// the listing. Each slot keeps its key's hash beside the row, so that a probe passes other
// keys without reading their codes, and each row its record, so that a question about a listed
// record finds its row without reading the codes at all; the table keeps its room from one
// listing to the next.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/CodeHash.h"

namespace Quorvan {

class RecordRows {
public:
    void Clear() {
        keys_.clear();
        next_.clear();
        last_.clear();
        if (listed_ > 0) std::fill(slots_.begin(), slots_.end(), Slot{});
        listed_ = 0;
        repeats_ = false;
    }

    // Makes room for about `rows` rows.
    void Reserve(int rows) {
        const size_t count = static_cast<size_t>(rows) + 1;
        keys_.reserve(count);
        next_.reserve(count);
        last_.reserve(count);
        if (slots_.size() < 2 * count) Rehash(SizeFor(count));
    }

    // Rows are added in growing order; the texts must outlive their listing here, and the
    // record (its identity only) must keep its codes while it stays listed.
    void Add(const void* record, std::string_view Section, std::string_view code, int row) {
        const auto at = static_cast<size_t>(row);
        if (keys_.size() <= at) {
            keys_.resize(at + 1);
            next_.resize(at + 1, 0);
            last_.resize(at + 1, 0);
        }
        keys_[at] = {Section, code, record};
        if (2 * (++listed_) > slots_.size()) Rehash(SizeFor(listed_));
        const size_t hash = Hash(Section, code);
        Slot& slot = slots_[SlotOf(Section, code, hash, nullptr)];
        if (slot.row == 0) {
            slot = {static_cast<std::uint32_t>(hash), row};
            last_[at] = row;
            return;
        }
        next_[static_cast<size_t>(last_[static_cast<size_t>(slot.row)])] = row;
        last_[static_cast<size_t>(slot.row)] = row;
        repeats_ = true;
    }

    // Whether some record stands in more than one row: otherwise a record's first row is the
    // row of its key.
    bool HasRepeats() const { return repeats_; }

    // Calls `visit(row)` for the rows of the record of these codes in order while it answers
    // true. `record`, where given, is the record whose codes they are.
    template <class Visit>
    void ForEach(std::string_view Section, std::string_view code, Visit visit,
                 const void* record = nullptr) const {
        if (slots_.empty()) return;
        for (int row = slots_[SlotOf(Section, code, Hash(Section, code), record)].row; row != 0;
             row = next_[static_cast<size_t>(row)])
            if (!visit(row)) return;
    }

private:
    struct Key {
        std::string_view Section;
        std::string_view code;
        const void* record = nullptr;
    };
    // A first row (0: empty) and the low half of its key's hash.
    struct Slot {
        std::uint32_t hash = 0;
        int row = 0;
    };

    static size_t SizeFor(size_t count) {
        size_t size = 16;
        while (size < 2 * count) size *= 2;
        return size;
    }
    static size_t Hash(std::string_view Section, std::string_view code) {
        return static_cast<size_t>(Quorvan93::records::RecordKeyHash(Section, code));
    }

    // The slot of the record's first row, or the empty slot where it would go. The listed
    // record itself has its own codes.
    size_t SlotOf(std::string_view Section, std::string_view code, size_t hash,
                  const void* record) const {
        const size_t mask = slots_.size() - 1;
        const auto held = static_cast<std::uint32_t>(hash);
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.row == 0) return i;
            if (slot.hash != held) continue;
            const Key& key = keys_[static_cast<size_t>(slot.row)];
            if ((record && key.record == record) || (key.code == code && key.Section == Section))
                return i;
        }
    }

    // The table's size is a power of two no larger than 2^32, so the hash's low half places a
    // slot as the whole hash does.
    void Rehash(size_t size) {
        std::vector<Slot> old(size);
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const Slot& first : old) {
            if (first.row == 0) continue;
            size_t i = first.hash & mask;
            while (slots_[i].row != 0) i = (i + 1) & mask;
            slots_[i] = first;
        }
    }

    // By row: its record's key, the next row of the same record (0: none), and for a record's
    // first row its last.
    std::vector<Key> keys_;
    std::vector<int> next_;
    std::vector<int> last_;
    // The first rows, placed by their keys' hashes.
    std::vector<Slot> slots_;
    size_t listed_ = 0;
    bool repeats_ = false;
};

}  // namespace Quorvan
