#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/records/CodeHash.h"

using Quorvan93::IsCode;
using Quorvan93::records::CodeHash;
using Quorvan93::records::CompareCodes;

namespace {

// Every byte of a code, at every length, the tail's included, reaches the hash.
TEST(CodeHashTest, EveryByteOfACodeChangesItsHash) {
    for (std::size_t length = 1; length <= 17; ++length) {
        std::string code(length, 'A');
        for (std::size_t i = 0; i < length; ++i) code[i] = static_cast<char>('0' + i % 10);
        const auto hash = CodeHash(code);
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = code;
            other[at] = 'x';
            EXPECT_NE(CodeHash(other), hash) << "length " << length << ", byte " << at;
        }
        EXPECT_NE(CodeHash(code + "0"), hash) << "length " << length;
    }
}

TEST(CodeHashTest, CodesAreTheSameOnlyWhenEveryByteIs) {
    EXPECT_TRUE(IsCode("4-1000", "4-1000"));
    EXPECT_TRUE(IsCode("", ""));
    EXPECT_FALSE(IsCode("4-1000", "4-1001"));
    EXPECT_FALSE(IsCode("4-100", "4-1000"));
}

// Two codes stand in the order of their bytes, as the standard comparison of texts has them,
// whichever byte of whatever length first differs, a byte above 127 included, and a code that
// begins another comes first.
TEST(CodeHashTest, CodesAreOrderedByTheirBytes) {
    const std::string base = "4-1000-ABCDEFGHIJ";
    std::vector<std::string> codes = {"", "\xE9", "4-1000", "4-1000-ABCDEFGHI"};
    for (std::size_t length = 1; length <= base.size(); ++length) {
        const std::string code = base.substr(0, length);
        codes.push_back(code);
        for (std::size_t at = 0; at < length; ++at) {
            for (const char other : {'!', 'Z', '\xC3'}) {
                std::string changed = code;
                changed[at] = other;
                codes.push_back(changed);
            }
        }
    }
    const auto sign = [](int order) { return (order > 0) - (order < 0); };
    for (const auto& a : codes)
        for (const auto& b : codes)
            EXPECT_EQ(CompareCodes(a, b), sign(std::string_view(a).compare(b))) << a << " " << b;
}

}  // namespace
