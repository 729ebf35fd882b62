/*
 * Settles the target path, from the command line or else the save dialog, and runs one conversion
 * whose result becomes the exit code.
 */
#include "upgrader/Main.h"

#include "upgrader/clsConv.h"
#include "upgrader/frmMain.h"

namespace Migrano {

std::string TargetFromCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments) line += (line.empty() ? "" : " ") + argument;
    // The length check keeps a lone quote, which is both first and last character, as it is.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        return line.substr(1, line.size() - 2);
    return line;
}

int Main(const std::string& commandLineTarget, FileDialogs& dialogs) {
    frmMain window;
    clsConv conv(dialogs, window);
    std::string target = commandLineTarget;
    if (target.empty()) target = conv.GetFileSave();
    const bool failed = !target.empty() && conv.Fetch(target) == clsConv::FetchResult::Failed;
    window.hide();
    return failed ? 1 : 0;
}

}  // namespace Migrano
