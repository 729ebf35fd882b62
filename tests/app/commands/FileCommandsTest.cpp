#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>

#include "app/commands/DefaultFileNames.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CPersists.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "platform/Error.h"
#include "tests/app/commands/CommandsTest.h"
#include "tests/support/WithoutAccessOverride.h"

namespace apptest {
namespace {

using platform::MsgAnswer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kOfferBackup = "Do you wish to backup your activity statement data now?";

TEST(DefaultFileNamesTest, NamesTheBackupByFormMonthAndYearAndTheSetupByAbnAndBranch) {
    struct Case {
        Quorvan93::enumFormType form;
        const char* month;
        const char* abn;
        const char* branch;
        const char* backup;
        const char* setup;
    };
    const Case cases[] = {
        {Quorvan93::enFTBAS, "30/06/2005", "53 004 085 616", "001", "BASJun05.bak",
         "53004085616001.bas"},
        {Quorvan93::enFTIAS, "31/01/2010", "12 345 678 901", "", "IASJan10.bak", "12345678901.bas"},
        {Quorvan93::enFTBAS, "31/12/2000", "", "", "BASDec00.bak", "NoAbn.bas"},
    };
    for (const Case& c : cases) {
        Quorvan93::CCompany company;
        company.FormType(c.form);
        company.Month(c.month);
        company.ABN(c.abn);
        company.ABNBranch(c.branch);
        EXPECT_EQ(Quorvan::DefaultBackupName(company), c.backup) << c.month;
        EXPECT_EQ(Quorvan::DefaultSetupName(company), c.setup) << c.abn;
    }
}

TEST_F(CommandsTest, BackupAndRestoreRoundTripThroughTheCommands) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    const auto backup = DataFolder() / "BASSep26.bak";
    host.dialogs.Answer(backup.string());
    ASSERT_TRUE(commands.BackupData());

    const auto& request = host.dialogs.requests.at(0);
    EXPECT_EQ(request.kind, platform::FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.folder, DataFolder().string() + "/");
    EXPECT_EQ(request.fileName, "BASSep26.bak");
    EXPECT_EQ(request.title, "Backup BAS/IAS data");
    EXPECT_THAT(request.filters, ElementsAre("Data File (*.bak)"));
    EXPECT_EQ(request.defaultSuffix, "bak");
    ASSERT_TRUE(std::filesystem::exists(backup));

    const auto before = host.data;
    before->Company()->CompanyName("Changed after the backup");
    ui().Script({MsgAnswer::No});  // no backup before the restore
    host.dialogs.Answer(backup.string());
    commands.RestoreData();

    EXPECT_THAT(ui().Texts(), ElementsAre(kOfferBackup));
    EXPECT_EQ(host.dialogs.requests.at(1).title, "Restore BAS/IAS Data");
    EXPECT_THAT(host.calls, ElementsAre("SetData"));
    ASSERT_NE(host.data, before);
    EXPECT_TRUE(host.data->IsBackup());
    EXPECT_EQ(host.data->Company()->CompanyName(), "Tarnwick Joinery Pty Ltd");

