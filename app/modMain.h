#pragma once
// The program's start: a second instance refused, older setups offered, the main window shown
// without data, the start-up disclaimer, then the data file named on the command line read and
// attached. A missing file is offered for browsing.

#include <memory>
#include <string>

#include "app/MainWindowParts.h"

namespace Quorvan {

class frmMain;
class InstanceLock;

struct StartupOutcome {
    // The main window, whose message loop runs the program from here; none when the program
    // ends at once.
    std::unique_ptr<frmMain> window;
    int exitCode = 0;
};

// The exit code of a start the lock refused: another copy runs, or the lock cannot be taken.
inline constexpr int kStartRefused = 1;

// Names of the program and the diagnostics started after a fatal error.
inline constexpr const char* kApplicationTitle = "Brenmoor Quorvan for windows";
inline constexpr const char* kDiagnosticsProgram = "Hestrel.exe";

// The parts must outlive the window returned.
StartupOutcome Main(const std::string& commandLine, MainWindowParts& parts, InstanceLock& instance);

}  // namespace Quorvan
