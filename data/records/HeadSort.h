#pragma once
// A stable sort of small entries by a 64-bit head (the first bytes of a code as one number, as
// TextOrder takes them): a byte of the head at a time, from the last, each pass counting the
// entries of every byte value and then placing them in turn. A byte that every head shares takes
// no pass. Sorting a large statement's accounts by comparisons cost as much as the rest of their
// sort; passes over the handful of bytes in which account numbers differ cost a fraction of it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quorvan93::records {

// Entries of equal heads keep their order. `Entry` has a `std::uint64_t head`.
template <class Entry>
void StableSortByHead(std::vector<Entry>& entries) {
    // Below this many, the passes' counts cost more than comparing.
    constexpr std::size_t kFewEntries = 64;
    const auto byHead = [](const Entry& a, const Entry& b) { return a.head < b.head; };
    if (entries.size() < kFewEntries) {
        std::stable_sort(entries.begin(), entries.end(), byHead);
        return;
    }
    std::uint64_t anySet = 0;
    std::uint64_t allSet = ~std::uint64_t{0};
    for (const Entry& entry : entries) {
        anySet |= entry.head;
        allSet &= entry.head;
    }
    const std::uint64_t varying = anySet ^ allSet;
    std::vector<Entry> spare(entries.size());
    Entry* from = entries.data();
    Entry* to = spare.data();
    for (unsigned shift = 0; shift < 64; shift += 8) {
        if ((varying >> shift & 0xFF) == 0) continue;
        const auto byteOf = [shift](const Entry& entry) { return entry.head >> shift & 0xFF; };
        std::array<std::size_t, 256> starts{};
        for (std::size_t i = 0; i < entries.size(); ++i) ++starts[byteOf(from[i])];
        std::size_t start = 0;
        for (std::size_t& count : starts) start += std::exchange(count, start);
        for (std::size_t i = 0; i < entries.size(); ++i) to[starts[byteOf(from[i])]++] = from[i];
        std::swap(from, to);
    }
    if (from != entries.data()) std::copy(from, from + entries.size(), entries.data());
}

}  // namespace Quorvan93::records
