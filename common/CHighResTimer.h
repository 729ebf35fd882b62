#pragma once
// Elapsed time in seconds from the high-resolution counter. A creatable public class of the
// library that no deliverable calls: kept for programs outside the system, not removed as unused.

#include <cstdint>

namespace Sysmora93 {

class CHighResTimer {
public:
    CHighResTimer();

    void StartTimer();
    void StopTimer();
    // Seconds between the two readings; readable any number of times.
    double TimeElapsed() const;

    // A counter reading as a number: the high half signed, the low half unsigned.
    static double CounterToDouble(std::int64_t counter);

private:
    double frequency_;
    std::int64_t start_ = 0;
    std::int64_t stop_ = 0;
};

}  // namespace Sysmora93
