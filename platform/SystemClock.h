#pragma once
// The system clock's local date and time, as one replaceable service so that what prints the
// time of day (page stamps) can be tested at a fixed moment.

#include <memory>

#include "platform/Date.h"
#include "platform/Service.h"

namespace platform {

struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual DateTime Now() const = 0;

    // The machine's clock in local time.
    static std::unique_ptr<SystemClock> CreateDefault();
};

using SystemClockSlot = ServiceSlot<SystemClock>;
inline DateTime Now() { return SystemClockSlot::Get().Now(); }

// Always the same moment, for tests.
class FixedClock : public SystemClock {
public:
    explicit FixedClock(DateTime moment) : moment_(moment) {}
    DateTime Now() const override { return moment_; }

private:
    DateTime moment_;
};

}  // namespace platform
