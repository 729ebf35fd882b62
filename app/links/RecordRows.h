#pragma once
// Where each record stands in the link dialog's grid, by its record code and universal code,
// so that a link change finds its rows without a walk over thousands of rows. A record may
// stand in several rows (an account list may hold one number twice).
//
// An open-addressing table of each record's first row, over the codes the grid's rows hold
// (views of them, which must stay where they are while the rows are listed): no copy of a code
// and no allocation per row, so that listing twenty thousand accounts costs little more than
// the listing.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Quorvan {

class RecordRows {
public:
    void Clear() {
        keys_.clear();
        next_.clear();
        last_.clear();
        slots_.clear();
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

    // Rows are added in growing order; the texts must outlive their listing here.
    void Add(std::string_view Section, std::string_view code, int row) {
        const auto at = static_cast<size_t>(row);
        if (keys_.size() <= at) {
            keys_.resize(at + 1);
            next_.resize(at + 1, 0);
            last_.resize(at + 1, 0);
        }
        keys_[at] = {Section, code};
        if (2 * (++listed_) > slots_.size()) Rehash(SizeFor(listed_));
        int& slot = slots_[SlotOf(Section, code)];
        if (slot == 0) {
            slot = row;
            last_[at] = row;
            return;
        }
        next_[static_cast<size_t>(last_[static_cast<size_t>(slot)])] = row;
        last_[static_cast<size_t>(slot)] = row;
        repeats_ = true;
    }

    // Whether some record stands in more than one row: otherwise a record's first row is the
    // row of its key.
    bool HasRepeats() const { return repeats_; }

    // Calls `visit(row)` for the record's rows in order while it answers true.
    template <class Visit>
    void ForEach(std::string_view Section, std::string_view code, Visit visit) const {
        if (slots_.empty()) return;
        for (int row = slots_[SlotOf(Section, code)]; row != 0;
             row = next_[static_cast<size_t>(row)])
            if (!visit(row)) return;
    }

private:
    struct Key {
        std::string_view Section;
        std::string_view code;
    };

    static size_t SizeFor(size_t count) {
        size_t size = 16;
        while (size < 2 * count) size *= 2;
        return size;
    }
    static size_t Hash(std::string_view Section, std::string_view code) {
        return std::hash<std::string_view>{}(code)*31 + std::hash<std::string_view>{}(Section);
    }

    // The slot of the record's first row, or the empty slot (0) where it would go.
    size_t SlotOf(std::string_view Section, std::string_view code) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(Section, code) & mask;; i = (i + 1) & mask) {
            const int slot = slots_[i];
            if (slot == 0) return i;
            const Key& key = keys_[static_cast<size_t>(slot)];
            if (key.code == code && key.Section == Section) return i;
        }
    }

    void Rehash(size_t size) {
        std::vector<int> old(size, 0);
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (int first : old) {
            if (first == 0) continue;
            const Key& key = keys_[static_cast<size_t>(first)];
            size_t i = Hash(key.Section, key.code) & mask;
            while (slots_[i] != 0) i = (i + 1) & mask;
            slots_[i] = first;
        }
    }

    // By row: its record's key, the next row of the same record (0: none), and for a record's
    // first row its last.
    std::vector<Key> keys_;
    std::vector<int> next_;
    std::vector<int> last_;
    // The first rows, placed by their keys' hashes (0: empty).
    std::vector<int> slots_;
    size_t listed_ = 0;
    bool repeats_ = false;
};

}  // namespace Quorvan
