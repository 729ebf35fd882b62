#pragma once
// Counters of the record changes that the link lists' kept answers depend on: any account's
// net activity and any tax code's stored values (their totals), any record's universal code
// (where their links stand), and any change of a list's links (the totals of the others). A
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

std::uint64_t TaxCodeRevision();
// Any field of a tax code's line, read or set, whether or not a list holds the record.
void TaxCodeChanged();

std::uint64_t LinkListRevision();
// A link was added to or taken from a list, or given another record.
void LinkListChanged();

}  // namespace Quorvan93::records
