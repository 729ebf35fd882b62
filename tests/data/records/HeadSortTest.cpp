#include "data/records/HeadSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Entry {
    std::uint64_t head;
    std::uint32_t position;
};

// Heads that differ in one byte, in a few, or in all of them, in lists short and long: the
// order is the one a stable sort by head gives.
TEST(HeadSortTest, EntriesComeInTheOrderOfTheirHeadsEqualOnesAsTheyStood) {
    const std::uint64_t masks[] = {0xFF00000000000000, 0x00FF00FF0000FF00, ~std::uint64_t{0}, 0};
    std::mt19937_64 random(11);
    for (const std::uint64_t mask : masks) {
        for (const std::uint32_t count : {0u, 5u, 63u, 64u, 1000u}) {
            std::vector<Entry> entries;
            for (std::uint32_t i = 0; i < count; ++i)
                entries.push_back({(random() % 7 == 0 ? 0 : random()) & mask, i});
            auto expected = entries;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Entry& a, const Entry& b) { return a.head < b.head; });
            Quorvan93::records::StableSortByHead(entries);
            ASSERT_EQ(entries.size(), expected.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                EXPECT_EQ(entries[i].head, expected[i].head) << mask << " " << count << " " << i;
                EXPECT_EQ(entries[i].position, expected[i].position) << mask << " " << count;
            }
        }
    }
}

}  // namespace
