#pragma once
// The runs that a series of lookups walks through a record list. A file's records mostly come
// in the order of a list's, or of a few interleaved stretches of it (the income accounts and
// the others, the tax codes of each kind), so the code asked next is most often the one just
// after where a recent lookup found its code. LookupRuns keeps the position last found in each
// of a few runs; the position after one of them is tried before the index is asked.
//
// A position tried this way is the answer only because it holds the code asked: the list uses
// it only while its codes all differ, when no other position holds that code.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/records/CodeHash.h"

namespace Quorvan93::records {

class LookupRuns {
public:
    void Clear() {
        started_ = 0;
        oldest_ = 0;
        latest_ = 0;
    }

    // The position after the end of a run, among positions 1 to `count`, when it holds `code`
    // (`codeAt(position)` answers the code there); that run then ends there. -1 when none does.
    // The run that answered last is tried first: the records made from one line follow each
    // other. `mayHold(position)` passes over a position cheaply where it is false (the list
    // compares the hash it keeps for the position): reaching the record of every run's next
    // position held the processor up on a list whose runs lie far apart.
    template <class MayHold, class CodeAt>
    std::int16_t Continue(std::string_view code, std::int32_t count, MayHold&& mayHold,
                          CodeAt&& codeAt) {
        const auto continues = [&](size_t run) {
            const std::int16_t end = ends_[run];
            if (end >= count) return false;
            const auto next = static_cast<std::int16_t>(end + 1);
            if (!mayHold(next) || !IsCode(codeAt(next), code)) return false;
            ends_[run] = next;
            latest_ = run;
            return true;
        };
        if (started_ == 0) return -1;
        if (continues(latest_)) return ends_[latest_];
        // Only the runs started are tried: most lookups follow one or two.
        for (size_t run = 0; run < started_; ++run)
            if (run != latest_ && continues(run)) return ends_[run];
        return -1;
    }

    // A position found otherwise starts a run, in place of the run started longest ago.
    void Start(std::int16_t position) {
        ends_[oldest_] = position;
        latest_ = oldest_;
        oldest_ = (oldest_ + 1) % kRuns;
        if (started_ < kRuns) ++started_;
    }

private:
    // Enough for the kinds of tax code a file interleaves; each run tried costs a comparison.
    static constexpr size_t kRuns = 8;

    // The runs started are the first `started_`.
    std::array<std::int16_t, kRuns> ends_{};
    size_t started_ = 0;
    size_t oldest_ = 0;
    size_t latest_ = 0;
};

}  // namespace Quorvan93::records
