/*
 * Answers printer queries through QPrinterInfo and keeps the program's default in default_, which
 * a choice made here fills without asking the system.
 */
#include "platform/qt/QtPrinterService.h"

#include <QPrinterInfo>
#include <algorithm>

namespace platform {

std::string QtPrinterService::DefaultPrinter() const {
    if (!default_) default_ = QPrinterInfo::defaultPrinterName().toStdString();
    return *default_;
}

std::vector<std::string> QtPrinterService::PrinterNames() const {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

bool QtPrinterService::SetDefaultPrinter(const std::string& name) {
    auto names = PrinterNames();
    // The match is exact, case included; an unknown name leaves the former default standing.
    if (std::find(names.begin(), names.end(), name) == names.end()) return false;
    default_ = name;
    return true;
}

}  // namespace platform
