#pragma once
// One registry key: a root, a path below it and whether opening the key creates it. Setting
// `key` (or `Refresh`) loads the key's text values and the names of its subkeys; the writing
// members open the key for the moment of the call.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Variant.h"

namespace Sysmora93 {

enum RootValues : std::int32_t {
    HkeyClassRoot = static_cast<std::int32_t>(0x80000000),
    HkeyCurrentUser = static_cast<std::int32_t>(0x80000001),
    HkeyLocalMachine = static_cast<std::int32_t>(0x80000002),
    HkeyUsers = static_cast<std::int32_t>(0x80000003),
    HkeyCurrentConfig = static_cast<std::int32_t>(0x80000005),
    HkeyDynData = static_cast<std::int32_t>(0x80000006),
};

enum RegErrors : std::int32_t {
    REG_ERROR_OPEN_FAIL = static_cast<std::int32_t>(0x80040201),
    REG_ERROR_CLOSE_FAIL = static_cast<std::int32_t>(0x80040202),
    REG_ERROR_CREATE_FAIL = static_cast<std::int32_t>(0x80040203),
    REG_ERROR_READ_FAIL = static_cast<std::int32_t>(0x80040204),
    REG_ERROR_NOKEY = static_cast<std::int32_t>(0x80040205),
    REG_ERROR_NOSUBKEY = static_cast<std::int32_t>(0x80040206),
    REG_ERROR_NOLETPROPERTY = static_cast<std::int32_t>(0x80040207),
    REG_ERROR_BINARY_DATA = static_cast<std::int32_t>(0x80040208),
    REG_ERROR_UNKNOWN = static_cast<std::int32_t>(0x80040209),
};

enum RegTypes {
    RegNonee = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegDwordLittleEndian = 4,
    RegDwordBigEndian = 5,
    RegLink = 6,
    RegMultiSz = 7,
    RegResourceList = 8,
    RegFulResourceDesc = 9,
};

class CRegistry {
public:
    using Variant = platform::Variant;

    bool DeleteValue(const std::string& sValue);
    std::string GetName(std::int16_t iRequest) const;
    std::string GetSubKey(std::int16_t iIndex) const;
    // By position when given a 16-bit whole number, otherwise by name (ignoring case).
    std::string GetValue(const Variant& vRequest) const;
    bool DeleteKey(const std::string& KeyName);
    bool Create(const std::string& KeyName, const std::optional<Variant>& sKeyName = std::nullopt,
                const std::string& sValue = "");
    void Refresh();
    bool SetValue(const Variant& sKeyName, const std::string& sValue);

    void Default(const std::string&) {}
    const std::string& Default() const { return default_; }
    // The count is the loading's to set: the let always fails.
    [[noreturn]] void ValueCount(std::int16_t);
    std::int16_t ValueCount() const { return valueCount_; }
    void AutoCreate(bool value) { autoCreate_ = value; }
    bool AutoCreate() const { return autoCreate_; }
    void key(const std::string& path);
    const std::string& key() const { return keyPath_; }
    void root(std::int32_t value);
    std::int32_t root() const { return root_; }
    void SubKeyCount(std::int16_t value) { subKeyCount_ = value; }
    std::int16_t SubKeyCount() const { return subKeyCount_; }

private:
    static constexpr std::int32_t kAccessAll = 63;
    static constexpr std::int32_t kAccessRead = 31;
    static constexpr std::int32_t kAccessWrite = 6;

    std::string FullPath(const std::string& below = "") const;
    bool OpenKey(std::int32_t access);
    void CloseKey() { open_ = false; }
    int CreateEx();
    void GetKeyInfo();
    std::int32_t DeleteKeyTree(const std::string& subKey);

    std::int32_t root_ = HkeyLocalMachine;
    std::string keyPath_;
    bool autoCreate_ = true;
    std::string default_;
    std::int16_t subKeyCount_ = 0;
    std::int16_t valueCount_ = 0;
    bool open_ = false;
    struct Row {
        std::string name, text;
    };
    std::vector<Row> values_{Row{}};
    std::vector<std::string> subKeys_{std::string{}};
};

}  // namespace Sysmora93
