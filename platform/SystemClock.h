#pragma once
// The system clock as one replaceable service, so that what prints the time of day (the page
// stamps of the printed form) can be tested at a fixed moment, and what is paced by the time
// that passes (the yields of a file's links while they load) with time that passes as the test
// says. Until a test installs another, it reads the machine's clocks (DateTime::Now and the
// steady clock).

#include <chrono>
#include <memory>

#include "platform/Date.h"
#include "platform/Service.h"

namespace platform {

class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual DateTime Now() const = 0;
    // Time that passes, which no change of the time of day moves.
    virtual std::chrono::steady_clock::time_point Steady() const {
        return std::chrono::steady_clock::now();
    }

    static std::unique_ptr<SystemClock> CreateDefault();
};

using SystemClockSlot = ServiceSlot<SystemClock>;
// The installed clock's local date and time.
inline DateTime ClockNow() { return SystemClockSlot::Get().Now(); }
// The installed clock's time that passes.
inline std::chrono::steady_clock::time_point SteadyNow() { return SystemClockSlot::Get().Steady(); }

// Always the same moment, for tests.
class FixedClock : public SystemClock {
public:
    explicit FixedClock(DateTime moment) : moment_(moment) {}
    DateTime Now() const override { return moment_; }

private:
    DateTime moment_;
};

namespace detail {
class MachineClock : public SystemClock {
public:
    DateTime Now() const override { return DateTime::Now(); }
};
}  // namespace detail

inline std::unique_ptr<SystemClock> SystemClock::CreateDefault() {
    return std::make_unique<detail::MachineClock>();
}

}  // namespace platform
