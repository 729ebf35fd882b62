#pragma once
// Counts of the steps of a piece of work whose number shows how the work grows with what it is
// given: a test reads a count before and after the work, where a clock would measure the
// machine's other load as much as the work, and speed is left to the benchmarks. A step costs
// an addition: the statement's work runs on one thread, so the count takes no lock (steps that
// two threads took at once might be counted once, never a step that did not happen).

#include <atomic>
#include <cstdint>

namespace Quorvan93::records {

class WorkCounter {
public:
    void Step() {
        steps_.store(steps_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    std::uint64_t Steps() const { return steps_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> steps_{0};
};

// Each comparison of two records by the sorts of the tax code, payroll and withholding code
// lists (RecordList's sorts and the tax codes' order): passes over a list would make a number
// that grows with the square of its records.
extern WorkCounter sortComparisons;
// Each reading of a stored 1H amount's date (CPersist1H::StatementDate): a lookup or merge that
// looks through the list, rather than up in its index, reads far more of them.
extern WorkCounter storedAmountDates;

}  // namespace Quorvan93::records
