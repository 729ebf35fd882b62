#include "data/records/CAccount.h"

#include "data/records/CellSets.h"
#include "data/records/RecordSupport.h"

namespace Quorvan93 {

bool CAccount::IsListed(const std::string& cell) const {
    if (cell == "T1")
        return FilterAccount(AccountNumber(), "4") || FilterAccount(AccountNumber(), "8");
    if (cell == "7Z")
        return FilterAccount(AccountNumber(), "1") || FilterAccount(AccountNumber(), "2");
    return IsOneOf(cell, {"1A", "1F", "1H", "5A", "5B", "6A", "6B", "7", "7A", "7C"});
}

}  // namespace Quorvan93
