#pragma once
// Holds the show-zero flags of the links a file brings back for the life of a scope (a reader's
// pass over its lines), and writes them when the scope ends, on every path out of it: the
// checks and totals behind each flag then run once per list instead of once per link. The
// links that run no rule (accounts, thousands of them at T1) are announced there too, once per
// list, rather than one by one to listeners who only show the cell again. The busy pointer shows
// for the whole run, rather than being set and put back for each link.

#include "data/model/Internal.h"
#include "data/records/CLinks.h"
#include "platform/Ui.h"

namespace Quorvan93 {

class LinkLoadRun {
public:
    explicit LinkLoadRun(CLinks& links) : links_(links) { Internal::HoldLoads(links_); }
    // Before anything else of the file sets a cell's flag (a value line), so that the two come
    // in the order of the file.
    void Settle() { Internal::SettleLoads(links_); }
    ~LinkLoadRun() { Internal::EndLoads(links_); }
    LinkLoadRun(const LinkLoadRun&) = delete;
    LinkLoadRun& operator=(const LinkLoadRun&) = delete;

private:
    platform::BusyPointer busy_;
    CLinks& links_;
};

}  // namespace Quorvan93
