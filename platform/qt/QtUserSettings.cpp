#include "platform/qt/QtUserSettings.h"

#include <QFile>

#include "platform/FileErrors.h"
#include "platform/PrivateFolder.h"
#include "platform/qt/UsersSettingsFile.h"

namespace platform {

namespace {

QString KeyPath(const char* section, const char* key) {
    return QString::fromUtf8(section) + "/" + QString::fromUtf8(key);
}

}  // namespace

// The file is read only once the way to it is found the user's own, and written only in Save,
// after the way is looked at again.
QtUserSettings::QtUserSettings(const char* organisation, const char* application)
    : fileName_(UsersSettingsFile(organisation, application)) {
    problem_ = OwnFileProblem(LocalFileName(fileName_));
    if (problem_.empty()) read_ = ReadIniFile(LocalFileName(fileName_));
}

QtUserSettings::~QtUserSettings() {
    if (!set_.empty()) Save();
}

std::optional<std::string> QtUserSettings::Text(const char* section, const char* key) const {
    const QString path = KeyPath(section, key);
    if (const auto set = set_.find(path); set != set_.end()) return set->second.toStdString();
    if (const auto read = read_.find(path); read != read_.end()) return read->second.toStdString();
    return std::nullopt;
}

void QtUserSettings::SetText(const char* section, const char* key, const std::string& text) {
    set_[KeyPath(section, key)] = QString::fromStdString(text);
}

// What stands in the file by now is kept, with what was set over it.
std::optional<Error> QtUserSettings::Save() {
    const std::map<QString, QString> set = std::move(set_);
    set_.clear();
    const std::filesystem::path file = LocalFileName(fileName_);
    if (std::string problem = OwnFileProblem(file); !problem.empty())
        return NotUsersOwnWay(file, problem);
    // The user's settings are the user's alone, whatever mode a file of the user's had: made so
    // before the write, whose new file keeps the mode of the file it replaces, and after, for a
    // new file.
    const auto keepPrivate = [this] {
        QFile::setPermissions(fileName_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    keepPrivate();
    IniTexts texts = ReadIniFile(file);
    for (const auto& [path, text] : set) texts[path] = text;
    std::optional<Error> failure = SaveIniFile(file, texts);
    if (!failure) keepPrivate();
    return failure;
}

}  // namespace platform
