#pragma once
// The installed printers and the printer the program prints on by default. With no printer
// installed the list is empty, and printing writes a PDF file instead.

#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

class PrinterService {
public:
    virtual ~PrinterService() = default;
    virtual std::vector<std::string> PrinterNames() const = 0;
    // Empty when no printer is the default.
    virtual std::string DefaultPrinter() const = 0;
    // Makes an installed printer the default; false (nothing changed) for any other name.
    virtual bool SetDefaultPrinter(const std::string& name) = 0;

    static std::unique_ptr<PrinterService> CreateDefault();
};

using PrinterSlot = ServiceSlot<PrinterService>;
inline PrinterService& CurrentPrinters() { return PrinterSlot::Get(); }

// A fixed list of printers: the default (with no printers) and what tests inject.
class FixedPrinterService : public PrinterService {
public:
    explicit FixedPrinterService(std::vector<std::string> names = {}, std::string defaultName = "")
        : names_(std::move(names)), default_(std::move(defaultName)) {}
    std::vector<std::string> PrinterNames() const override { return names_; }
    std::string DefaultPrinter() const override { return default_; }
    bool SetDefaultPrinter(const std::string& name) override;

private:
    std::vector<std::string> names_;
    std::string default_;
};

}  // namespace platform
