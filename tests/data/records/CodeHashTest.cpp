#include <gtest/gtest.h>

#include <string>

#include "data/records/CodeHash.h"

using Quorvan93::IsCode;
using Quorvan93::records::CodeHash;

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

}  // namespace
