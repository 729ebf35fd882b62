/*
 * Keeps a tree of keys and values as flat INI entries, named by upper-cased key names joined with
 * slashes. A key exists where its marker entry does; a value is an entry beside the marker, with
 * companions ending in .name and .type. Operations read the file afresh, and a change edits that
 * copy and saves it whole, so only the file name is held between calls. SetValue works only on a
 * key that CreateKey has made.
 */
#include "platform/qt/QtRegistryStore.h"

#include <QStringList>

#include "platform/PrivateFolder.h"
#include "platform/Regional.h"
#include "platform/qt/UsersSettingsFile.h"

namespace platform {

namespace {

// An empty group is not kept by the INI file, so each key holds this marker value.
const QString kKeyMarker = QStringLiteral(".key");
// The key's default value (the empty name) under a name no value can have.
const QString kDefaultName = QStringLiteral("@");

// Groups are stored in upper case so that names compare without regard to case; the
// spelling the key was created with is kept in the marker.
QString GroupOf(const std::vector<std::string>& parts) {
    // The parts Software and Demo give SOFTWARE/DEMO.
    QStringList groups;
    for (const auto& part : parts) groups << QString::fromStdString(UpperCase(part));
    return groups.join('/');
}

QString ValueKey(const std::string& name) {
    return name.empty() ? kDefaultName : QString::fromStdString(UpperCase(name));
}

}  // namespace

QtRegistryStore::QtRegistryStore(QString fileName) : fileName_(std::move(fileName)) {
    if (fileName_.isEmpty()) fileName_ = UsersSettingsFile("Brenmoor", "Registry");
}

std::filesystem::path QtRegistryStore::File() const { return LocalFileName(fileName_); }

bool QtRegistryStore::MayUse() const { return OwnFileProblem(File()).empty(); }

IniTexts QtRegistryStore::Texts() const { return MayUse() ? ReadIniFile(File()) : IniTexts(); }

// SaveIniFile answers an error or nothing, so nothing means success.
bool QtRegistryStore::Save(const IniTexts& texts) const { return !SaveIniFile(File(), texts); }

int QtRegistryStore::CreateKey(const std::string& path) {
    auto parts = SplitKeyPath(path);
    if (parts.empty() || !MayUse()) return kBadKey;
    IniTexts texts = Texts();
    int result = kOpened;
    std::vector<std::string> prefix;
    // Missing ancestors get their markers too: for the parts A and B with only A present, A/B/.key
    // is added and the answer is kCreated. With both present, nothing is written.
    for (const auto& part : parts) {
        prefix.push_back(part);
        const QString marker = GroupOf(prefix) + "/" + kKeyMarker;
        if (!texts.contains(marker)) {
            texts[marker] = QString::fromStdString(part);
            result = kCreated;
        }
    }
    if (result == kOpened) return result;
    return Save(texts) ? result : kBadKey;
}

bool QtRegistryStore::KeyExists(const std::string& path) const {
    auto parts = SplitKeyPath(path);
    return !parts.empty() && Texts().contains(GroupOf(parts) + "/" + kKeyMarker);
}

std::vector<RegistryValue> QtRegistryStore::Values(const std::string& path) const {
    std::vector<RegistryValue> values;
    // A path without parts ends here too, since KeyExists refuses it.
    if (!KeyExists(path)) return values;
    const IniTexts texts = Texts();
    const QString group = GroupOf(SplitKeyPath(path)) + "/";
    for (const auto& [keyPath, data] : texts) {
        if (!keyPath.startsWith(group)) continue;
        const QString key = keyPath.mid(group.size());
        // A slash in the rest means the entry belongs to a subkey. Value names are stored in upper
        // case, so a value called x.name stands as X.NAME and is not taken for a companion.
        if (key.contains('/') || key == kKeyMarker || key.endsWith(".name") ||
            key.endsWith(".type"))
            continue;
        RegistryValue value;
        // The default value keeps an empty name, as does an entry without a .name companion.
        if (key != kDefaultName)
            if (const auto name = texts.find(keyPath + ".name"); name != texts.end())
                value.name = name->second.toStdString();
        const auto type = texts.find(keyPath + ".type");
        value.type = type == texts.end() ? kRegText : type->second.toInt();
        value.data = data.toStdString();
        values.push_back(value);
    }
    return values;
}

std::vector<std::string> QtRegistryStore::SubKeys(const std::string& path) const {
    std::vector<std::string> names;
    if (!KeyExists(path)) return names;
    const IniTexts texts = Texts();
    const QString group = GroupOf(SplitKeyPath(path)) + "/";
    for (const auto& [keyPath, marker] : texts) {
        if (!keyPath.startsWith(group)) continue;
        // For the group A/, the entry A/B/.key leaves B/.key, whose single slash marks a direct
        // subkey; A/B/C/.key leaves two slashes, and A's own marker none.
        const QString key = keyPath.mid(group.size());
        // A key's own marker stands right below it, one for each key.
        if (key.count('/') == 1 && key.endsWith("/" + kKeyMarker))
            names.push_back(marker.toStdString());
    }
    return names;
}

bool QtRegistryStore::SetValue(const std::string& path, const RegistryValue& value) {
    if (!KeyExists(path) || !MayUse()) return false;
    IniTexts texts = Texts();
    const QString key = GroupOf(SplitKeyPath(path)) + "/" + ValueKey(value.name);
    texts[key] = QString::fromStdString(value.data);
    // The INI file keeps no types, and a value keeps the spelling of its first name.
    texts[key + ".type"] = QString::number(value.type);
    if (!value.name.empty() && !texts.contains(key + ".name"))
        texts[key + ".name"] = QString::fromStdString(value.name);
    return Save(texts);
}

bool QtRegistryStore::DeleteValue(const std::string& path, const std::string& name) {
    if (!KeyExists(path) || !MayUse()) return false;
    IniTexts texts = Texts();
    const QString key = GroupOf(SplitKeyPath(path)) + "/" + ValueKey(name);
    if (!texts.contains(key)) return false;
    // Erasing an absent companion does nothing, which covers the default value, stored without a
    // .name.
    for (const QString& removed : {key, key + ".name", key + ".type"}) texts.erase(removed);
    return Save(texts);
}

bool QtRegistryStore::DeleteKey(const std::string& path) {
    // A key with subkeys is refused, so the erase below takes only its marker and its values.
    if (!KeyExists(path) || !SubKeys(path).empty() || !MayUse()) return false;
    IniTexts texts = Texts();
    // The closing slash keeps siblings apart: deleting A must not touch AB/.key.
    const QString group = GroupOf(SplitKeyPath(path)) + "/";
    std::erase_if(texts, [&](const auto& entry) { return entry.first.startsWith(group); });
    return Save(texts);
}

}  // namespace platform
