#pragma once
// The stored 1H amounts (P0 lines) that one setup or backup brings, as it is read. An amount
// counts only where its line gives a date and a figure the statement can hold: a number no
// larger than the statement's limit (MAXVALUE). A text that is no number (a blank, NaN, inf, a
// sign behind the digits) says nothing of what was paid, and a figure far past the limit (1e308)
// would make the year's sum at 1H no number at all, wiping the sound amounts with it. Such a
// line is refused: 1H counts the others, and the lines refused are named, by their numbers, in
// one message that names the file. A setup keeps a refused line as it stands
// (StoredAmountLines), so that an amount mistyped by hand can be put right there.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/model/CPersists.h"
#include "data/model/RefusedLines.h"

namespace Quorvan93 {

class StoredAmountsRead {
public:
    // `limit`: the largest amount the statement can hold (MAXVALUE).
    explicit StoredAmountsRead(double limit) : limit_(limit) {}

    // The P0 line `line`, the `number`th line of its file.
    void Read(std::string_view line, std::int64_t number);
    // The amounts of the lines taken, in their order.
    const CPersists& Amounts() const { return amounts_; }
    // How the statement's 1H stands to the amounts read: their sum (with the refused left
    // out), or the figure the backup gives, which counted every amount it was written with.
    enum class OneH : std::uint8_t { SumOfThoseRead, AsTheBackupGivesIt };
    // Names the lines refused in one message that names the file and says truly what 1H holds;
    // nothing where none was.
    void ShowRefused(const std::string& fileName, OneH oneH = OneH::SumOfThoseRead) const;

private:
    double limit_;
    CPersists amounts_;
    RefusedLines refused_;
};

}  // namespace Quorvan93
