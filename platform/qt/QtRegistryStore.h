#pragma once
// Registry keys kept in an INI file of the user's settings (IniFile.h), one group per key. The
// file is the user's settings file "Registry" (UsersSettingsFile.h), read and written only by
// the rule of every settings file: another user's file, or one on another user's way, names no
// key for the user (an older version's setup files among them). It is written through the one
// saver (FileSaver.h).

#include <QString>
#include <filesystem>

#include "platform/RegistryStore.h"
#include "platform/qt/IniFile.h"

namespace platform {

class QtRegistryStore : public RegistryStore {
public:
    // The default file is the user's settings file "Brenmoor/Registry.ini"; tests pass a file of
    // their own.
    explicit QtRegistryStore(QString fileName = {});

    int CreateKey(const std::string& path) override;
    bool KeyExists(const std::string& path) const override;
    std::vector<RegistryValue> Values(const std::string& path) const override;
    std::vector<std::string> SubKeys(const std::string& path) const override;
    bool SetValue(const std::string& path, const RegistryValue& value) override;
    bool DeleteValue(const std::string& path, const std::string& name) override;
    bool DeleteKey(const std::string& path) override;

private:
    // Whether the file may be read and written: its folders the user's own, and no other user's
    // file or link at its name or on its way (UsersSettingsFile.h).
    bool MayUse() const;
    std::filesystem::path File() const;
    // What the file holds; nothing where it may not be used.
    IniTexts Texts() const;
    // Writes the file whole; whether it was written.
    bool Save(const IniTexts& texts) const;

    QString fileName_;
};

}  // namespace platform
