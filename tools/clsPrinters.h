#pragma once
// Finds an installed printer by name and makes a printer the program's default printer.

#include <optional>
#include <string>

namespace Canvora93 {

class clsPrinters {
public:
    // The installed printer of that exact name; when there is none, a box says so and the
    // answer is empty.
    std::optional<std::string> SetCurrent(const std::string& PrinterName);
    // Makes an installed printer the default; an empty or unknown name changes nothing.
    void SetDefault(const std::string& PrinterName);

    const std::string& OldPrinter() const { return oldPrinter_; }
    void OldPrinter(const std::string& value) { oldPrinter_ = value; }

private:
    std::string oldPrinter_;
};

}  // namespace Canvora93
