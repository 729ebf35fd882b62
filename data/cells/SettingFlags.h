#pragma once
// The settings whose saved value the setup merge compares with the data file's, one
// setting-modified flag each in the error list (CErrors::ModifiedFlag). A flag's number is its
// index there, by which the merge sets it and the findings table's row turns it into its
// finding; the fuel tax credit flag came last, after the others had their numbers, so none
// moves.

#include <cstddef>
#include <cstdint>

namespace Quorvan93 {

enum class SettingFlag : std::uint8_t {
    GSTFrequency = 0,
    GSTAccounting = 1,
    GSTCalculation = 2,
    GSTSimplified = 3,
    GSTFreeSales = 4,
    GSTFreePurchases = 5,
    GSTOption = 6,
    GSTInstalmentAmount = 7,
    WithholdingFrequency = 8,
    InstalmentFrequency = 9,
    InstalmentAccounting = 10,
    InstalmentOption = 11,
    InstalmentRate = 12,
    InstalmentAmount = 13,
    FBTFrequency = 14,
    FBTInstalmentAmount = 15,
    FTCClaimed = 16,
};

// As many flags as the last one's number and one.
inline constexpr std::size_t kSettingFlagCount =
    static_cast<std::size_t>(SettingFlag::FTCClaimed) + 1;

// The flag's index in the error list, and whether a number is one.
constexpr int FlagIndex(SettingFlag flag) { return static_cast<int>(flag); }
constexpr bool IsFlagIndex(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < kSettingFlagCount;
}

}  // namespace Quorvan93
