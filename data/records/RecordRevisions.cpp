#include "data/records/RecordRevisions.h"

namespace Quorvan93::records {

namespace {

// Used on the user-interface thread only, as the statement is.
std::uint64_t g_accountAmounts = 1;
std::uint64_t g_identities = 1;

}  // namespace

std::uint64_t AccountAmountRevision() { return g_accountAmounts; }
void AccountAmountChanged() { ++g_accountAmounts; }

std::uint64_t IdentityRevision() { return g_identities; }
void RecordIdentityChanged() { ++g_identities; }

}  // namespace Quorvan93::records
