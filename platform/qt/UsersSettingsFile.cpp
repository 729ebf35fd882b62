#include "platform/qt/UsersSettingsFile.h"

#include <QFile>
#include <QSettings>

namespace platform {

QString UsersSettingsFile(const char* organisation, const char* name) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, name).fileName();
}

std::filesystem::path LocalFileName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace platform
