#pragma once
// The hash of a record's code for the tables that find records by code. Codes are short (an
// account number, a tax code with its rate): they are taken eight bytes at a time, and every
// byte reaches every bit of the hash, the high ones and the low ones alike. `salt` keeps apart
// the codes of tables that share one (1 where there is no other).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Quorvan93::records {

inline std::uint64_t CodeHash(std::string_view code, std::uint64_t salt = 1) {
    std::uint64_t hash = salt * 0x9E3779B97F4A7C15ull ^ code.size();
    std::size_t at = 0;
    for (; at + 8 <= code.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, code.data() + at, sizeof word);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, code.data() + at, code.size() - at);
    hash ^= rest;
    hash = (hash ^ hash >> 33) * 0xFF51AFD7ED558CCDull;
    hash = (hash ^ hash >> 33) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ hash >> 33;
}

// Whether two codes are the same. Codes are a few bytes long, mostly of one length, and found
// equal far more often than not: compared here in place, without a call into the C library for
// every candidate a lookup confirms.
inline bool SameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace Quorvan93::records
