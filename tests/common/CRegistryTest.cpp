/*
 * Runs CRegistry against a registry held in memory, then checks the arithmetic of CHighResTimer.
 * Tests seed keys by full path, hive name first, while CRegistry takes the hive through root() and
 * the rest through key(). Setting the key loads its text values and subkeys into lists, which the
 * count and row lookups then read. Writes go to the store and leave those lists as they were until
 * Refresh.
 */
#include "common/CRegistry.h"

#include <gtest/gtest.h>

#include "common/CHighResTimer.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/RegistryStore.h"
#include "tests/support/UiTest.h"

using namespace Sysmora93;
using platform::Variant;

class RegistryTest : public testsupport::UiTest {
protected:
    // CRegistry is given no store, so it has to find this one as the service in force. Each test
    // gets a fresh, empty one.
    platform::ScopedService<platform::RegistryStore> store{
        std::make_unique<platform::MemoryRegistryStore>()};

    // The key is created even when `values` is empty, which is how the tests lay bare subkeys. The
    // order of the values becomes their row order.
    void Seed(const std::string& path, std::vector<platform::RegistryValue> values) {
        store->CreateKey(path);
        for (const auto& v : values) store->SetValue(path, v);
    }
};

// Before a key is set, lookups answer empty text instead of failing, and a default value written
// then is dropped.
TEST_F(RegistryTest, ANewInstance) {
    CRegistry reg;
    EXPECT_EQ(reg.root(), HkeyLocalMachine);
    EXPECT_TRUE(reg.AutoCreate());
    EXPECT_EQ(reg.ValueCount(), 0);
    EXPECT_EQ(reg.SubKeyCount(), 0);
    EXPECT_EQ(reg.GetName(0), "");
    EXPECT_EQ(reg.GetSubKey(0), "");
    reg.Default("ignored");
    EXPECT_EQ(reg.Default(), "");
}

TEST_F(RegistryTest, LoadingAMissingKeyWithoutAutoCreateFails) {
    CRegistry reg;
    // This has to come before key(), because setting the key already opens it, and would create it
    // while AutoCreate is on.
    reg.AutoCreate(false);
    try {
        reg.key("Software\\Missing");
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), REG_ERROR_OPEN_FAIL);
        EXPECT_EQ(e.Description(), "Unable to open Key");
        EXPECT_EQ(e.Source(), "GetKeyInfo");
    }
    EXPECT_FALSE(store->KeyExists("HKEY_LOCAL_MACHINE\\Software\\Missing"));
    try {
        reg.ValueCount(std::int16_t{3});
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        // The error number is the signed 32-bit reading of 0x80040207: 2147746311 - 4294967296 =
        // -2147220985. The sum needs a 64-bit long.
        EXPECT_EQ(e.Number(), static_cast<long>(0x80040207) - 0x100000000L);
        EXPECT_EQ(e.Description(), "The Let Property is not available");
    }
}

TEST_F(RegistryTest, TheMainProgramsLookupReadsTheDefaultValue) {
    Seed("HKEY_CLASSES_ROOT\\Brenmoor.Quorvan\\shell",
         {{"", platform::kRegText, "C:\\Old\\Quorvan"}, {"A", platform::kRegText, "a value"}});
    CRegistry reg;
    reg.AutoCreate(false);
    reg.root(HkeyClassRoot);
    reg.key("Brenmoor.Quorvan\\shell");
    // The key is already loaded at this point; the count of 2 below shows that a second load
    // replaces the rows and does not append to them.
    reg.Refresh();
    ASSERT_EQ(reg.ValueCount(), 2);
    // The empty name stands for the key's default value. Names are matched without regard to case,
    // and a number picks a row instead.
    EXPECT_EQ(reg.GetValue(Variant("")), "C:\\Old\\Quorvan");
    EXPECT_EQ(reg.GetValue(Variant("a")), "a value");
    EXPECT_EQ(reg.GetValue(Variant(std::int16_t{1})), "a value");
    EXPECT_EQ(reg.GetValue(Variant("none")), "");
    EXPECT_EQ(reg.GetValue(Variant(std::int16_t{2})), "") << "the last row is always empty";
    EXPECT_TRUE(ui().boxes.empty());
    // Two values make rows 0 and 1, plus the empty row 2. Row 3 is the first outside the list: it
    // shows the error box and still answers empty text.
    EXPECT_EQ(reg.GetValue(Variant(std::int16_t{3})), "");
    EXPECT_EQ(OnlyBoxText(), "Subscript out of range");
}

TEST_F(RegistryTest, ValuesOfOtherTypesAreSkippedNotTheEndOfTheList) {
    Seed("HKEY_LOCAL_MACHINE\\K", {{"first", platform::kRegText, "1"},
                                   {"number", platform::kRegNumber, "2"},
                                   {"last", platform::kRegText, "3"}});
    CRegistry reg;
    reg.key("K");
    EXPECT_EQ(reg.ValueCount(), 2);
    // The skipped number leaves no gap: "last" is row 1, though it was seeded third.
    EXPECT_EQ(reg.GetName(1), "last");
}

