#pragma once
// The general-ledger accounts of the data file.

#include "data/records/AccountList.h"
#include "data/records/CAccount.h"

namespace Quorvan93 {

class CAccounts : public AccountList<CAccounts, CAccount> {
public:
    CAccounts() : AccountList("CAccounts") {}
};

}  // namespace Quorvan93
