/*
 * Looks the variable up afresh at each call, keeping no answer.
 */
#include "platform/MeasuredStart.h"

#include <cstdlib>

namespace platform {

bool IsStartMeasured() { return std::getenv("QUORVAN_QUIT_AFTER_FIRST_PAINT") != nullptr; }

}  // namespace platform
