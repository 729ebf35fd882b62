#include "platform/qt/QtUserSettings.h"

#include <QFile>
#include <QSettings>

#include "platform/PrivateFolder.h"

namespace platform {

namespace {

QString KeyPath(const char* section, const char* key) {
    return QString::fromUtf8(section) + "/" + QString::fromUtf8(key);
}

std::string LocalName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

}  // namespace

// Qt reads and writes the file itself, through whatever stands at its name, so it is given the
// file only once the way to it is found the user's own, and it writes only in Save, after the
// way is looked at again.
QtUserSettings::QtUserSettings(const char* organisation, const char* application)
    : fileName_(QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application)
                    .fileName()) {
    problem_ = OwnFileProblem(LocalName(fileName_));
    if (problem_.empty()) read_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
}

QtUserSettings::~QtUserSettings() {
    if (!set_.empty()) Save();
}

std::optional<std::string> QtUserSettings::Text(const char* section, const char* key) const {
    const QString path = KeyPath(section, key);
    if (const auto set = set_.find(path); set != set_.end()) return set->second.toStdString();
    if (!read_) return std::nullopt;
    const QVariant value = read_->value(path);
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void QtUserSettings::SetText(const char* section, const char* key, const std::string& text) {
    set_[KeyPath(section, key)] = QString::fromStdString(text);
}

std::optional<std::string> QtUserSettings::Save() {
    const std::map<QString, QString> set = std::move(set_);
    set_.clear();
    const std::string file = LocalName(fileName_);
    const std::string cannot = "the settings file " + file + " cannot be written: ";
    if (std::string problem = OwnFileProblem(file); !problem.empty()) return cannot + problem;
    // The user's settings are the user's alone, whatever mode a file of the user's had: made so
    // before the write, which keeps the mode of the file it replaces, and after, for a new file.
    const auto keepPrivate = [this] {
        QFile::setPermissions(fileName_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    keepPrivate();
    QSettings written(fileName_, QSettings::IniFormat);
    for (const auto& [path, text] : set) written.setValue(path, text);
    written.sync();
    if (written.status() != QSettings::NoError) return cannot + "the system refused it";
    keepPrivate();
    return std::nullopt;
}

}  // namespace platform
