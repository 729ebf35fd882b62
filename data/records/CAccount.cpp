/*
 * Decides which cells list an account: T1 and 7Z go by the number's first digit, 1A and the
 * link-only cells take any number.
 */
#include "data/records/CAccount.h"

#include "data/cells/CellGroups.h"
#include "data/records/RecordSupport.h"

namespace Quorvan93 {

bool CAccount::IsListed(const std::string& cell) const {
    if (cell == "T1")
        return FilterAccount(AccountNumber(), "4") || FilterAccount(AccountNumber(), "8");
    if (cell == "7Z")
        return FilterAccount(AccountNumber(), "1") || FilterAccount(AccountNumber(), "2");
    // 7Z is answered above.
    return cell == "1A" || kLinkOnlyCells.Has(cell);
}

}  // namespace Quorvan93