    // Save Setup & Links writes the file the user chose even from a backup; only the saves
    // made on leaving and after linking pass a backup by.
    const auto setup = SetupFolder() / "FromBackup.bas";
    host.dialogs.Answer(setup.string());
    commands.SaveSetupFile();
    EXPECT_TRUE(std::filesystem::exists(setup));
}

// The links of a statement, over every cell.
int LinkCount(const Quorvan93::CData& data) {
    int count = 0;
    for (const auto& cell : Quorvan93::CLinks::CellNames())
        count += data.Links()->Item(cell)->Count();
    return count;
}

// A short export backed up, restored and saved over the business's setup with Save Setup &
// Links: the next full export finds every link the setup held, also those to records the
// short export lacked.
TEST_F(CommandsTest, AShortExportBackedUpRestoredAndSavedLosesNoLink) {
    const std::filesystem::path examples = QUORVAN_EXAMPLES_DIR;
    const auto businessSetup = SetupFolder() / "53004085260001.bas";
    std::filesystem::create_directories(SetupFolder());
    std::filesystem::copy_file(examples / "Setup" / "53004085260001.bas", businessSetup);
    std::filesystem::permissions(businessSetup, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    const std::string full = FileText(examples / "wattlebrook-joinery.txt");
    std::size_t end = 0;
    for (int line = 0; line < 12; ++line) end = full.find('\n', end) + 1;
    host.data = Statement(WriteFixture("short.txt", full.substr(0, end)));
    ASSERT_EQ(LinkCount(*host.data), 13);

    const auto backup = DataFolder() / "short.bak";
    host.dialogs.Answer(backup.string());
    ASSERT_TRUE(commands.BackupData());
    host.data = std::make_shared<Quorvan93::CData>();
    ui().Script({MsgAnswer::No});
    host.dialogs.Answer(backup.string());
    commands.RestoreData();
    ASSERT_TRUE(host.data->IsBackup());
    ASSERT_EQ(LinkCount(*host.data), 13);
    ui().Script({MsgAnswer::Yes, MsgAnswer::Yes});
    host.dialogs.Answer(businessSetup.string());
    commands.SaveSetupFile();

    EXPECT_EQ(LinkCount(*Statement(examples / "wattlebrook-joinery.txt")), 22);
}

// A GST option 3 business's stored 1H amounts: a backup carries none, so the setup saved
// from a restored statement keeps those its file held, in the business's setup and in the
// last saved one alike.
TEST_F(CommandsTest, TheSetupSavedFromARestoredStatementKeepsEveryStoredAmount) {
    const auto fixture = testsupport::FixturePath("e2e/bas-d-gst-option3");
    const auto businessSetup = SetupFolder() / "28322761077.bas";
    std::filesystem::create_directories(SetupFolder());
    std::filesystem::copy_file(fixture / "home" / "Setup" / "28322761077.bas", businessSetup);
    const std::string stored =
        "P0\t31/12/2025\t2900\t\r\nP0\t31/03/2026\t2900\t\r\nP0\t30/06/2026\t2900\t\r\n";
    ASSERT_NE(FileText(businessSetup).find(stored), std::string::npos);
    host.data = Statement(fixture / "input.txt");

    const auto backup = DataFolder() / "BASSep26.bak";
    host.dialogs.Answer(backup.string());
    ASSERT_TRUE(commands.BackupData());
    host.data = std::make_shared<Quorvan93::CData>();
    ui().Script({MsgAnswer::No});
    host.dialogs.Answer(backup.string());
    commands.RestoreData();
    ASSERT_TRUE(host.data->IsBackup());
    // The quarter's own amount, changed on the restored statement, takes the place of the one
    // the file held for its date.
    std::filesystem::permissions(businessSetup, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    std::ofstream(businessSetup, std::ios::app) << "P0\t30/09/2026\t1000\t\r\n";
    host.data->Values()->Item("G21")->Value("3200");
    ui().Script({MsgAnswer::Yes});
    host.dialogs.Answer(businessSetup.string());
    commands.SaveSetupFile();

    for (const auto& setup : {businessSetup, SetupFolder() / "Default.bas"}) {
        const std::string text = FileText(setup);
        EXPECT_NE(text.find(stored + "P0\t30/09/2026\t3200\t\r\n"), std::string::npos) << setup;
        EXPECT_EQ(text.find("\t1000\t"), std::string::npos) << setup;
    }
}

// Every cell's value, by the cell's name.
std::map<std::string, std::string> CellValues(const Quorvan93::CData& data) {
    std::map<std::string, std::string> values;
    for (const auto& cell : Quorvan93::CValues::CellNames())
        values[cell] = data.Values()->Item(cell)->Value();
    return values;
}

// An import of the business's own setup into a statement as read changes nothing: the amounts
// the read put into their cells from the data file's headers (the Commissioner's rate at T2,
// the GST instalment at G21) are put back after the import clears the values, and the stored
// 1H amount of the quarter is the instalment again.
TEST_F(CommandsTest, AnImportOfTheBusinesssOwnSetupKeepsTheHeadersAmounts) {
    const std::filesystem::path examples = QUORVAN_EXAMPLES_DIR;
    const auto option3 = testsupport::FixturePath("e2e/bas-d-gst-option3");
    const struct Case {
        std::filesystem::path dataFile;
        std::filesystem::path setup;
        const char* cell;
        const char* value;
    } cases[] = {
        {examples / "wattlebrook-joinery.txt", examples / "Setup" / "53004085260001.bas", "T2",
         "4.5"},
        {option3 / "input.txt", option3 / "home" / "Setup" / "28322761077.bas", "G21", "3,150"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(SetupFolder());
        std::filesystem::create_directories(SetupFolder());
        const auto setup = SetupFolder() / c.setup.filename();
        std::filesystem::copy_file(c.setup, setup);
        host.data = Statement(c.dataFile);
        const auto before = CellValues(*host.data);
        ASSERT_EQ(before.at(c.cell), c.value) << c.dataFile;
        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        host.dialogs.Answer(setup.string());
        commands.ImportSetupFile();
        EXPECT_THAT(ui().Texts(), ElementsAre(kOfferBackup)) << c.dataFile;
        EXPECT_EQ(CellValues(*host.data), before) << c.dataFile;
    }
    const auto stored = host.data->Persists();
    ASSERT_NE(stored->Find1H("30/09/2026"), -1);
    EXPECT_EQ(stored->Item1H(stored->Find1H("30/09/2026"))->Value().ToText(), "3150");
}

TEST_F(CommandsTest, BackupOverAnExistingFileAsksFirst) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    std::filesystem::create_directories(DataFolder());
    const auto backup = WriteFixture("Data/BASSep26.bak", "earlier");
    const std::string question =
        "A file called [BASSep26.bak] already exists. Are you sure you want to replace the "
        "existing file with this one?";

    ui().Script({MsgAnswer::No});
    host.dialogs.Answer(backup.string());
    EXPECT_FALSE(commands.BackupData());
    EXPECT_EQ(FileText(backup), "earlier");

    ui().Script({MsgAnswer::Yes});
    host.dialogs.Answer(backup.string());
    EXPECT_TRUE(commands.BackupData());
    EXPECT_NE(FileText(backup), "earlier");
    EXPECT_THAT(ui().Texts(), ElementsAre(question, question));
}

// A backup to a name in a shared folder with the sticky bit (the temporary folder): the user's
// own link there is followed, and the question names the file that will be replaced. A link that
// another user laid there, leading to a file of the user's, is refused in one box that names it,
// with no question first, and the file stays as it was.
TEST_F(CommandsTest, ABackupThroughAnotherUsersLinkInASharedFolderIsRefusedInOneBox) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    const auto victim = WriteFixture("victim.txt", "mine");
    const auto shared = Home() / "tmp";
    std::filesystem::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);

    const auto own = shared / "own.bak";
    std::filesystem::create_symlink(victim, own);
    ui().Script({MsgAnswer::Yes});
    host.dialogs.Answer(own.string());
    EXPECT_TRUE(commands.BackupData());
    EXPECT_THAT(ui().Texts(),
                ElementsAre("A file called [own.bak] already exists. It is a symbolic link to " +
                            victim.string() +
                            ", which will be replaced. Are you sure you want to replace the "
                            "existing file with this one?"));
    EXPECT_NE(FileText(victim), "mine");

    const auto laid = shared / "x.bak";
    std::filesystem::create_symlink(victim, laid);
    if (::lchown(laid.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "no link of another user's can be made here";
    const std::string backup = FileText(victim);
    ui().boxes.clear();
    host.dialogs.Answer(laid.string());
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(
        ui().Texts(),
        ElementsAre("Could not write to write-protected file.\r\n\r\nThe file " + laid.string() +
                    " cannot be written: it is another user's symbolic link in the shared "
                    "folder " +
                    shared.string() +
                    ", which is not followed: there any user may lay a link that leads "
                    "to a file of yours."));
    EXPECT_EQ(FileText(victim), backup);
}

// A link standing as a folder of the name in a shared folder is held to the same rule: the
// user's own is followed, and the question names the file that will be replaced; another user's
// (leading to a folder of the user's) is refused in one box naming it, with no question first,
// and the file there stays as it was.
TEST_F(CommandsTest, ABackupThroughAnotherUsersFolderLinkInASharedFolderIsRefusedInOneBox) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    const auto docs = Home() / "docs";
    std::filesystem::create_directories(docs);
    const auto victim = WriteFixture("docs/victim.bak", "mine");
    const auto shared = Home() / "shared";
    std::filesystem::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);

    const auto own = shared / "own-docs";
    std::filesystem::create_symlink(docs, own);
    ui().Script({MsgAnswer::Yes});
    host.dialogs.Answer((own / "victim.bak").string());
    EXPECT_TRUE(commands.BackupData());
    EXPECT_THAT(ui().Texts(),
                ElementsAre("A file called [victim.bak] already exists. It leads through a "
                            "symbolic link to " +
                            victim.string() +
                            ", which will be replaced. Are you sure you want to replace the "
                            "existing file with this one?"));
    EXPECT_NE(FileText(victim), "mine");

    const auto laid = shared / "maldir";
    std::filesystem::create_symlink(docs, laid);
    if (::lchown(laid.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "no link of another user's can be made here";
    const std::string backup = FileText(victim);
    ui().boxes.clear();
    host.dialogs.Answer((laid / "victim.bak").string());
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(
        ui().Texts(),
        ElementsAre("Could not write to write-protected file.\r\n\r\nThe file " +
                    (laid / "victim.bak").string() + " cannot be written: it leads through " +
                    laid.string() + ", another user's symbolic link in the shared folder " +
                    shared.string() +
                    ", which is not followed: there any user may lay a link that leads "
                    "to a file of yours."));
    EXPECT_EQ(FileText(victim), backup);
}

// Only a file is replaced: a name leading to a device is asked about as any name in use, then
// refused in one box naming it and what it is, and the device is left as it was; a name leading
// into a missing folder is named with the folder.
TEST_F(CommandsTest, ABackupOverWhatIsNoFileOrIntoNoFolderIsRefusedNamingIt) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    std::filesystem::create_directories(DataFolder());
    const auto device = Home() / "device";
    if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device can be made here";
    const auto toDevice = DataFolder() / "BASMar26.bak";
    std::filesystem::create_symlink(device, toDevice);
    ui().Script({MsgAnswer::Yes});
    host.dialogs.Answer(toDevice.string());
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(ui().Texts(),
                ElementsAre(HasSubstr("already exists"),
                            testsupport::ErrorBoxText(
                                platform::kErrPathFileAccess,
                                "Path/File access error: the file " + toDevice.string() +
                                    " cannot be written: it is a symbolic link to " +
                                    device.string() + ", which is a device, not a file.",
                                "CData:WriteFile")));
    EXPECT_TRUE(std::filesystem::is_character_file(device));

    ui().boxes.clear();
    const auto intoMissing = DataFolder() / "BASJun26.bak";
    std::filesystem::create_symlink(Home() / "Documents" / "BASJun26.bak", intoMissing);
    host.dialogs.Answer(intoMissing.string());
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(ui().Texts(),
                ElementsAre(testsupport::ErrorBoxText(
                    platform::kErrPathNotFound,
                    "Path not found: the file " + intoMissing.string() +
                        " cannot be written: it is a symbolic link to " +
                        (Home() / "Documents" / "BASJun26.bak").string() + ", and the folder " +
                        (Home() / "Documents").string() + " does not exist.",
                    "CData:WriteFile")));
}

// One failure, one box: the write's own, which says why.
TEST_F(CommandsTest, ABackupThatIsNotWrittenIsReportedAsFailedOnce) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    // A folder that is a file: the write cannot even start.
    const auto notAFolder = WriteFixture("plain-file", "x");
    host.dialogs.Answer((notAFolder / "BASSep26.bak").string());
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(ui().Texts(),
                ElementsAre(testsupport::ErrorBoxText(
                    platform::kErrPathNotFound,
                    "Path not found: the file " + (notAFolder / "BASSep26.bak").string() +
                        " cannot be written: " + notAFolder.string() + " is a file, not a folder.",
                    "CData:WriteFile")));

    // A write-protected Data folder.
    std::filesystem::create_directories(DataFolder());
    std::filesystem::permissions(
        DataFolder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        testsupport::WithoutAccessOverride asAUser;
        if (std::ofstream(DataFolder() / "probe").is_open())
            GTEST_SKIP() << "this user writes past the permissions";
        ui().boxes.clear();
        host.dialogs.Answer((DataFolder() / "BASSep26.bak").string());
        EXPECT_FALSE(commands.BackupData());
        EXPECT_THAT(
            ui().Texts(),
            ElementsAre("Could not write to write-protected file.\r\n\r\nThe file " +
                        (DataFolder() / "BASSep26.bak").string() +
                        " cannot be written: its folder " +
                        DataFolder().lexically_normal().string() + " may not be written to."));
    }
    std::filesystem::permissions(DataFolder(), std::filesystem::perms::owner_all);

    // A link in the Data folder to a file to be made in a folder that may not be written to:
    // that folder is named, and the file the link leads to, not the Data folder.
    const auto readOnly = Home() / "read-only";
    std::filesystem::create_directories(readOnly);
    const auto linked = readOnly / "BASSep26.bak";
    std::filesystem::create_symlink(linked, DataFolder() / "linkro.bak");
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        testsupport::WithoutAccessOverride asAUser;
        ui().boxes.clear();
        host.dialogs.Answer((DataFolder() / "linkro.bak").string());
        EXPECT_FALSE(commands.BackupData());
        EXPECT_THAT(ui().Texts(),
                    ElementsAre("Could not write to write-protected file.\r\n\r\nThe file " +
                                (DataFolder() / "linkro.bak").string() +
                                " cannot be written: it is a symbolic link to " + linked.string() +
                                ", whose folder " + readOnly.string() + " may not be written to."));
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);

