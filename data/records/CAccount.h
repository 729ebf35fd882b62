#pragma once
// One general-ledger account of the period with its net activity (a "D3" line). Accounts are
// linked at T1, at 1A and at the link-only cells, where they document a value the user enters.

#include <string>

#include "data/records/AccountRecord.h"

namespace Quorvan93 {

class CAccounts;

class CAccount : public AccountRecord<CAccount, CAccounts> {
public:
    static constexpr const char* kName = "CAccount";
    static constexpr const char* kSection = "D3";

    // Income accounts (4, 8) at T1, balance-sheet accounts (1, 2) at 7Z, every account at 1A
    // and the link-only cells other than 7Z.
    bool IsListed(const std::string& cell) const override;
};

}  // namespace Quorvan93
