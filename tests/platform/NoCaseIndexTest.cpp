#include "platform/NoCaseIndex.h"

#include <gtest/gtest.h>

using platform::NoCaseIndex;

TEST(NoCaseIndex, FindsShortAndLongNamesWhateverTheirCase) {
    NoCaseIndex index;
    index.Add("G1", 0);
    index.Add("g10", 1);
    index.Add("9", 2);
    index.Add("Nameoverseven", 3);
    index.Add("G1", 4);  // the first position stays
    EXPECT_EQ(index.Find("g1"), 0u);
    EXPECT_EQ(index.Find("G10"), 1u);
    EXPECT_EQ(index.Find("9"), 2u);
    EXPECT_EQ(index.Find("NAMEOVERSEVEN"), 3u);
    for (const char* missing : {"", "G", "G1 ", "G100", "[1", "Nameoversevenx"})
        EXPECT_FALSE(index.Find(missing).has_value()) << missing;
    // A name is not found as a shorter one padded with NUL bytes.
    EXPECT_FALSE(index.Find(std::string_view("G1\0", 3)).has_value());
}
