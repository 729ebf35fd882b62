#pragma once
// The index behind a record list's lookup by universal code: an open-addressing table of
// (hash of the code, 1-based position). It keeps no copy of the codes; a candidate position is
// confirmed against the code of the record standing there, which the list hands in. Each code
// is entered once, at the first position that holds it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Quorvan93::records {

class RecordIndex {
public:
    void Clear() {
        slots_.clear();
        count_ = 0;
    }

    // The position entered for `code`, or -1. `codeAt(position)` answers the code of the record
    // at a position.
    template <class CodeAt>
    std::int16_t Find(std::string_view code, CodeAt&& codeAt) const {
        if (slots_.empty()) return -1;
        const std::uint32_t hash = Hash(code);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (slot.position == 0) return -1;
            if (slot.hash == hash && codeAt(slot.position) == code) return slot.position;
        }
    }

    // Enters `position` for `code` unless the code is entered already.
    template <class CodeAt>
    void Insert(std::string_view code, std::int16_t position, CodeAt&& codeAt) {
        // At most half the slots are taken, so that a probe meets an empty slot soon.
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const std::uint32_t hash = Hash(code);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (slot.position == 0) {
                slot = {hash, position};
                ++count_;
                return;
            }
            if (slot.hash == hash && codeAt(slot.position) == code) return;
        }
    }

    // Makes room for `count` codes without growing again.
    void Reserve(size_t count) {
        while (2 * count > slots_.size()) Grow();
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::int16_t position = 0;  // 0: empty
    };

    static std::uint32_t Hash(std::string_view code) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(code));
    }
    size_t Mask() const { return slots_.size() - 1; }

    // Doubles the table (16 slots at first); the stored hashes place the entries again.
    void Grow() {
        std::vector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size());
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.position == 0) continue;
            size_t i = slot.hash & Mask();
            while (slots_[i].position != 0) i = (i + 1) & Mask();
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace Quorvan93::records