TEST_F(RegistryTest, ReloadingReplacesTheLists) {
    Seed("HKEY_LOCAL_MACHINE\\Three", {{"a", platform::kRegText, "1"},
                                       {"b", platform::kRegText, "2"},
                                       {"c", platform::kRegText, "3"}});
    Seed("HKEY_LOCAL_MACHINE\\Three\\x", {});
    Seed("HKEY_LOCAL_MACHINE\\Three\\y", {});
    Seed("HKEY_LOCAL_MACHINE\\Three\\z", {});
    Seed("HKEY_LOCAL_MACHINE\\One", {{"only", platform::kRegText, "1"}});
    CRegistry reg;
    reg.key("Three");
    EXPECT_EQ(reg.SubKeyCount(), 3);
    EXPECT_EQ(reg.GetSubKey(0), "x");
    EXPECT_EQ(reg.GetSubKey(2), "z");
    EXPECT_EQ(reg.GetSubKey(3), "");
    // Going from three rows to one would expose leftovers: row 1 must now be empty, not "b", and
    // no subkey may remain.
    reg.key("One");
    EXPECT_EQ(reg.ValueCount(), 1);
    EXPECT_EQ(reg.GetName(0), "only");
    EXPECT_EQ(reg.GetName(1), "");
    EXPECT_EQ(reg.SubKeyCount(), 0);
}

TEST_F(RegistryTest, WritingCreatingAndDeleting) {
    CRegistry reg;
    reg.root(HkeyCurrentUser);
    reg.key("Software\\Brenmoor");  // AutoCreate makes it
    EXPECT_TRUE(store->KeyExists("HKEY_CURRENT_USER\\Software\\Brenmoor"));
    EXPECT_TRUE(reg.SetValue(Variant("Folder"), "/opt/quorvan"));
    EXPECT_EQ(reg.ValueCount(), 0) << "writing does not reload";
    // Create makes the subkey below the current key and then moves to it, so the calls that follow
    // act on "Quorvan".
    EXPECT_TRUE(reg.Create("Quorvan", Variant("Version"), "5.0"));
    EXPECT_EQ(reg.key(), "Software\\Brenmoor\\Quorvan");
    EXPECT_EQ(store->Values("HKEY_CURRENT_USER\\Software\\Brenmoor\\Quorvan")[0].data, "5.0");
    reg.Refresh();
    // Unlike SetValue, DeleteValue brings the loaded list up to date itself: the count is 0 with
    // no Refresh in between. Deleting again answers false and raises nothing.
    EXPECT_TRUE(reg.DeleteValue("version"));
    EXPECT_EQ(reg.ValueCount(), 0);
    EXPECT_FALSE(reg.DeleteValue("version"));

    store->CreateKey("HKEY_CURRENT_USER\\Software\\Brenmoor\\Quorvan\\Tree\\a\\b");
    store->CreateKey("HKEY_CURRENT_USER\\Software\\Brenmoor\\Quorvan\\Tree\\c");
    // The name is taken relative to the current key, and the whole branch goes, nested keys
    // included, while the current key stays.
    EXPECT_TRUE(reg.DeleteKey("Tree"));
    EXPECT_FALSE(store->KeyExists("HKEY_CURRENT_USER\\Software\\Brenmoor\\Quorvan\\Tree"));
    EXPECT_EQ(reg.key(), "Software\\Brenmoor\\Quorvan");
    EXPECT_FALSE(reg.DeleteKey("Tree"));

    // With no key set, a write is refused by its result alone, without an error or a box.
    CRegistry noPath;
    EXPECT_FALSE(noPath.SetValue(Variant("x"), "y"));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST(HighResTimer, ElapsedTimeFromTheTwoReadings) {
    CHighResTimer timer;
    EXPECT_EQ(timer.TimeElapsed(), 0);
    const double before = static_cast<double>(platform::PerformanceCounter());
    // Stopped without a start, the timer counts from a start reading of zero, so the result is the
    // whole counter over the frequency. That is at least `before`, which was read earlier.
    timer.StopTimer();
    const double frequency = static_cast<double>(platform::PerformanceFrequency());
    EXPECT_GE(timer.TimeElapsed(), before / frequency);
    timer.StartTimer();
    timer.StopTimer();
    EXPECT_GE(timer.TimeElapsed(), 0);
    CHighResTimer startOnly;
    startOnly.StartTimer();
    // Here the stop reading is zero and the result negative. The start was read after `before`, so
    // it lies at or below -(before / frequency); 1e-9 allows for rounding.
    EXPECT_LT(startOnly.TimeElapsed(), -(before / frequency) + 1e-9);
    // The high half counts 1 times 2^32 and the low half 2^31. A low half with its top bit set
    // must add, not subtract, or 0xFFFFFFFF would come out as -1.
    EXPECT_EQ(CHighResTimer::CounterToDouble(0x00000001'80000000), 4294967296.0 + 2147483648.0);
    EXPECT_EQ(CHighResTimer::CounterToDouble(0xFFFFFFFF), 4294967295.0);
}
