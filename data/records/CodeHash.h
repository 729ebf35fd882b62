#pragma once
// The hash of a record's code for the tables that find records by code, the comparison that
// confirms a code found, and the order of two codes. Codes are short (an account number, a tax code
// with its rate): they are taken eight bytes at a time, and every byte reaches every bit of the
// hash, the high ones and the low ones alike. `salt` keeps apart the codes of tables that share one
// (1 where there is no other).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Quorvan93::records {

// The last `size` (under eight) bytes of a code as one word, each byte in its own place: read as
// two overlapping halves, or as three single bytes, since a copy of a length not known in advance
// is a call into the C library, once for every hash.
inline std::uint64_t TailWord(const char* bytes, std::size_t size) {
    if (size >= 4) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, bytes, sizeof low);
        std::memcpy(&high, bytes + size - 4, sizeof high);
        return low | std::uint64_t{high} << (8 * (size - 4));
    }
    if (size == 0) return 0;
    const auto byte = [&](std::size_t at) {
        return std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * at);
    };
    return byte(0) | byte(size / 2) | byte(size - 1);
}

inline std::uint64_t CodeHash(std::string_view code, std::uint64_t salt = 1) {
    std::uint64_t hash = salt * 0x9E3779B97F4A7C15ull ^ code.size();
    std::size_t at = 0;
    for (; at + 8 <= code.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, code.data() + at, sizeof word);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    hash ^= TailWord(code.data() + at, code.size() - at);
    hash = (hash ^ hash >> 33) * 0xFF51AFD7ED558CCDull;
    hash = (hash ^ hash >> 33) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ hash >> 33;
}

// The first eight bytes of a code as one number, the first byte the most significant and a
// shorter code padded with zero bytes: codes whose heads differ stand in the order of them.
inline std::uint64_t CodeHead(std::string_view code) {
    std::uint64_t word = 0;
    if (code.size() >= 8)
        std::memcpy(&word, code.data(), sizeof word);
    else
        word = TailWord(code.data(), code.size());
    return __builtin_bswap64(word);
}

// -1, 0 or 1 as code `a` comes before, with or after `b` in the order of their bytes (a code
// that begins the other first), eight bytes at a time: a call into the C library for each
// comparison would cost more than comparing codes this short.
inline int CompareCodes(std::string_view a, std::string_view b) {
    for (std::size_t at = 0;; at += 8) {
        const std::uint64_t x = CodeHead({a.data() + at, a.size() - at});
        const std::uint64_t y = CodeHead({b.data() + at, b.size() - at});
        if (x != y) return x < y ? -1 : 1;
        // Heads alike where one code ends within them: it begins the other.
        if (a.size() - at <= 8 || b.size() - at <= 8)
            return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
    }
}

// The hash of a record by its record code and universal code, for tables that hold the records
// of several lists.
inline std::uint64_t RecordKeyHash(std::string_view Section, std::string_view code) {
    return CodeHash(code, CodeHash(Section));
}

}  // namespace Quorvan93::records

namespace Quorvan93 {

// Whether a record code (or another short field, or a record's universal code) is exactly
// `code`, compared a character at a time: the readers ask it of every line, several times a line,
// and every lookup of a record confirms its candidate so, without a call into the C library.
inline bool IsCode(std::string_view field, std::string_view code) {
    if (field.size() != code.size()) return false;
    for (std::size_t i = 0; i < code.size(); ++i)
        if (field[i] != code[i]) return false;
    return true;
}

}  // namespace Quorvan93
