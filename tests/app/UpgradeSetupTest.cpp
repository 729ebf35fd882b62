// The one-time copy of an older version's setup files.
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/UpgradeSetup.h"
#include "platform/RegistryStore.h"
#include "platform/qt/QtRegistryStore.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/SharedHome.h"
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
    void Register() { Register(platform::CurrentRegistry(), older_); }
    // Registers an older version whose Setup folder is `older` in `registry`.
    static void Register(platform::RegistryStore& registry, const fs::path& older) {
        const std::string clsid = "HKEY_CLASSES_ROOT\\QuorvanDLL20.clsData\\clsid";
        const std::string server = "HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InProcServer32";
        registry.CreateKey(clsid);
        registry.SetValue(clsid, {"", platform::kRegText, "{1234}"});
        registry.CreateKey(server);
        registry.SetValue(server,
                          {"", platform::kRegText, (older.parent_path() / "Old.dll").string()});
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

using testsupport::kOtherUser;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A home that is a shared folder with the sticky bit, its settings (and so the registry's file)
// under .config, the program folder elsewhere, and the registry the program's own, on that file.
struct SharedHomeMachine : testsupport::SharedHome {
    QString before = QSettings(QSettings::IniFormat, QSettings::UserScope, "x").fileName();
    fs::path brenmoor = config / "Brenmoor";
    fs::path registryFile = brenmoor / "Registry.ini";
    fs::path program = folder.path() / "program";
    fs::path older = folder.path() / "old" / "Setup";
    testsupport::ScopedProgramFolder programFolder{program};

    SharedHomeMachine() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(config.string()));
        fs::create_directories(older);
        std::ofstream(older / "53004085260001.bas") << "H0 their setup\r\n";
    }
    ~SharedHomeMachine() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QFileInfo(before).path());
    }
    SharedHomeMachine(const SharedHomeMachine&) = delete;
    SharedHomeMachine& operator=(const SharedHomeMachine&) = delete;

    // A Registry.ini at the settings' place that names the older version.
    void WriteRegistry() const {
        fs::create_directories(brenmoor);
        platform::QtRegistryStore file(QString::fromStdString(registryFile.string()));
        Machine::Register(file, older);
    }
};

// Another user's Registry.ini names an older version whose Setup holds their file at the
// business's name: in a shared home without XDG_CONFIG_HOME, theirs under a .config of theirs, or
// theirs in the user's own Brenmoor folder that others may write in. It is not read, as the
// settings file there would not be: no upgrade is offered and nothing is copied. The user's own
// Registry.ini there is read, and offers it.
TEST_F(UpgradeSetupTest, AnotherUsersRegistryOffersNoUpgrade) {
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    const struct Case {
        const char* what;
        std::function<bool(const SharedHomeMachine&)> lay;
        bool offered;
    } cases[] = {
        {"their .config",
         [](const SharedHomeMachine& home) {
             return ::chmod(home.config.c_str(), 0777) == 0 &&
                    ::chmod(home.brenmoor.c_str(), 0777) == 0 &&
                    ::chown(home.registryFile.c_str(), kOtherUser, kOtherUser) == 0 &&
                    ::chown(home.brenmoor.c_str(), kOtherUser, kOtherUser) == 0 &&
                    ::chown(home.config.c_str(), kOtherUser, kOtherUser) == 0;
         },
         false},
        {"their Registry.ini in the user's own Brenmoor, open to all",
         [](const SharedHomeMachine& home) {
             return ::chmod(home.brenmoor.c_str(), 0777) == 0 &&
                    ::chmod(home.registryFile.c_str(), 0666) == 0 &&
                    ::chown(home.registryFile.c_str(), kOtherUser, kOtherUser) == 0;
         },
         false},
        {"the user's own", [](const SharedHomeMachine&) { return true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedHomeMachine home;
        home.WriteRegistry();
        ASSERT_TRUE(c.lay(home));
        const platform::ScopedService<platform::RegistryStore> registry{
            std::make_unique<platform::QtRegistryStore>()};
        ui().boxes.clear();
        ui().Script({MsgAnswer::Yes});
        Quorvan::UpgradeSetup();
        EXPECT_EQ(ui().Texts(),
                  c.offered ? std::vector<std::string>{kOffer} : std::vector<std::string>{});
        EXPECT_EQ(NamesIn(home.program / "Setup"),
                  c.offered ? std::vector<std::string>{"53004085260001.bas"}
                            : std::vector<std::string>{});
    }
}

// In a shared Setup folder (sticky, open to all), another user lays a link at an older setup
// file's name, leading to a name of their choosing in a folder of the user's where nothing stands
// yet. The copy is written as every file is: not through their link, and told.
TEST_F(UpgradeSetupTest, TheCopyIsNeverWrittenThroughAnotherUsersLink) {
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    testsupport::TempFolder folder;
    const fs::path program = folder.path() / "program";
    const fs::path setup = program / "Setup";
    const fs::path mine = folder.path() / "mine";
    const fs::path older = folder.path() / "old" / "Setup";
    fs::create_directories(setup);
    fs::create_directories(mine);
    fs::create_directories(older);
    ASSERT_EQ(::chmod(setup.c_str(), 01777), 0);
    std::ofstream(older / "evil.bas") << "H0 the older setup\r\n";
    fs::create_symlink(mine / "made.txt", setup / "evil.bas");
    ASSERT_EQ(::lchown((setup / "evil.bas").c_str(), kOtherUser, kOtherUser), 0);
    const testsupport::ScopedProgramFolder programFolder{program};
    const platform::ScopedService<platform::RegistryStore> registry{
        std::make_unique<platform::MemoryRegistryStore>()};
    Machine::Register(platform::CurrentRegistry(), older);
    ui().Script({MsgAnswer::Yes, MsgAnswer::Ok});
    Quorvan::UpgradeSetup();
    EXPECT_FALSE(fs::exists(fs::symlink_status(mine / "made.txt")));
    EXPECT_TRUE(fs::is_symlink(setup / "evil.bas"));
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[1].request.text,
              testsupport::ErrorBoxText(
                  platform::kErrPermissionDenied,
                  "The file " + (setup / "evil.bas").string() +
                      " cannot be written: it is another user's symbolic link in the shared "
                      "folder " +
                      setup.string() +
                      ", which is not followed: there any user may lay a link that leads to a "
                      "file of yours.",
                  "modMain:UpgradeSetup"));
}

}  // namespace
}  // namespace apptest
