/*
 * Measures an interval as the difference of two performance counter readings, with StartTimer
 * called before StopTimer.
 */
#include "common/CHighResTimer.h"

#include "platform/Clock.h"

namespace Sysmora93 {

CHighResTimer::CHighResTimer() {
    const std::int64_t frequency = platform::PerformanceFrequency();
    // The -1 keeps TimeElapsed from dividing by zero.
    frequency_ = frequency > 0 ? CounterToDouble(frequency) : -1;
}

void CHighResTimer::StartTimer() { start_ = platform::PerformanceCounter(); }
void CHighResTimer::StopTimer() { stop_ = platform::PerformanceCounter(); }

double CHighResTimer::TimeElapsed() const {
    return CounterToDouble(stop_) / frequency_ - CounterToDouble(start_) / frequency_;
}

double CHighResTimer::CounterToDouble(std::int64_t counter) {
    // A reading of -1 splits into -1 and 4294967295, which sum back to -1.
    const auto high = static_cast<std::int32_t>(static_cast<std::uint64_t>(counter) >> 32);
    const auto low = static_cast<std::uint32_t>(counter & 0xFFFFFFFF);
    return static_cast<double>(high) * 4294967296.0 + static_cast<double>(low);
}

}  // namespace Sysmora93
