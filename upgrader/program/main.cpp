// Migrano: converts the setup of an older, workbook-based version into a current setup file.
//   Migrano [path of the setup file to write]
#include <QApplication>
#include <QStringList>

#include "platform/FreedMemory.h"
#include "platform/PrivateFolder.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtUi.h"
#include "upgrader/Main.h"

int main(int argc, char* argv[]) {
    platform::KeepFreedMemory();
    // Before the toolkit starts, as it reads where its caches go once.
    platform::KeepCachesOwn(platform::kSharedTemporaryFolder);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorvan Upgrader");
    platform::InstallQtServices();
    std::vector<std::string> arguments;
    const QStringList all = QApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());
    platform::QtFileDialogs dialogs;
    return Migrano::Main(Migrano::TargetFromCommandLine(arguments), dialogs);
}
