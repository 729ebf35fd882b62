#pragma once
// The index behind a record list's lookup by universal code: an open-addressing table of
// 1-based positions, each with a few bits of its code's hash. It keeps no copy of the codes; a
// candidate position is confirmed against the code of the record standing there, which the list
// hands in. Each code is entered once, at the first position that holds it. A slot takes four
// bytes, so that the table of a full list stays in the processor's nearer caches.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/CodeHash.h"

namespace Quorvan93::records {

class RecordIndex {
public:
    void Clear() {
        slots_.clear();
        hashes_.clear();
        count_ = 0;
    }

    // The position entered for `code`, or -1. `codeAt(position)` answers the code of the record
    // at a position.
    template <class CodeAt>
    std::int16_t Find(std::string_view code, CodeAt&& codeAt) const {
        if (slots_.empty()) return -1;
        const size_t hash = Hash(code);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (slot.position == 0) return -1;
            if (slot.tag == Tag(hash) && IsCode(codeAt(slot.position), code)) return slot.position;
        }
    }

    // Enters `position` for `code` unless the code is entered already; answers whether it did.
    template <class CodeAt>
    bool Insert(std::string_view code, std::int16_t position, CodeAt&& codeAt) {
        if (IsFull(count_ + 1)) Resize(slots_.empty() ? kFirstSize : 2 * slots_.size());
        return InsertHashed([&] { return code; }, Hash(code), position, codeAt);
    }

    // The index of positions 1 to `count` entered in order, as Insert enters them one by one, with
    // room for `room` codes. The codes are hashed first, then each is entered while the slots of
    // the next few are already on their way: the table of a large list lies beyond the nearest
    // caches, and a slot fetched only when its code comes up held the processor up for each code.
    template <class CodeAt>
    void Build(size_t count, size_t room, CodeAt&& codeAt) {
        Clear();
        Reserve(count > room ? count : room);
        std::vector<size_t> hashes(count);
        for (size_t i = 0; i < count; ++i)
            hashes[i] = Hash(codeAt(static_cast<std::int16_t>(i + 1)));
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) __builtin_prefetch(&slots_[hashes[i + kAhead] & Mask()]);
            const auto position = static_cast<std::int16_t>(i + 1);
            InsertHashed([&] { return codeAt(position); }, hashes[i], position, codeAt);
        }
    }

    // How many codes are entered: as many as the list has records when their codes all differ.
    size_t Count() const { return count_; }

    // The part of a code's hash that the index keeps for each entered position, and the one
    // kept for `position` (0 where it holds none): a position whose kept hash differs from the
    // code's does not hold the code.
    static std::uint32_t KeptHash(std::string_view code) {
        return static_cast<std::uint32_t>(Hash(code));
    }
    std::uint32_t KeptHashAt(std::int16_t position) const {
        const auto at = static_cast<size_t>(position);
        return at >= 1 && at <= hashes_.size() ? hashes_[at - 1] : 0;
    }

    // Follows a reordering of the records whose codes are entered, every position once:
    // `newPositions[p - 1]` is the position the record at p moved to. No code is hashed again.
    void Renumber(const std::vector<std::int16_t>& newPositions) {
        std::vector<std::uint32_t> hashes(hashes_.size());
        for (Slot& slot : slots_) {
            if (slot.position == 0) continue;
            const std::int16_t moved = newPositions[static_cast<size_t>(slot.position - 1)];
            hashes[static_cast<size_t>(moved - 1)] =
                hashes_[static_cast<size_t>(slot.position - 1)];
            slot.position = moved;
        }
        hashes_.swap(hashes);
    }

    // Makes room for `count` codes without growing again.
    void Reserve(size_t count) {
        size_t size = slots_.empty() ? kFirstSize : slots_.size();
        while (IsFull(count, size)) size *= 2;
        if (size > slots_.size()) Resize(size);
        hashes_.reserve(count);
    }

private:
    struct Slot {
        std::uint16_t tag = 0;      // the hash's high bits, which the slot's place does not show
        std::int16_t position = 0;  // 0: empty
    };
    static constexpr size_t kFirstSize = 16;

    // Insert, where the table has room for one more code. The code itself, `codeOf()`, is asked
    // for only where a slot's tag agrees: a list's index built whole does not reach each record
    // a second time.
    template <class CodeOf, class CodeAt>
    bool InsertHashed(CodeOf&& codeOf, size_t hash, std::int16_t position, CodeAt&& codeAt) {
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (slot.position == 0) {
                slot = {Tag(hash), position};
                KeepHash(position, hash);
                ++count_;
                return true;
            }
            if (slot.tag == Tag(hash) && IsCode(codeAt(slot.position), codeOf())) return false;
        }
    }

    // The tag comes from the hash's high bits, a slot's place from its low ones.
    static size_t Hash(std::string_view code) { return static_cast<size_t>(CodeHash(code)); }
    // Positions are mostly entered in order, each one after the last.
    void KeepHash(std::int16_t position, size_t hash) {
        const auto at = static_cast<size_t>(position);
        if (hashes_.size() + 1 == at) {
            hashes_.push_back(static_cast<std::uint32_t>(hash));
            return;
        }
        if (hashes_.size() < at) hashes_.resize(at);
        hashes_[at - 1] = static_cast<std::uint32_t>(hash);
    }
    static std::uint16_t Tag(size_t hash) {
        return static_cast<std::uint16_t>(hash >> (8 * sizeof(size_t) - 16));
    }
    size_t Mask() const { return slots_.size() - 1; }
    // At most three slots in four are taken, so that a probe meets an empty slot soon.
    bool IsFull(size_t count) const { return IsFull(count, slots_.size()); }
    static bool IsFull(size_t count, size_t size) { return 4 * count > 3 * size; }

    // Makes the table `size` slots (a power of two) and places its entries again.
    void Resize(size_t size) {
        std::vector<Slot> old(size);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.position == 0) continue;
            size_t i = hashes_[slot.position - 1] & Mask();
            while (slots_[i].position != 0) i = (i + 1) & Mask();
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    // The low bits of the hash of each entered position's code (by position), which place the
    // entries again when the table grows without reaching the records.
    std::vector<std::uint32_t> hashes_;
    size_t count_ = 0;
};

}  // namespace Quorvan93::records
