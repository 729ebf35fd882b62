// The one-time copy of an older version's setup files.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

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

TEST(UpgradeSetupTextTest, FolderAndExtensionOfAName) {
    EXPECT_EQ(Quorvan::FolderOf("C:\\Old\\Lib.dll"), "C:\\Old\\");
    EXPECT_EQ(Quorvan::FolderOf("/opt/old/lib.so"), "/opt/old/");
    EXPECT_EQ(Quorvan::FolderOf("lib.dll"), "");
    EXPECT_EQ(Quorvan::ExtensionOf("a.b.bas"), ".bas");
    EXPECT_EQ(Quorvan::ExtensionOf("bas"), "");
    EXPECT_EQ(Quorvan::ExtensionOf("x.BAS"), ".BAS");
}

// A program folder of its own, and maybe an older version registered as the class
// registration names it: its library in the folder above `older_`, whose Setup folder the
// upgrade looks in.
class Machine {
public:
    void Register() {
        auto& registry = platform::CurrentRegistry();
        const std::string clsid = "HKEY_CLASSES_ROOT\\QuorvanDLL20.clsData\\clsid";
        const std::string server = "HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InProcServer32";
        registry.CreateKey(clsid);
        registry.SetValue(clsid, {"", platform::kRegText, "{1234}"});
        registry.CreateKey(server);
        registry.SetValue(server,
                          {"", platform::kRegText, (older_.parent_path() / "Old.dll").string()});
    }
    void Older(const std::string& name) const {
        fs::create_directories(older_);
        std::ofstream(older_ / name) << "H0\r\n";
    }
    fs::path NewSetup() const { return folder_.path() / "home" / "Setup"; }
    std::vector<std::string> Copied() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(NewSetup(), ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    testsupport::TempFolder folder_;
    testsupport::ScopedProgramFolder home_{folder_.path() / "home"};
    fs::path older_ = folder_.path() / "old" / "Setup";
    platform::ScopedService<platform::RegistryStore> registry_{
        std::make_unique<platform::MemoryRegistryStore>()};
};

class UpgradeSetupTest : public testsupport::UiTest {};

// The offer says that a previous version was used: it comes wherever that version's setup files
// are found, on a user's first start (whose settings hold no mark of a run) as on a later one
// with its Setup folder emptied, and nowhere else. Answered No, nothing is copied.
TEST_F(UpgradeSetupTest, TheOfferComesOnlyWhereAnOlderVersionsSetupFilesAreFound) {
    const struct {
        const char* older;
        bool registered;
        std::vector<std::string> files;
        bool offered;
    } cases[] = {
        {"no older version", false, {}, false},
        {"an older version's files, not registered", false, {"a.bas"}, false},
        {"an older version registered, its Setup folder missing", true, {}, false},
        {"an older version registered, no setup file in its Setup folder",
         true,
         {"b.BAS", "c.bas.txt", "bas"},
         false},
        {"an older version registered with its setup files", true, {"a.bas", "b.BAS"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.older);
        Machine machine;
        if (c.registered) machine.Register();
        for (const std::string& name : c.files) machine.Older(name);
        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        Quorvan::UpgradeSetup();
        EXPECT_EQ(ui().Texts(),
                  c.offered ? std::vector<std::string>{kOffer} : std::vector<std::string>{});
        EXPECT_TRUE(machine.Copied().empty());
    }
}

TEST_F(UpgradeSetupTest, NothingIsOfferedWhileSetupHoldsFiles) {
    Machine machine;
    machine.Register();
    machine.Older("a.bas");
    fs::create_directories(machine.NewSetup());
    std::ofstream(machine.NewSetup() / "Mine.bas") << "H0\r\n";
    Quorvan::UpgradeSetup();
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(machine.Copied(), std::vector<std::string>{"Mine.bas"});
}

TEST_F(UpgradeSetupTest, YesCopiesOnlyTheFilesEndingInLowerCaseBas) {
    Machine machine;
    machine.Register();
    for (const char* name : {"a.bas", "b.BAS", "bas", "c.bas.txt", "d.bas"}) machine.Older(name);
    ui().Script({MsgAnswer::Yes});
    Quorvan::UpgradeSetup();
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{kOffer});
    EXPECT_EQ(machine.Copied(), (std::vector<std::string>{"a.bas", "d.bas"}));
}

}  // namespace
}  // namespace apptest
