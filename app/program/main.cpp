// The main program: the Qt application, the platform's Qt services, then start-up.
//
// The icon is set on the application before any window is made, so that the main window, its child
// windows and every box take it.
#include <QApplication>
#include <QStyleFactory>
#include <QThreadPool>
#include <memory>
#include <string>
#include <utility>

#include "app/FirstPaintQuit.h"
#include "app/InstanceLock.h"
#include "app/LateIconStyle.h"
#include "app/MainWindowWiring.h"
#include "app/StatementAtExit.h"
#include "app/frmMain.h"
#include "app/modMain.h"
#include "app/notices/ProgramIcon.h"
#include "platform/FreedMemory.h"
#include "platform/MeasuredStart.h"
#include "platform/PrivateFolder.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtUi.h"

namespace {

// Qt's raster engine shares larger fills out to its global thread pool, and every pool thread
// starts with an event dispatcher of its own. On a machine with many cores the first paint of a
// statement started a thread per core, which cost the start more than the shared fills of a
// form this size save; a second helper still cost more, in processor and in elapsed time, than
// it saved. (The pool always keeps at least one.)
constexpr int kPaintThreads = 1;

// The program's arguments as the one command line they were typed as.
std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    platform::KeepFreedMemory();
    // Before the toolkit starts, as it reads where its caches go once.
    platform::KeepCachesOwn(platform::kSharedTemporaryFolder);
    QApplication application(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(kPaintThreads);
    // The style chosen (Qt's default, or the one the user asked for) keeps its looks.
    QApplication::setStyle(
        new Quorvan::LateIconStyle(QStyleFactory::create(QApplication::style()->name())));
    platform::InstallQtServices();
    QApplication::setWindowIcon(Quorvan::ProgramIcon());
    // Measuring the start: the program ends once the statement is first painted.
    std::unique_ptr<Quorvan::FirstPaintQuit> firstPaint;
    if (platform::IsStartMeasured()) firstPaint = std::make_unique<Quorvan::FirstPaintQuit>();
    Quorvan::InstanceLock instance;
    // Declared before the window, so the pieces it joins outlive the window.
    Quorvan::MainWindowWiring wiring(std::make_shared<platform::QtFileDialogs>());
    Quorvan::StartupOutcome outcome = Quorvan::Main(CommandLine(argc, argv), wiring, instance);
    if (!outcome.window) return outcome.exitCode;
    const bool measured = firstPaint && (firstPaint->Painted() || !outcome.window->View());
    const int exitCode = measured ? 0 : QApplication::exec();
    // A window that ends with the program still holding its statement (the measured start,
    // a quit from outside the window) lets go of it as its own unload does; one unloaded has
    // handed its statement over already.
    if (auto statement = outcome.window->Data()) Quorvan::KeepToProcessEnd(std::move(statement));
    return exitCode;
}