    // Cancelled: no backup, and nothing to report.
    ui().boxes.clear();
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(ui().Texts(), IsEmpty());
}

TEST_F(CommandsTest, ARestoreThatFailsKeepsTheStatementShown) {
    const auto current = Statement(ModelFixture("quarterly-bas.txt"));
    struct Case {
        const char* what;
        std::string answer;
        std::string lastBox;  // empty: the reader's own message
    };
    const Case cases[] = {
        {"cancelled", "", kOfferBackup},
        {"missing file", (Home() / "missing.bak").string(),
         "The file doesn't exist.\r\n\r\nThe file " + (Home() / "missing.bak").string() +
             " could not be found."},
        {"a data file, not a backup", ModelFixture("quarterly-bas.txt").string(), ""},
        {"a backup cut inside its links",
         testsupport::FixturePath("damaged/backup-cut-in-links.bak").string(), ""},
    };
    for (const Case& c : cases) {
        host.data = current;
        host.calls.clear();
        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        host.dialogs.Answer(c.answer);
        commands.RestoreData();
        EXPECT_EQ(host.data, current) << c.what;
        EXPECT_THAT(host.calls, IsEmpty()) << c.what;
        const auto texts = ui().Texts();
        if (!c.lastBox.empty())
            EXPECT_EQ(texts.back(), c.lastBox) << c.what;
        else
            EXPECT_GE(texts.size(), 2u) << c.what;
    }
}

