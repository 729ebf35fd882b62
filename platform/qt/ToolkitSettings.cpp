#include "platform/qt/ToolkitSettings.h"

#include <QFile>
#include <QSettings>
#include <filesystem>

#include "platform/PrivateFolder.h"
#include "platform/qt/UsersSettingsFile.h"

namespace platform {

namespace {

// A file, so that nothing can be made below it, by root either: settings kept there are read
// as empty and never written.
const QString kNowhere = QStringLiteral("/dev/null");

}  // namespace

// Only the toolkit's settings, which Qt keeps in the native format, are moved: the program's own
// settings file (QtUserSettings) is found by the INI format's path, and follows the rule by
// itself, naming its file where it cannot be written.
void KeepToolkitSettingsOwn() {
    const QString config = UsersSettingsFolder();
    const std::filesystem::path folder = QFile::encodeName(config).toStdString();
    const bool alone = !config.isEmpty() && OwnFolderProblem(folder, true).empty() &&
                       FolderProblem(folder, FolderNeed::Alone).empty();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, alone ? config : kNowhere);
}

}  // namespace platform
