/*
 * Builds a topic's page path from its number and has the caller's function open it, gathering
 * either failure into one message box.
 */
#include "platform/HelpPage.h"

#include <string>
#include <system_error>

#include "platform/ProgramFolder.h"
#include "platform/Ui.h"

namespace platform {

std::filesystem::path HelpPage(int topic) {
    return ProgramFolder() / "Help" / ("topic-" + std::to_string(topic) + ".html");
}

void OpenHelpPage(int topic, Ui& ui,
                  const std::function<bool(const std::filesystem::path& page)>& open) {
    const std::filesystem::path page = HelpPage(topic);
    // With an error code the check does not throw: a path that cannot be examined counts as a
    // missing page.
    std::error_code ec;
    std::string problem;
    if (!std::filesystem::is_regular_file(page, ec))
        problem = "There is no help page for this topic: " + page.string() + " is not installed.";
    else if (!open(page))
        problem = "The help page " + page.string() + " could not be opened.";
    // Still empty only where `open` took the page.
    if (problem.empty()) return;
    MessageRequest request;
    request.text = problem;
    request.icon = MsgIcon::Exclamation;
    ui.ShowMessage(request);
}

}  // namespace platform
