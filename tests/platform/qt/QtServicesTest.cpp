/*
 * Runs the shared registry contract against the store kept in INI files, then checks that keys and
 * values outlast the store that wrote them. The registry tests share one temporary folder, so
 * their file names must differ. A last test covers the printer service.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/qt/QtPrinterService.h"
#include "platform/qt/QtRegistryStore.h"
#include "tests/support/RegistryStoreContract.h"
#include "tests/support/UiTest.h"

namespace {

// Each store gets an INI file of its own in a folder that lives as long as the test run.
testsupport::TempFolder& Folder() {
    static testsupport::TempFolder folder;
    return folder;
}

std::unique_ptr<platform::RegistryStore> NewIniStore() {
    static int count = 0;
    // The count rises before use: registry1.ini, then registry2.ini, so no store meets another's
    // keys.
    const auto file = Folder().path() / ("registry" + std::to_string(++count) + ".ini");
    return std::make_unique<platform::QtRegistryStore>(QString::fromStdString(file.string()));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Ini, RegistryStoreContract, ::testing::Values(NewIniStore),
                         [](const auto&) { return "QSettings"; });

TEST(QtRegistryStore, KeysAndValuesLastInTheFile) {
    const auto file = Folder().path() / "lasting.ini";
    {
        platform::QtRegistryStore store(QString::fromStdString(file.string()));
        store.CreateKey("HKEY_CURRENT_USER\\Brenmoor\\Quorvan");
        store.SetValue("HKEY_CURRENT_USER\\Brenmoor\\Quorvan", {"Folder", platform::kRegText, "x"});
    }
    platform::QtRegistryStore again(QString::fromStdString(file.string()));
    // Asked for in lower case though written as Brenmoor\Quorvan: key lookup must ignore case
    // after reloading too.
    auto values = again.Values("HKEY_CURRENT_USER\\brenmoor\\quorvan");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, "Folder");
    EXPECT_EQ(values[0].data, "x");
}

TEST(QtPrinterService, RefusesAPrinterThatIsNotInstalled) {
    platform::QtPrinterService printers;
    EXPECT_FALSE(printers.SetDefaultPrinter("No Such Printer"));
    // With no printers installed the loop checks nothing and the test still passes.
    for (const auto& name : printers.PrinterNames()) EXPECT_FALSE(name.empty());
}