// A Data folder that a file stands in place of: the box names the folder and what is wrong.
TEST_F(CommandsTest, ADataFolderThatIsAFileIsNamed) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    std::ofstream(DataFolder()) << "not a folder";
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(host.dialogs.requests, IsEmpty());
    ASSERT_FALSE(ui().Texts().empty());
    EXPECT_THAT(ui().Texts().front(),
                HasSubstr("the folder " + DataFolder().string() + " is a file, not a folder"));

    ui().boxes.clear();
    std::filesystem::remove(DataFolder());
    ASSERT_EQ(::mkfifo(DataFolder().c_str(), 0600), 0);
    EXPECT_FALSE(commands.BackupData());
    EXPECT_THAT(host.dialogs.requests, IsEmpty());
    ASSERT_FALSE(ui().Texts().empty());
    EXPECT_THAT(ui().Texts().front(), HasSubstr("the folder " + DataFolder().string() +
                                                " is a named pipe, not a folder"));
}

TEST_F(CommandsTest, ABackupDeclinedInTheOfferAbandonsTheRestore) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    ui().Script({MsgAnswer::Yes});
    host.dialogs.Answer("");  // the backup dialog is cancelled
    commands.RestoreData();
    ASSERT_EQ(host.dialogs.requests.size(), 1u);
    EXPECT_EQ(host.dialogs.requests[0].title, "Backup BAS/IAS data");
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(CommandsTest, SavedSetupLinksAreImportedIntoAnotherStatement) {
    auto linked = Statement(ModelFixture("with-links.txt"));
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    const auto wages = host.data->Payrolls()->Item("Wages");
    ASSERT_FALSE(host.data->Links()->ExistsEx(true, *wages, {"W1"}));

    host.data.swap(linked);
    const auto setup = SetupFolder() / "Joinery.bas";
    host.dialogs.Answer(setup.string());
    commands.SaveSetupFile();
    EXPECT_EQ(host.dialogs.requests.at(0).fileName, "53004085616001.bas");
    EXPECT_EQ(host.dialogs.requests.at(0).title, "Save Setup & Links");
    EXPECT_THAT(host.dialogs.requests.at(0).filters, ElementsAre("BAS/IAS Setup file (*.bas)"));
    ASSERT_TRUE(std::filesystem::exists(setup));

    host.data.swap(linked);
    ui().Script({MsgAnswer::No});
    host.dialogs.Answer(setup.string());
    commands.ImportSetupFile();
    EXPECT_EQ(host.dialogs.requests.at(1).title, "Import Setup & Links");
    EXPECT_TRUE(host.data->Links()->ExistsEx(true, *wages, {"W1"}));
    EXPECT_THAT(ui().Texts(), ElementsAre(kOfferBackup));
}

