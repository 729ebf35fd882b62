/*
 * Checks how a registry store treats keys and values, whatever its implementation. The factory
 * given as the test parameter makes the store, and the tests reach it through the RegistryStore
 * interface alone. They run once a test source instantiates the suite with its factories.
 */
#pragma once
// What every registry store must do, run against each implementation.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/RegistryStore.h"

using RegistryStoreFactory = std::function<std::unique_ptr<platform::RegistryStore>()>;

class RegistryStoreContract : public ::testing::TestWithParam<RegistryStoreFactory> {
protected:
    // Made anew for each test, as GoogleTest builds a fixture object per test. The factory must
    // supply a store without the keys used below, or the first CreateKey would not answer
    // kCreated.
    std::unique_ptr<platform::RegistryStore> store = GetParam()();
};

TEST_P(RegistryStoreContract, KeysAreCreatedWithTheirParentsAndCompareWithoutCase) {
    using platform::RegistryStore;
    EXPECT_EQ(store->CreateKey("HKEY_CLASSES_ROOT\\Quorvan\\Shell"), RegistryStore::kCreated);
    // Opened, not created: making Shell has already made its parent.
    EXPECT_EQ(store->CreateKey("HKEY_CLASSES_ROOT\\quorvan"), RegistryStore::kOpened);
    EXPECT_TRUE(store->KeyExists("HKEY_CLASSES_ROOT\\QUORVAN\\shell"));
    EXPECT_FALSE(store->KeyExists("HKEY_CLASSES_ROOT\\Other"));
    EXPECT_EQ(store->CreateKey("HKEY_CLASSES_ROOT\\\\x"), RegistryStore::kBadKey);
    // The name comes back alone, without its path, and spelt as it was created.
    EXPECT_EQ(store->SubKeys("HKEY_CLASSES_ROOT\\Quorvan"), std::vector<std::string>{"Shell"});
}

TEST_P(RegistryStoreContract, ValuesAreSetReadAndDeleted) {
    const std::string key = "HKEY_LOCAL_MACHINE\\Software\\Quorvan";
    // Setting a value does not create its key.
    EXPECT_FALSE(store->SetValue(key, {"Path", platform::kRegText, "x"}));
    store->CreateKey(key);
    EXPECT_TRUE(store->SetValue(key, {"", platform::kRegText, "default"}));
    EXPECT_TRUE(store->SetValue(key, {"Path", platform::kRegText, "C:\\Quorvan"}));
    // This overwrites Path, which keeps its first spelling, so four sets leave three values.
    EXPECT_TRUE(store->SetValue(key, {"PATH", platform::kRegText, "D:\\Quorvan"}));
    EXPECT_TRUE(store->SetValue(key, {"Count", platform::kRegNumber, "3"}));
    auto values = store->Values(key);
    ASSERT_EQ(values.size(), 3u);
    int found = 0;
    for (const auto& v : values) {
        // Values may come in any order, so each is looked up by name and adds one when right.
        if (v.name.empty()) found += v.data == "default";
        if (v.name == "Path") found += v.data == "D:\\Quorvan" && v.type == platform::kRegText;
        if (v.name == "Count") found += v.type == platform::kRegNumber;
    }
    EXPECT_EQ(found, 3);
    EXPECT_TRUE(store->DeleteValue(key, "path"));
    EXPECT_FALSE(store->DeleteValue(key, "path"));
    EXPECT_EQ(store->Values(key).size(), 2u);
}

TEST_P(RegistryStoreContract, OnlyKeysWithoutSubkeysAreDeleted) {
    store->CreateKey("HKEY_USERS\\a\\b");
    EXPECT_FALSE(store->DeleteKey("HKEY_USERS\\a"));
    EXPECT_TRUE(store->DeleteKey("HKEY_USERS\\a\\b"));
    EXPECT_TRUE(store->DeleteKey("HKEY_USERS\\a"));
    EXPECT_FALSE(store->KeyExists("HKEY_USERS\\a"));
    EXPECT_FALSE(store->DeleteKey("HKEY_USERS\\a"));
}
