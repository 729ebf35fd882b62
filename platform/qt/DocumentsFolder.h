#pragma once
// The user's documents folder, where a printout written to a file goes: the one the desktop
// names, or the home folder where it names none or that folder is missing. Inline, so that the
// canvas asks it without the Qt services' library.

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <filesystem>

namespace platform {

inline std::filesystem::path DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder.toStdString();
}

}  // namespace platform
