/*
 * Works on one registry key, given by a root and a path below it, through the store that
 * platform::CurrentRegistry() returns. GetKeyInfo loads the key's text values and subkey names
 * into values_ and subKeys_, and the getters answer from those lists without asking the store.
 * Writes and deletions go to the store by full path, so the lists show a change only after the
 * next load. Setting the path loads them at once; setting the root does not.
 */
#include "common/CRegistry.h"

#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/RegistryStore.h"
#include "platform/Ui.h"

namespace Sysmora93 {

using platform::Error;

namespace {

// Boxes of this class that carry no title of their own show the library's name.
constexpr const char* kLibraryTitle = "Sysmora93";

std::string RootName(std::int32_t root) {
    switch (root) {
        case HkeyClassRoot:
            return "HKEY_CLASSES_ROOT";
        case HkeyCurrentUser:
            return "HKEY_CURRENT_USER";
        case HkeyLocalMachine:
            return "HKEY_LOCAL_MACHINE";
        case HkeyUsers:
            return "HKEY_USERS";
        case HkeyCurrentConfig:
            return "HKEY_CURRENT_CONFIG";
        case HkeyDynData:
            return "HKEY_DYN_DATA";
        default:
            return "";
    }
}

void ShowBox(const std::string& text, const std::string& title) {
    platform::MessageRequest request;
    request.text = text;
    request.title = title;
    platform::CurrentUi().ShowMessage(request);
}

// Only a 16-bit integer counts as a position; a variant of another type, even a wider integer, is
// taken as a name.
bool IsPosition(const platform::Variant& v) {
    return std::holds_alternative<std::int16_t>(v.Get());
}

}  // namespace

// With the current user root, keyPath_ "Software\A" and below "B", this gives
// "HKEY_CURRENT_USER\Software\A\B".
std::string CRegistry::FullPath(const std::string& below) const {
    std::string path = RootName(root_) + "\\" + keyPath_;
    return below.empty() ? path : path + "\\" + below;
}

bool CRegistry::OpenKey(std::int32_t access) {
    if (keyPath_.empty() || root_ == 0) {
        open_ = false;
        return false;
    }
    CloseKey();
    // With autoCreate_ set, a missing key is created even when opened for reading, and a failure
    // arrives as CreateEx's Error instead of false.
    if (autoCreate_) {
        const int disposition = CreateEx();
        open_ = disposition == platform::RegistryStore::kCreated ||
                disposition == platform::RegistryStore::kOpened;
    } else {
        (void)access;
        open_ = platform::CurrentRegistry().KeyExists(FullPath());
    }
    return open_;
}

int CRegistry::CreateEx() {
    const int result = platform::CurrentRegistry().CreateKey(FullPath());
    if (result == platform::RegistryStore::kCreated || result == platform::RegistryStore::kOpened) {
        open_ = true;
        return result;
    }
    if (result == platform::RegistryStore::kBadKey)
        throw Error(REG_ERROR_OPEN_FAIL, "Cannot Open Parent Key", "CreateEx");
    throw Error(REG_ERROR_UNKNOWN, "Unknown Error: " + std::to_string(result), "CreateEx");
}

void CRegistry::GetKeyInfo() {
    CloseKey();
    // Cleared before the key is opened, so a failed open leaves empty lists and zero counts, not
    // the previous key's entries.
    values_.assign(1, Row{});
    subKeys_.assign(1, std::string{});
    valueCount_ = 0;
    subKeyCount_ = 0;
    try {
        if (autoCreate_) {
            CreateEx();
        } else if (!platform::CurrentRegistry().KeyExists(FullPath())) {
            throw Error(REG_ERROR_OPEN_FAIL, "Unable to open Key", "GetKeyInfo");
        }
        auto& store = platform::CurrentRegistry();
        // Values of other types are passed over; the text values after them still load.
        for (const auto& value : store.Values(FullPath())) {
            if (value.type != platform::kRegText) continue;
            // Fills the spare last row and appends a new spare: two text values leave three rows
            // and a valueCount_ of 2.
            values_.back() = Row{value.name, value.data};
            values_.push_back(Row{});
            ++valueCount_;
        }
        for (const auto& name : store.SubKeys(FullPath())) {
            subKeys_.push_back(name);
            ++subKeyCount_;
        }
        CloseKey();
    } catch (const Error&) {
        CloseKey();
        // Callers get the same open failure whichever Error stopped the load.
        throw Error(REG_ERROR_OPEN_FAIL, "Unable to open Key", "GetKeyInfo");
    }
}

bool CRegistry::DeleteValue(const std::string& sValue) {
    return platform::Guarded(platform::kQuietly, false, [&] {
        if (!OpenKey(kAccessRead)) return false;
        const bool deleted = platform::CurrentRegistry().DeleteValue(FullPath(), sValue);
        CloseKey();
        // Reloads even when nothing was deleted, so later positions match what the store holds.
        GetKeyInfo();
        return deleted;
    });
}

std::string CRegistry::GetName(std::int16_t iRequest) const {
    if (iRequest < 0 || iRequest >= static_cast<int>(values_.size())) return "";
    return values_[iRequest].name;
}

std::string CRegistry::GetSubKey(std::int16_t iIndex) const {
    // Element 0 is the blank set by GetKeyInfo, so index 0 reads element 1. With two subkeys,
    // index 2 would need element 3 and gives an empty string.
    const int element = iIndex + 1;
    if (iIndex < 0 || element >= static_cast<int>(subKeys_.size())) return "";
    return subKeys_[element];
}

std::string CRegistry::GetValue(const Variant& vRequest) const {
    if (IsPosition(vRequest)) {
        const int row = std::get<std::int16_t>(vRequest.Get());
        if (row < 0 || row >= static_cast<int>(values_.size())) {
            ShowBox(Error::StandardDescription(platform::kErrSubscript), kLibraryTitle);
            return "";
        }
        return values_[row].text;
    }
    // Null asks for the empty name, which in the registry is the key's default value.
    const std::string name = vRequest.IsNull() ? "" : vRequest.ToText();
    // The bound leaves out the spare last row, so its empty name is not matched.
    for (size_t row = 0; row + 1 < values_.size(); ++row)
        if (platform::EqualsNoCase(values_[row].name, name)) return values_[row].text;
    return "";
}

bool CRegistry::DeleteKey(const std::string& KeyName) {
    return platform::Guarded(platform::kQuietly, false,
                             [&] { return DeleteKeyTree(KeyName) == 0; });
}

// Deletes children before their parent. Returns 0 when the key is gone, -1 for an empty name or
// missing key, and 1 when the store refuses. Refusing the empty name matters because FullPath
// would then give this object's own key.
std::int32_t CRegistry::DeleteKeyTree(const std::string& subKey) {
    auto& store = platform::CurrentRegistry();
    const std::string path = FullPath(subKey);
    if (subKey.empty() || !store.KeyExists(path)) return -1;
    // The children are listed again after each deletion; a nonzero result must end the loop, or
    // the same child would come up again.
    for (auto children = store.SubKeys(path); !children.empty(); children = store.SubKeys(path)) {
        const std::string saved = keyPath_;
        // FullPath builds on keyPath_, so the recursion needs it one level down. It is restored
        // before the result is tested, so an early return leaves the object on its own key.
        keyPath_ += "\\" + subKey;
        const std::int32_t result = DeleteKeyTree(children.front());
        keyPath_ = saved;
        if (result != 0) return result;
    }
    return store.DeleteKey(path) ? 0 : 1;
}

bool CRegistry::Create(const std::string& KeyName, const std::optional<Variant>& sKeyName,
                       const std::string& sValue) {
    const bool created = platform::Guarded(platform::kQuietly, false, [&] {
        // The object moves to the new key: from "Software", creating "Tools" leaves keyPath_ at
        // "Software\Tools". Passing the current path creates that path itself.
        if (KeyName != keyPath_) keyPath_ += "\\" + KeyName;
        const int disposition = CreateEx();
        if (disposition != platform::RegistryStore::kCreated &&
            disposition != platform::RegistryStore::kOpened)
            return false;
        // A value that could not be set is reported in a box, but the result still tells that the
        // key was created.
        if (sKeyName && !SetValue(*sKeyName, sValue)) ShowBox("Could not set value", kLibraryTitle);
        return true;
    });
    CloseKey();
    return created;
}

void CRegistry::Refresh() { GetKeyInfo(); }

bool CRegistry::SetValue(const Variant& sKeyName, const std::string& sValue) {
    std::string name;
    if (IsPosition(sKeyName)) {
        // The store is addressed by name, so a position is looked up in the rows of the last load.
        const int row = std::get<std::int16_t>(sKeyName.Get());
        if (row >= 0 && row < static_cast<int>(values_.size())) name = values_[row].name;
    } else {
        name = sKeyName.ToText();
    }
    if (!OpenKey(kAccessWrite)) return false;
    const bool written =
        platform::CurrentRegistry().SetValue(FullPath(), {name, platform::kRegText, sValue});
    CloseKey();
    if (!written) ShowBox("Could not write new value to registry.", kLibraryTitle);
    return written;
}

// The count comes from loading the key, so assigning it throws whatever the argument.
void CRegistry::ValueCount(std::int16_t) {
    throw Error(REG_ERROR_NOLETPROPERTY, "The Let Property is not available",
                "CRegistry.Let ValueCount");
}

void CRegistry::key(const std::string& path) {
    // Stored before loading, so the new path stays in place even when GetKeyInfo throws.
    keyPath_ = path;
    GetKeyInfo();
}

void CRegistry::root(std::int32_t value) {
    root_ = value;
    // Setting the root never fails; the key is opened when it can be.
    platform::Guarded(platform::kQuietly, [&] { OpenKey(kAccessRead); });
}

}  // namespace Sysmora93
