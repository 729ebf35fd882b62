/*
 * Reads the machine's time and breaks it into a local DateTime.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace platform {

namespace {

class LocalClock : public SystemClock {
public:
    DateTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become 2024 and March.
        return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                local.tm_hour,
                local.tm_min,
                local.tm_sec};
    }
};

}  // namespace

std::unique_ptr<SystemClock> SystemClock::CreateDefault() { return std::make_unique<LocalClock>(); }

}  // namespace platform
