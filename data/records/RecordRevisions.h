#pragma once
// Counters of the record changes that the link lists' kept answers depend on: any account's
// net activity (their totals) and any record's universal code (where their links stand). A
// kept answer is used only while the counter it was made under stands; records of every
// statement count alike, which costs at most a fresh count.

#include <cstdint>

namespace Quorvan93::records {

std::uint64_t AccountAmountRevision();
void AccountAmountChanged();

std::uint64_t IdentityRevision();
// Only a record held by a list counts: links find their records in the lists, so a record in no
// list (one the upgrader fills before a list copies it) is in no link.
void RecordIdentityChanged();

}  // namespace Quorvan93::records
