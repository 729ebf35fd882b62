/*
 * Keeps a tree of named keys in memory, each owning its sub keys and holding a list of values.
 * Paths are cut at backslashes and walked down from root_, with names matched whatever their
 * letter case. Find does that walk for the other methods, while CreateKey walks for itself because
 * it adds what is missing. The contents last only as long as the store object.
 */
#include "platform/RegistryStore.h"

#include <algorithm>

#include "platform/Regional.h"

namespace platform {

std::unique_ptr<RegistryStore> RegistryStore::CreateDefault() {
    return std::make_unique<MemoryRegistryStore>();
}

// "A\B" gives two parts. An empty path, or a backslash at the start, at the end or doubled, gives
// no parts at all, which callers take as a bad path.
std::vector<std::string> SplitKeyPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = path.find('\\', start);
        std::string part = path.substr(start, end == std::string::npos ? end : end - start);
        if (part.empty()) return {};
        parts.push_back(part);
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

MemoryRegistryStore::Key* MemoryRegistryStore::Find(const std::string& path) const {
    auto parts = SplitKeyPath(path);
    if (parts.empty()) return nullptr;
    const Key* key = &root_;
    for (const auto& part : parts) {
        auto it = std::find_if(key->subKeys.begin(), key->subKeys.end(),
                               [&](const auto& k) { return EqualsNoCase(k->name, part); });
        if (it == key->subKeys.end()) return nullptr;
        key = it->get();
    }
    // The constness is cast away so that reading and changing methods can share one search. The
    // pointer holds until that key is deleted.
    return const_cast<Key*>(key);
}

int MemoryRegistryStore::CreateKey(const std::string& path) {
    auto parts = SplitKeyPath(path);
    if (parts.empty()) return kBadKey;
    Key* key = &root_;
    int result = kOpened;
    for (const auto& part : parts) {
        auto it = std::find_if(key->subKeys.begin(), key->subKeys.end(),
                               [&](const auto& k) { return EqualsNoCase(k->name, part); });
        if (it == key->subKeys.end()) {
            key->subKeys.push_back(std::make_unique<Key>());
            key->subKeys.back()->name = part;
            key = key->subKeys.back().get();
            // One new key anywhere along the path makes the result kCreated. Existing keys keep
            // the spelling they were first given.
            result = kCreated;
        } else {
            key = it->get();
        }
    }
    return result;
}

bool MemoryRegistryStore::KeyExists(const std::string& path) const { return Find(path); }

std::vector<RegistryValue> MemoryRegistryStore::Values(const std::string& path) const {
    const Key* key = Find(path);
    // A missing key and a key without values give the same empty list.
    return key ? key->values : std::vector<RegistryValue>{};
}

std::vector<std::string> MemoryRegistryStore::SubKeys(const std::string& path) const {
    std::vector<std::string> names;
    if (const Key* key = Find(path))
        for (const auto& sub : key->subKeys) names.push_back(sub->name);
    return names;
}

bool MemoryRegistryStore::SetValue(const std::string& path, const RegistryValue& value) {
    Key* key = Find(path);
    // The key must exist already; setting a value does not create it.
    if (!key) return false;
    for (auto& v : key->values) {
        if (EqualsNoCase(v.name, value.name)) {
            v.type = value.type;
            v.data = value.data;
            return true;
        }
    }
    key->values.push_back(value);
    return true;
}

bool MemoryRegistryStore::DeleteValue(const std::string& path, const std::string& name) {
    Key* key = Find(path);
    if (!key) return false;
    // The number of values removed becomes the result, so a name not found gives false.
    return std::erase_if(key->values, [&](const auto& v) { return EqualsNoCase(v.name, name); });
}

bool MemoryRegistryStore::DeleteKey(const std::string& path) {
    Key* key = Find(path);
    // Only a key without sub keys is deleted; its values go with it.
    if (!key || !key->subKeys.empty()) return false;
    auto parts = SplitKeyPath(path);
    parts.pop_back();
    // The parent is found by its path, "A\B" for "A\B\C". A top-level key has root_ as its parent,
    // which Find cannot return.
    Key* parent = &root_;
    if (!parts.empty()) {
        std::string parentPath = parts[0];
        for (size_t i = 1; i < parts.size(); ++i) parentPath += "\\" + parts[i];
        parent = Find(parentPath);
    }
    // Matches by address and destroys the key, so `key` must not be used afterwards.
    std::erase_if(parent->subKeys, [key](const auto& k) { return k.get() == key; });
    return true;
}

}  // namespace platform
