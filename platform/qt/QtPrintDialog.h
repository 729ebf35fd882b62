#pragma once
// The print dialog on Qt: a list of the installed printers (or the PDF file) and OK/Cancel.

#include "platform/PrintDialog.h"

class QWidget;

namespace platform {

class QtPrintDialog : public PrintDialog {
public:
    explicit QtPrintDialog(QWidget* owner = nullptr) : owner_(owner) {}
    std::optional<std::string> Show(const PrintDialogRequest& request) override;

    // What stands in the list for the PDF file when no printer is installed.
    static constexpr const char* kPdfFileEntry = "PDF file (no printer installed)";

private:
    QWidget* owner_;
};

}  // namespace platform
