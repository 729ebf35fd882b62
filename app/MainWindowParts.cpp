/*
 * Supplies the defaults that need code: one shared do-nothing instance, the statement views' own
 * factory, and a file dialog request that always throws.
 */
#include "app/MainWindowParts.h"

#include "platform/Error.h"
#include "views/statements/ViewFactory.h"

namespace Quorvan {

MainWindowParts& MainWindowParts::Unwired() {
    static MainWindowParts none;
    return none;
}

Panora93::IView* MainWindowParts::CreateView(const std::string& progId, QWidget* parent) {
    return Panora93::CreateView(progId, parent);
}

platform::FileDialogs& MainWindowParts::FileDialog() {
    throw platform::Error(5, "No file dialog is available.");
}

}  // namespace Quorvan
