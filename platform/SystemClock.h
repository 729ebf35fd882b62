#pragma once
// The system clock as one replaceable service, so that what prints the time of day (the page
// stamps of the printed form) can be tested at a fixed moment. Until a test installs another,
// it reads the machine's clock (DateTime::Now).

#include <memory>

#include "platform/Date.h"
#include "platform/Service.h"

namespace platform {

class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual DateTime Now() const = 0;

    static std::unique_ptr<SystemClock> CreateDefault();
};

using SystemClockSlot = ServiceSlot<SystemClock>;
// The installed clock's local date and time.
inline DateTime ClockNow() { return SystemClockSlot::Get().Now(); }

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
