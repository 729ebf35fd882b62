#pragma once
// The data library's friend members, for the library itself and its tests only: the members
// that load and write the files' lines, wire parents, set used flags, run single checks and
// relay the cells' events are private in their classes, which name `Internal` their friend.
// Code inside the library calls them here: `Internal::Load(*record, line)`.
//
// Other libraries cannot include this header, so the compiler refuses them these members; what
// they legitimately need has a public member of its own (CData::IsUsedCell, IsUsedSection,
// the cell groups of data/cells/CellGroups.h).

#ifndef QUORVAN93_INTERNAL
#error "data/model/Internal.h belongs to the data library and its tests"
#endif

#include <string>
#include <utility>
#include <vector>

#include "data/cells/CErrors.h"

namespace Quorvan93 {

// One forwarder per friend member's name: it calls the member of that name on the object.
#define QUORVAN93_FRIEND_MEMBER(Name)                            \
    template <class Object, class... Args>                       \
    static decltype(auto) Name(Object& object, Args&&... args) { \
        return object.Name(std::forward<Args>(args)...);         \
    }

struct Internal {
    // Wiring and the files' lines.
    QUORVAN93_FRIEND_MEMBER(Init)
    QUORVAN93_FRIEND_MEMBER(SetParent)
    QUORVAN93_FRIEND_MEMBER(SetData)
    QUORVAN93_FRIEND_MEMBER(SetCell)
    QUORVAN93_FRIEND_MEMBER(SetStatement)
    QUORVAN93_FRIEND_MEMBER(Load)
    QUORVAN93_FRIEND_MEMBER(Output)
    QUORVAN93_FRIEND_MEMBER(Sort)
    QUORVAN93_FRIEND_MEMBER(Clear)
    QUORVAN93_FRIEND_MEMBER(Count)
    QUORVAN93_FRIEND_MEMBER(Line)
    QUORVAN93_FRIEND_MEMBER(TakeDatesOf)
    QUORVAN93_FRIEND_MEMBER(OutputToBackup)
    // The statement root's setup files, bound and stored amounts.
    QUORVAN93_FRIEND_MEMBER(MAXVALUE)
    QUORVAN93_FRIEND_MEMBER(ReadFileSetup)
    QUORVAN93_FRIEND_MEMBER(WriteFileSetup)
    QUORVAN93_FRIEND_MEMBER(Update1H)
    QUORVAN93_FRIEND_MEMBER(Count1HFromStoredAmounts)
    QUORVAN93_FRIEND_MEMBER(OwnStoredPeriod)
    QUORVAN93_FRIEND_MEMBER(KeptSetup)
    // Used flags and the cells' relay.
    QUORVAN93_FRIEND_MEMBER(IsUsed)
    QUORVAN93_FRIEND_MEMBER(RefreshAll)
    QUORVAN93_FRIEND_MEMBER(RaiseUpdate)
    QUORVAN93_FRIEND_MEMBER(RaiseRefresh)
    // Links.
    QUORVAN93_FRIEND_MEMBER(LinkManager)
    QUORVAN93_FRIEND_MEMBER(Records)
    QUORVAN93_FRIEND_MEMBER(UseRecords)
    QUORVAN93_FRIEND_MEMBER(SetLinkOnly)
    QUORVAN93_FRIEND_MEMBER(SetValueFromLinks)
    QUORVAN93_FRIEND_MEMBER(LinkChanged)
    QUORVAN93_FRIEND_MEMBER(HoldLoads)
    QUORVAN93_FRIEND_MEMBER(LoadsHeld)
    QUORVAN93_FRIEND_MEMBER(SettleLoads)
    QUORVAN93_FRIEND_MEMBER(EndLoads)
    QUORVAN93_FRIEND_MEMBER(IdentityChanged)
    // Records.
    QUORVAN93_FRIEND_MEMBER(StoredAmount)
    // The error list's flags and single checks.
    QUORVAN93_FRIEND_MEMBER(ModifiedFlag)
    QUORVAN93_FRIEND_MEMBER(CheckErrors)
    QUORVAN93_FRIEND_MEMBER(CheckCell)
    QUORVAN93_FRIEND_MEMBER(CheckField)
    QUORVAN93_FRIEND_MEMBER(CheckLink)
    QUORVAN93_FRIEND_MEMBER(CheckSectionSetup)
    // One row of the findings table, as LogError runs it or for a changed cell.
    QUORVAN93_FRIEND_MEMBER(Run)
};

#undef QUORVAN93_FRIEND_MEMBER

}  // namespace Quorvan93
