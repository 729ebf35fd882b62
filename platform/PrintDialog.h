#pragma once
// The print dialog, behind a seam so that tests can answer it: which installed printer
// (CurrentPrinters) to print on. With no printer installed it offers the PDF file that
// printing then writes. The programs use the Qt dialog; a dialog that fails raises an error.

#include <optional>
#include <string>

namespace platform {

struct PrintDialogRequest {
    std::string title;
    // The printer chosen at the start.
    std::string printer;
};

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // The printer the user confirmed (empty for the PDF file when no printer is installed),
    // or none when the user cancelled.
    virtual std::optional<std::string> Show(const PrintDialogRequest& request) = 0;
};

}  // namespace platform
