#pragma once
// Registry keys kept in an INI file of the user's settings (QSettings), one group per key.

#include <QString>

#include "platform/RegistryStore.h"

namespace platform {

class QtRegistryStore : public RegistryStore {
public:
    // The default file is the user's "Brenmoor/Registry.ini"; tests pass a file of their own.
    explicit QtRegistryStore(QString fileName = {});

    int CreateKey(const std::string& path) override;
    bool KeyExists(const std::string& path) const override;
    std::vector<RegistryValue> Values(const std::string& path) const override;
    std::vector<std::string> SubKeys(const std::string& path) const override;
    bool SetValue(const std::string& path, const RegistryValue& value) override;
    bool DeleteValue(const std::string& path, const std::string& name) override;
    bool DeleteKey(const std::string& path) override;

private:
    QString fileName_;
};

}  // namespace platform
