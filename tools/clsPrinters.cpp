/*
 * Looks printer names up through the platform's printer service and tells the user when that
 * fails. SetCurrent only checks that the name is installed and hands it back; the default printer
 * changes in SetDefault alone.
 */
#include "tools/clsPrinters.h"

#include "platform/Error.h"
#include "platform/PrinterService.h"
#include "platform/Ui.h"

namespace Canvora93 {

std::optional<std::string> clsPrinters::SetCurrent(const std::string& PrinterName) {
    try {
        for (const auto& name : platform::CurrentPrinters().PrinterNames())
            if (name == PrinterName) return name;
        platform::ShowMessage("Unable to set '" + PrinterName +
                              "' as your default printer. Please check it is on and properly "
                              "connected.");
    } catch (const platform::Error& error) {
        // A platform error ends like an unknown name: one box, then the empty answer, so callers
        // cannot tell the two apart.
        platform::MessageRequest request;
        request.text = "Error occurred setting current printer.\r\n[" + error.Description() + "]";
        request.title = "Canvora93";
        platform::CurrentUi().ShowMessage(request);
    }
    return std::nullopt;
}

void clsPrinters::SetDefault(const std::string& PrinterName) {
    if (PrinterName.empty()) return;
    platform::CurrentPrinters().SetDefaultPrinter(PrinterName);
}

}  // namespace Canvora93
