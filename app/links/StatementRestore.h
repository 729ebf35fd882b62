#pragma once
// What the link dialog's Cancel puts back, and putting it back whole or not at all. The dialog
// changes nothing of a statement but its links and, through them, the cells' values and
// show-zero flags (and so its findings): that is all it keeps, taken when the first change is
// made.

#include <memory>
#include <vector>

#include "data/cells/CValue.h"
#include "data/records/CLinkList.h"

namespace Quorvan93 {
class CData;
}

namespace Quorvan {

class StatementSnapshot {
public:
    explicit StatementSnapshot(const Quorvan93::CData& data);

    // Puts every list's links and every cell's value and show-zero flag back as they were,
    // with nothing announced on the way.
    void PutBack(Quorvan93::CData& data) const;
    // Whether the statement holds these very links in this order, these values and flags.
    bool Matches(const Quorvan93::CData& data) const;

private:
    // By the link set's cells and the statement's cells, in their orders.
    std::vector<Quorvan93::CLinkList::KeptLinks> links_;
    std::vector<Quorvan93::CValue> values_;
};

// Puts the statement back to the snapshot as one run: the error list is checked once at the
// end and heard of once. Answers whether the statement now matches it; when not, the
// statement is as it was before the call, findings included.
bool RestoreStatement(Quorvan93::CData& live, const StatementSnapshot& saved);

}  // namespace Quorvan
