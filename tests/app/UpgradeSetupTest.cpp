// The one-time copy of an older version's setup files.
#include <fstream>

#include "app/UpgradeSetup.h"
#include "platform/RegistryStore.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer;

constexpr const char* kOffer =
    "Brenmoor Quorvan has detected that you have used a previous version of Quorvan.\r\n\r\n"
    "Would you like to upgrade previous Quorvan setup files?";
constexpr const char* kReselect =
    "No Quorvan setup files were detected within the selected folder.\r\n\r\n"
    "Would you like to reselect the folder containing previous Quorvan version\r\n"
    "setup files?";

TEST(UpgradeSetupTextTest, FolderAndExtensionOfAName) {
    EXPECT_EQ(Quorvan::FolderOf("C:\\Old\\Lib.dll"), "C:\\Old\\");
    EXPECT_EQ(Quorvan::FolderOf("/opt/old/lib.so"), "/opt/old/");
    EXPECT_EQ(Quorvan::FolderOf("lib.dll"), "");
    EXPECT_EQ(Quorvan::ExtensionOf("a.b.bas"), ".bas");
    EXPECT_EQ(Quorvan::ExtensionOf("bas"), "");
    EXPECT_EQ(Quorvan::ExtensionOf("x.BAS"), ".BAS");
}

class UpgradeSetupTest : public testsupport::UiTest {
protected:
    UpgradeSetupTest() {
        fs::create_directories(older_);
        ui().ScriptFolder(older_.string());
    }
    void Older(const std::string& name) { std::ofstream(older_ / name) << "H0\r\n"; }
    fs::path NewSetup() const { return folder_.path() / "home" / "Setup"; }
    std::vector<std::string> Copied() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(NewSetup(), ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    const fs::path& OlderFolder() const { return older_; }

private:
    testsupport::TempFolder folder_;
    testsupport::ScopedProgramFolder home_{folder_.path() / "home"};
    fs::path older_ = folder_.path() / "old" / "Setup";
    platform::ScopedService<platform::RegistryStore> registry_{
        std::make_unique<platform::MemoryRegistryStore>()};
};

TEST_F(UpgradeSetupTest, NothingIsAskedOfANewUserOrWhenSetupsAreThere) {
    Older("a.bas");
    Quorvan::UpgradeSetup(false);
    EXPECT_TRUE(ui().boxes.empty());
    fs::create_directories(NewSetup());
    std::ofstream(NewSetup() / "Mine.bas") << "H0\r\n";
    Quorvan::UpgradeSetup(true);
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(Copied(), std::vector<std::string>{"Mine.bas"});
}

TEST_F(UpgradeSetupTest, OnlyFilesEndingInLowerCaseBasAreCopied) {
    for (const char* name : {"a.bas", "b.BAS", "bas", "c.bas.txt", "d.bas"}) Older(name);
    ui().Script({MsgAnswer::Yes});
    Quorvan::UpgradeSetup(true);
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{kOffer});
    EXPECT_EQ(Copied(), (std::vector<std::string>{"a.bas", "d.bas"}));
}

TEST_F(UpgradeSetupTest, AFolderWithoutSetupsLeadsToTheReselectQuestion) {
    Older("b.BAS");
    ui().Script({MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No});
    Quorvan::UpgradeSetup(true);
    EXPECT_EQ(ui().Texts(), (std::vector<std::string>{kOffer, kReselect, kReselect}));
    EXPECT_TRUE(Copied().empty());
}

TEST_F(UpgradeSetupTest, TheOlderLibrarysSetupFolderIsFoundThroughTheRegistry) {
    Older("a.bas");
    auto& registry = platform::CurrentRegistry();
    const std::string clsid = "HKEY_CLASSES_ROOT\\QuorvanDLL20.clsData\\clsid";
    const std::string server = "HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InProcServer32";
    registry.CreateKey(clsid);
    registry.SetValue(clsid, {"", platform::kRegText, "{1234}"});
    registry.CreateKey(server);
    registry.SetValue(server,
                      {"", platform::kRegText, (OlderFolder().parent_path() / "Old.dll").string()});
    ui().ScriptFolder("");  // the folder dialog would cancel
    ui().Script({MsgAnswer::Yes});
    Quorvan::UpgradeSetup(true);
    EXPECT_EQ(Copied(), std::vector<std::string>{"a.bas"});
}

TEST_F(UpgradeSetupTest, CancellingTheFolderDialogEndsTheUpgrade) {
    ui().ScriptFolder("");
    ui().Script({MsgAnswer::Yes});
    Quorvan::UpgradeSetup(true);
    EXPECT_EQ(ui().boxes.size(), 1u);
    EXPECT_TRUE(Copied().empty());
}

}  // namespace
}  // namespace apptest
