/*
 * Keeps four separate counters that start at 1 and only count up, so an answer marked with 0
 * matches none of them and one marked with a counter's value goes stale at the next change.
 */
#include "data/records/RecordRevisions.h"

namespace Quorvan93::records {

namespace {

// Used on the user-interface thread only, as the statement is.
std::uint64_t g_accountAmounts = 1;
std::uint64_t g_identities = 1;
std::uint64_t g_taxCodes = 1;
std::uint64_t g_linkLists = 1;

}  // namespace

std::uint64_t AccountAmountRevision() { return g_accountAmounts; }
void AccountAmountChanged() { ++g_accountAmounts; }

std::uint64_t IdentityRevision() { return g_identities; }
void RecordIdentityChanged() { ++g_identities; }

std::uint64_t TaxCodeRevision() { return g_taxCodes; }
void TaxCodeChanged() { ++g_taxCodes; }

std::uint64_t LinkListRevision() { return g_linkLists; }
void LinkListChanged() { ++g_linkLists; }

}  // namespace Quorvan93::records
