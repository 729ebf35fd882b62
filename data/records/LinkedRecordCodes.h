#pragma once
// The record codes of the source record lists that links reach, in the order a setup holds
// their lines: "D0" GST tax codes, "D1" withholding codes, "D2" payroll categories, "D3"
// accounts, "D6" fuel tax credit accounts. This is the one list of them. A link naming any other
// code reaches nothing and is not carried on (CLinks::Load), and what the setup merge keeps of
// the setup's records that the data file lacks is kept, carried in a backup, restored from it
// and written back to the setup by these codes (KeptSetupLines), so that no record line is kept
// in one place only to be dropped in another.

#include <algorithm>
#include <array>
#include <string_view>

namespace Quorvan93 {

inline constexpr std::array<std::string_view, 5> kLinkedRecordCodes = {"D0", "D1", "D2", "D3",
                                                                       "D6"};

// Whether the field is one of the codes, spelled exactly so.
inline bool IsLinkedRecordCode(std::string_view code) {
    return std::ranges::find(kLinkedRecordCodes, code) != kLinkedRecordCodes.end();
}

// Whether the code is an account's: "D3" for an account, "D6" for a fuel tax credit account,
// spelled exactly so.
inline bool IsAccountRecordCode(std::string_view code) { return code == "D3" || code == "D6"; }

}  // namespace Quorvan93
