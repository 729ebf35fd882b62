#include "platform/qt/UsersSettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace platform {

// A file of an organisation alone lies in the settings folder itself.
QString UsersSettingsFolder() {
    return QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope, "Brenmoor").fileName())
        .path();
}

QString UsersSettingsFile(const char* organisation, const char* name) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, name).fileName();
}

std::filesystem::path LocalFileName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace platform
