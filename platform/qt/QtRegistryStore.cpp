#include "platform/qt/QtRegistryStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "platform/PrivateFolder.h"
#include "platform/Regional.h"

namespace platform {

namespace {

// An empty group is not kept by the INI file, so each key holds this marker value.
const QString kKeyMarker = QStringLiteral(".key");
// The key's default value (the empty name) under a name no value can have.
const QString kDefaultName = QStringLiteral("@");

// Groups are stored in upper case so that names compare without regard to case; the
// spelling the key was created with is kept in the marker.
QString GroupOf(const std::vector<std::string>& parts) {
    QStringList groups;
    for (const auto& part : parts) groups << QString::fromStdString(UpperCase(part));
    return groups.join('/');
}

QString ValueKey(const std::string& name) {
    return name.empty() ? kDefaultName : QString::fromStdString(UpperCase(name));
}

}  // namespace

QtRegistryStore::QtRegistryStore(QString fileName) : fileName_(std::move(fileName)) {
    if (fileName_.isEmpty())
        fileName_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    "/Brenmoor/Registry.ini";
}

// Qt writes the file itself, through whatever stands at its name: only where the way to it is
// the user's own (PrivateFolder.h).
bool QtRegistryStore::MayWrite() const {
    return OwnFileProblem(QFile::encodeName(fileName_).toStdString()).empty();
}

int QtRegistryStore::CreateKey(const std::string& path) {
    auto parts = SplitKeyPath(path);
    if (parts.empty() || !MayWrite()) return kBadKey;
    QSettings settings(fileName_, QSettings::IniFormat);
    int result = kOpened;
    std::vector<std::string> prefix;
    for (const auto& part : parts) {
        prefix.push_back(part);
        const QString marker = GroupOf(prefix) + "/" + kKeyMarker;
        if (!settings.contains(marker)) {
            settings.setValue(marker, QString::fromStdString(part));
            result = kCreated;
        }
    }
    settings.sync();
    return settings.status() == QSettings::NoError ? result : kBadKey;
}

bool QtRegistryStore::KeyExists(const std::string& path) const {
    auto parts = SplitKeyPath(path);
    if (parts.empty()) return false;
    QSettings settings(fileName_, QSettings::IniFormat);
    return settings.contains(GroupOf(parts) + "/" + kKeyMarker);
}

std::vector<RegistryValue> QtRegistryStore::Values(const std::string& path) const {
    std::vector<RegistryValue> values;
    if (!KeyExists(path)) return values;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.beginGroup(GroupOf(SplitKeyPath(path)));
    for (const QString& key : settings.childKeys()) {
        if (key == kKeyMarker || key.endsWith(".name") || key.endsWith(".type")) continue;
        RegistryValue value;
        value.name =
            key == kDefaultName ? "" : settings.value(key + ".name").toString().toStdString();
        value.type = settings.value(key + ".type", kRegText).toInt();
        value.data = settings.value(key).toString().toStdString();
        values.push_back(value);
    }
    return values;
}

std::vector<std::string> QtRegistryStore::SubKeys(const std::string& path) const {
    std::vector<std::string> names;
    if (!KeyExists(path)) return names;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.beginGroup(GroupOf(SplitKeyPath(path)));
    for (const QString& group : settings.childGroups())
        names.push_back(settings.value(group + "/" + kKeyMarker).toString().toStdString());
    return names;
}

bool QtRegistryStore::SetValue(const std::string& path, const RegistryValue& value) {
    if (!KeyExists(path) || !MayWrite()) return false;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.beginGroup(GroupOf(SplitKeyPath(path)));
    const QString key = ValueKey(value.name);
    settings.setValue(key, QString::fromStdString(value.data));
    // The INI file keeps no types, and a value keeps the spelling of its first name.
    settings.setValue(key + ".type", value.type);
    if (!value.name.empty() && !settings.contains(key + ".name"))
        settings.setValue(key + ".name", QString::fromStdString(value.name));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtRegistryStore::DeleteValue(const std::string& path, const std::string& name) {
    if (!KeyExists(path) || !MayWrite()) return false;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.beginGroup(GroupOf(SplitKeyPath(path)));
    const QString key = ValueKey(name);
    if (!settings.contains(key)) return false;
    settings.remove(key);
    settings.remove(key + ".name");
    settings.remove(key + ".type");
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtRegistryStore::DeleteKey(const std::string& path) {
    if (!KeyExists(path) || !SubKeys(path).empty() || !MayWrite()) return false;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.remove(GroupOf(SplitKeyPath(path)));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace platform
