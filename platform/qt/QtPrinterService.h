#pragma once
// The printers Qt knows of (CUPS). The program's default printer starts as the system's
// default and changes only inside the program. The system is asked on first use, not at
// start: loading the print support costs the start-up a noticeable moment.

#include <optional>

#include "platform/PrinterService.h"

namespace platform {

class QtPrinterService : public PrinterService {
public:
    std::vector<std::string> PrinterNames() const override;
    std::string DefaultPrinter() const override;
    bool SetDefaultPrinter(const std::string& name) override;

private:
    mutable std::optional<std::string> default_;
};

}  // namespace platform
