#pragma once
// A hierarchical store of keys and named values in place of the system registry. Key paths
// name their root first ("HKEY_CLASSES_ROOT\Quorvan\Shell"), parts separated by "\"; key and
// value names compare without regard to case. The empty value name is the key's default value.

#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

// Value types as the registry numbers them; the system reads and writes text only.
enum RegistryType : int { kRegNone = 0, kRegText = 1, kRegNumber = 4 };

struct RegistryValue {
    std::string name;
    int type = kRegText;
    std::string data;
};

class RegistryStore {
public:
    static constexpr int kCreated = 1;
    static constexpr int kOpened = 2;
    static constexpr int kBadKey = 1010;  // a path with an empty part

    virtual ~RegistryStore() = default;

    // Creates the key and every missing key above it; answers kCreated or kOpened, or an
    // error code (kBadKey) when the path is not a key path.
    virtual int CreateKey(const std::string& path) = 0;
    virtual bool KeyExists(const std::string& path) const = 0;
    // The key's values and the names of its direct subkeys, in the store's order.
    virtual std::vector<RegistryValue> Values(const std::string& path) const = 0;
    virtual std::vector<std::string> SubKeys(const std::string& path) const = 0;
    // False when the key does not exist.
    virtual bool SetValue(const std::string& path, const RegistryValue& value) = 0;
    virtual bool DeleteValue(const std::string& path, const std::string& name) = 0;
    // Deletes a key that has no subkeys; false when it is missing or still has subkeys.
    virtual bool DeleteKey(const std::string& path) = 0;

    // Until a program installs its own, keys live in memory.
    static std::unique_ptr<RegistryStore> CreateDefault();
};

using RegistrySlot = ServiceSlot<RegistryStore>;
inline RegistryStore& CurrentRegistry() { return RegistrySlot::Get(); }

// The parts of a key path, or an empty list when a part is empty.
std::vector<std::string> SplitKeyPath(const std::string& path);

// The store tests use, and the default: keys in memory, values in the order they were added.
class MemoryRegistryStore : public RegistryStore {
public:
    int CreateKey(const std::string& path) override;
    bool KeyExists(const std::string& path) const override;
    std::vector<RegistryValue> Values(const std::string& path) const override;
    std::vector<std::string> SubKeys(const std::string& path) const override;
    bool SetValue(const std::string& path, const RegistryValue& value) override;
    bool DeleteValue(const std::string& path, const std::string& name) override;
    bool DeleteKey(const std::string& path) override;

private:
    struct Key {
        std::string name;
        std::vector<RegistryValue> values;
        std::vector<std::unique_ptr<Key>> subKeys;
    };
    Key* Find(const std::string& path) const;
    Key root_;
};

}  // namespace platform