TEST_F(CommandsTest, SetupCommandsThatFailSaySo) {
    host.data = Statement(ModelFixture("quarterly-bas.txt"));
    const auto notAFolder = WriteFixture("plain-file", "x");
    host.dialogs.Answer((notAFolder / "setup.bas").string());
    commands.SaveSetupFile();
    // The data library tells why the file could not be written; the command adds no second
    // box for the same failure.
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(
                  76,
                  "Path not found: the file " + (notAFolder / "setup.bas").string() +
                      " cannot be written: " + notAFolder.string() + " is a file, not a folder.",
                  "CData:WriteFileSetup"));

    ui().boxes.clear();
    ui().Script({MsgAnswer::No});
    host.dialogs.Answer((Home() / "missing.bas").string());
    commands.ImportSetupFile();
    EXPECT_THAT(ui().Texts(), ElementsAre(kOfferBackup, "The file doesn't exist.\r\n\r\nThe file " +
                                                            (Home() / "missing.bas").string() +
                                                            " could not be found."));
}

// A name typed without the extension comes back from the dialog with it: the box names the
// file looked for, so that a backup named without it, or a device, is seen not to be it.
TEST_F(CommandsTest, ARestoreOfAFileNotThereNamesWhatWasLookedFor) {
    const auto shown = Statement(ModelFixture("quarterly-bas.txt"));
    host.data = shown;
    const auto named = DataFolder() / "BASMar26";
    std::filesystem::create_directories(DataFolder());
    std::filesystem::copy_file(
        testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak"), named);
    const std::string lookedFor[] = {(DataFolder() / "BASMar26.bak").string(), "/dev/zero.bak"};
    for (const std::string& looked : lookedFor) {
        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        host.dialogs.Answer(looked);
        commands.RestoreData();
        EXPECT_THAT(ui().Texts(),
                    ElementsAre(kOfferBackup, "The file doesn't exist.\r\n\r\nThe file " + looked +
                                                  " could not be found."));
        EXPECT_EQ(host.data, shown);
    }
}

// A name typed into the dialog that leads to no file to read (a named pipe, a device, a
// socket, a loop of links) is not called missing: the reader names it and what it is, in one
// box, and nothing of the statement changes.
TEST_F(CommandsTest, RestoreAndImportNameWhatIsNoFile) {
    const auto pipe = Home() / "pipe.bak";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto socketPath = Home() / "socket.bak";
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof(address.sun_path));
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    const auto loop = Home() / "loop.bak";
    std::filesystem::create_symlink(loop, loop);
    const auto noFile = [](const std::filesystem::path& path, const std::string& what) {
        return std::pair(platform::kErrPathFileAccess, "Path/File access error: " + path.string() +
                                                           " is " + what + ", not a file.");
    };
    const struct Case {
        std::filesystem::path path;
        std::pair<long, std::string> error;
    } cases[] = {
        {pipe, noFile(pipe, "a named pipe")},
        {"/dev/null", noFile("/dev/null", "a device")},
        {socketPath, noFile(socketPath, "a socket")},
        {loop,
         {platform::kErrPathNotFound, "Path not found: " + loop.string() +
                                          " is a symbolic link that leads round in a loop, "
                                          "never to a file."}},
    };
    const auto shown = Statement(ModelFixture("with-links.txt"));
    const int links = LinkCount(*shown);
    for (const Case& c : cases) {
        host.data = shown;
        host.calls.clear();
        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        host.dialogs.Answer(c.path.string());
        commands.RestoreData();
        EXPECT_THAT(ui().Texts(),
                    ElementsAre(kOfferBackup, testsupport::ErrorBoxText(
                                                  c.error.first, c.error.second, "CData:ReadFile")))
            << c.path;
        EXPECT_THAT(host.calls, IsEmpty()) << c.path;

        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        host.dialogs.Answer(c.path.string());
        commands.ImportSetupFile();
        EXPECT_THAT(ui().Texts(), ElementsAre(kOfferBackup, testsupport::ErrorBoxText(
                                                                c.error.first, c.error.second,
                                                                "CData:ReadFileSetups")))
            << c.path;
        EXPECT_EQ(LinkCount(*host.data), links) << c.path;
    }
    ::close(socket);
}

TEST_F(CommandsTest, TheFileDialogRoutineHandlesItsFailures) {
    host.dialogs.answers.push_back([]() -> std::string { throw platform::Error(5); });
    EXPECT_EQ(commands.SelectFile(), "");
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(5, "Invalid procedure call or argument",
                                                       "frmMain:GetFileName"));

    ui().boxes.clear();
    host.dialogs.Answer(std::string(32001, 'x'));
    EXPECT_EQ(commands.SelectFile(), "");
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.text,
              "The maximum filename can only be 32000 including the path");
    EXPECT_EQ(ui().boxes[0].request.title, "Brenmoor Quorvan for windows");

    const auto file = WriteFixture("statement.txt", "H0");
    host.dialogs.Answer(file.string());
    EXPECT_EQ(commands.SelectFile(), file.string());
    const auto& request = host.dialogs.requests.back();
    EXPECT_EQ(request.title, "Locate File");
    EXPECT_EQ(request.folder, Home().string() + "/");
    EXPECT_THAT(request.filters, ElementsAre("Files (*)"));
}

}  // namespace
}  // namespace apptest
