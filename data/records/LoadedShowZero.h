#pragma once
// What the links read into one list from a file do to its cell's show-zero flag, held until
// the file's links are in (CLinks::LoadRun), so that the flag, the totals it flows into and
// their checks are written once for the list instead of once for every link read.
//
// Each loaded link either keeps the flag (its total is not 0) or sets it to one value; a
// series of them therefore either keeps the flag, or sets it to what the last setting link
// gave. The flag is still written when every link kept it, as one link at a time writes it.

#include <optional>

namespace Quorvan93 {

class LoadedShowZero {
public:
    // One more link was read; `flag` is what it sets the flag to, nothing when it keeps it.
    void Loaded(std::optional<bool> flag) {
        loaded_ = true;
        if (flag) flag_ = flag;
    }
    bool Pending() const { return loaded_; }
    // The flag the links leave, given the one the cell holds now; nothing is held afterwards.
    bool Take(bool current) {
        const bool result = flag_.value_or(current);
        *this = {};
        return result;
    }

private:
    bool loaded_ = false;
    std::optional<bool> flag_;
};

}  // namespace Quorvan93
