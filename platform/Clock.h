#pragma once
// The high-resolution counter: a monotonic count and its counts per second.

#include <chrono>
#include <cstdint>

namespace platform {

inline std::int64_t PerformanceCounter() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

inline std::int64_t PerformanceFrequency() {
    using Period = std::chrono::steady_clock::period;
    return Period::den / Period::num;
}

}  // namespace platform
