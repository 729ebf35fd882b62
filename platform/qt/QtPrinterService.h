#pragma once
// The printers Qt knows of (CUPS). The program's default printer starts as the system's
// default and changes only inside the program.

#include "platform/PrinterService.h"

namespace platform {

class QtPrinterService : public PrinterService {
public:
    QtPrinterService();
    std::vector<std::string> PrinterNames() const override;
    std::string DefaultPrinter() const override { return default_; }
    bool SetDefaultPrinter(const std::string& name) override;

private:
    std::string default_;
};

}  // namespace platform
