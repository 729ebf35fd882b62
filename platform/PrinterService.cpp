/*
 * Builds the default service with an empty list, so SetDefaultPrinter on it refuses every name,
 * the empty one included.
 */
#include "platform/PrinterService.h"

#include <algorithm>

namespace platform {

std::unique_ptr<PrinterService> PrinterService::CreateDefault() {
    return std::make_unique<FixedPrinterService>();
}

bool FixedPrinterService::SetDefaultPrinter(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) return false;
    default_ = name;
    return true;
}

}  // namespace platform
