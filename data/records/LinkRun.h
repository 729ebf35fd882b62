#pragma once
// Holds a run of changes to one link list for the life of a scope (see CLinkList::BeginRun).
// Finish sets the list's cell and lets its errors reach the caller; a scope left without
// Finish (an error on its way out) still sets the cell, quietly, so that the statement never
// keeps a value that its links no longer give.

#include "data/records/CLinkList.h"
#include "platform/ErrorBox.h"

namespace Quorvan93 {

class LinkRun {
public:
    explicit LinkRun(CLinkList& list) : list_(list) { list_.BeginRun(); }
    void Finish() {
        finished_ = true;
        list_.EndRun();
    }
    ~LinkRun() {
        if (finished_) return;
        // The error that left the scope is the one the caller hears of.
        platform::Guarded(platform::kQuietly, [&] { list_.EndRun(); });
    }
    LinkRun(const LinkRun&) = delete;
    LinkRun& operator=(const LinkRun&) = delete;

private:
    CLinkList& list_;
    bool finished_ = false;
};

}  // namespace Quorvan93
