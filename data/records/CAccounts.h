#pragma once
// The general-ledger accounts of the data file.

#include "data/records/AccountList.h"
#include "data/records/CAccount.h"

namespace Quorvan93 {

class CAccounts : public AccountList<CAccounts, CAccount> {
public:
    static constexpr const char* kName = "CAccounts";

    CAccounts() : AccountList(kName) {}
};

}  // namespace Quorvan93
