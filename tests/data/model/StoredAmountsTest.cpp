// The stored 1H amounts (P0 lines) of a GST option 3 business live only in its setup: every path
// that writes the setup, backs the statement up or adds them up at 1H keeps them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CError.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "platform/Date.h"
#include "tests/data/model/StoredAmountsTest.h"
#include "tests/support/StoredAmountBoxes.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

using namespace storedtest;

// A backup carries the statement's stored amounts: the restored annual return adds up at 1H,
// after a recalculation, what the statement backed up did (and a backup written again of it
// carries them on). A backup written without them restores as ever.
TEST_F(StoredAmountsTest, ARestoredAnnualReturnAddsUpThe1HOfTheStatementBackedUp) {
    PutSetup(kAnnual);
    const auto original = Read(kAnnual / "statement.txt");
    ASSERT_EQ(AmountIn(*original, "1H"), "14400");
    const auto restored = Restored(*original);
    fs::remove_all(SetupFolder());

    restored->Values()->Item("G1")->Value("446001");
    EXPECT_EQ(AmountIn(*restored, "1H"), "14400");
    EXPECT_EQ(Cell(*restored, "2B"), "31,640");
    const auto again = Restored(*restored, "again.bak");
    again->Values()->Item("G1")->Value("446002");
    EXPECT_EQ(AmountIn(*again, "1H"), "14400");

    // As a backup written before the amounts were carried in it.
    const fs::path older = Home() / "older.bak";
    std::string lines;
    std::istringstream in(Contents(Home() / "statement.bak"));
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("K0\tP0\t")) lines += line + "\n";
    ASSERT_NE(lines.size(), Contents(Home() / "statement.bak").size());
    Write(older, lines);
    auto fromOlder = std::make_shared<CData>();
    fromOlder->Clear();
    EXPECT_TRUE(fromOlder->ReadFile(older.string(), true));
    EXPECT_EQ(AmountIn(*fromOlder, "1H"), "14400");
    EXPECT_TRUE(ui().boxes.empty()) << ui().Texts().front();
}

// A data file that brings its own links is read without its business's setup: the setup saved
// of it keeps every stored amount it replaces, and so does the last saved setup.
TEST_F(StoredAmountsTest, TheSetupSavedOfADataFileWithItsOwnLinksKeepsEveryStoredAmount) {
    const fs::path setup = PutSetup(kOption3);
    const auto stored = LinesCoded(Contents(setup), "P0");
    ASSERT_EQ(stored.size(), 3u);
    const auto data = Read(kLinkedExport);
    ASSERT_EQ(data->Persists()->Count1H(), 0);

    ASSERT_TRUE(data->WriteFileSetups());

    for (const auto& file : {setup, SetupFolder() / "Default.bas"})
        EXPECT_EQ(LinesCoded(Contents(file), "P0"), stored) << file;
}

// A setup whose stored amounts cannot all be read (two lie behind a line longer than any record,
// or the last lacks its line end) is not saved over from a restored statement, which read no
// setup, even where the user chose it: one box names it, and it stays as it was.
TEST_F(StoredAmountsTest, ASetupWhoseStoredAmountsCannotAllBeReadIsNotSavedOver) {
    const fs::path setup = PutSetup(kOption3);
    const std::string whole = Contents(setup);
    const auto restored = Restored(*Read(kOption3 / "input.txt"));
    const std::string older = "P0\t30/09/2024\t2700\t\r\nP0\t31/12/2024\t2750\t";
    const struct Damage {
        const char* name;
        std::string text;
        const char* why;
    } damages[] = {
        {"a long line",
         whole + "D3\t9-9999\t" + std::string(70003 - 12, 'x') + "\t\t\r\n" + older + "\r\n",
         "It holds a line longer than any record of a Brenmoor Quorvan file."},
        {"no last line end", whole + older,
         "Its last line stops without a line end: the file was cut short."},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        Write(setup, damage.text);
        ui().boxes.clear();

        const auto writes = restored->WriteFileSetups(setup.string());

        EXPECT_EQ(Contents(setup), damage.text);
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{
                                    "The setup file " + setup.string() +
                                    " has not been saved: not all the stored 1H amounts it holds "
                                    "could be read, and saved over they would be lost.\r\n\r\n" +
                                    damage.why});
        ASSERT_EQ(writes.files.size(), 2u);
        EXPECT_EQ(writes.files[0].result, SetupFileResult::Failed);
        EXPECT_EQ(writes.files[1].result, SetupFileResult::Written);
    }
}

// "Default.bas" takes the stored amounts of the business's setup where a save writes that, so a
// cut-short one is replaced, kept first as it stood: its last amount, cut short, is in no setup
// the save writes. Where the business's setup is not written (its own amounts cannot all be read
// either), "Default.bas" keeps its own, and a cut-short one stays as it was.
TEST_F(StoredAmountsTest, ACutShortLastSavedSetupIsReplacedOnlyBesideTheBusinesssSetup) {
    const fs::path setup = PutSetup(kOption3);
    const fs::path lastSaved = SetupFolder() / "Default.bas";
    const std::string cutShort = Contents(setup) + "P0\t30/09/2024\t2700\t";
    const auto data = Read(kOption3 / "input.txt");

    Write(lastSaved, cutShort);
    auto writes = data->WriteFileSetups();
    ASSERT_EQ(writes.files.size(), 2u);
    EXPECT_EQ(writes.files[1].result, SetupFileResult::Written);
    EXPECT_EQ(LinesCoded(Contents(lastSaved), "P0"), LinesCoded(Contents(setup), "P0"));
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{testsupport::KeptBox(lastSaved, 0, {"30/09/2024"})});
    EXPECT_EQ(Contents(SetupFolder() / "Default kept.bas"), cutShort);

    Write(lastSaved, cutShort);
    const std::string damagedSetup = Contents(setup) + "P0\t31/12/2024\t2750\t";
    Write(setup, damagedSetup);
    writes = data->WriteFileSetups();
    EXPECT_EQ(writes.files[0].result, SetupFileResult::Failed);
    EXPECT_EQ(writes.files[1].result, SetupFileResult::Failed);
    EXPECT_EQ(Contents(setup), damagedSetup);
    EXPECT_EQ(Contents(lastSaved), cutShort);
}

// A data file with its own links is read without the amounts of its headers (G21 stays blank):
// an import of the business's setup puts none of them into their cells either.
TEST_F(StoredAmountsTest, AnImportSetsNoHeaderAmountTheReadDidNotSet) {
    const fs::path setup = PutSetup(kOption3);
    const auto data = Read(kLinkedExport);
    const auto missing = [&] {
        data->Errors()->Clear();
        data->Errors()->LogError();
        for (int i = 1; i <= data->Errors()->Count(); ++i)
            if (data->Errors()->Item(i)->ErrorMessage() == "ATO instalment amount is missing.")
                return true;
        return false;
    };
    ASSERT_EQ(Cell(*data, "G21"), "0");
    ASSERT_TRUE(missing());

    data->ReadFileSetups(setup.string(), true);
    data->Refresh();

    EXPECT_EQ(Cell(*data, "G21"), "0");
    EXPECT_EQ(Cell(*data, "1A"), "0");
    EXPECT_EQ(Cell(*data, "9"), "0");
    EXPECT_TRUE(missing());
}

// Each stored amount has one owner. A backup carries the amounts of every period, but restored
// and saved it puts back only its own period's: an amount changed in the setup since the backup
// (typed at its period, or edited in the file) stays.
TEST_F(StoredAmountsTest, ARestoredBackupPutsBackNoOlderAmountOfAnotherPeriod) {
    const fs::path setup = PutSetup(kOption3);
    const fs::path september = kOption3 / "input.txt";
    Read(september)->WriteFileSetups();
    const auto december = Read(kStoredAmounts / "december-export.txt");
    ASSERT_TRUE(december->WriteFile((Home() / "BASDec26.bak").string()));
    december->WriteFileSetups();
    const auto again = Read(september);
    again->Values()->Item("G21")->Value("3200");
    again->WriteFileSetups();
    Write(setup, Replaced(Contents(setup), "P0\t31/12/2025\t2900\t", "P0\t31/12/2025\t2950\t"));

    auto restored = std::make_shared<CData>();
    restored->Clear();
    ASSERT_TRUE(restored->ReadFile((Home() / "BASDec26.bak").string(), true));
    restored->WriteFileSetups(setup.string());

    const std::vector<std::string> expected = {"P0\t31/12/2025\t2950\t", "P0\t31/03/2026\t2900\t",
                                               "P0\t30/06/2026\t2900\t", "P0\t30/09/2026\t3200\t",
                                               "P0\t31/12/2026\t3150\t"};
    for (const auto& file : {setup, SetupFolder() / "Default.bas"})
        EXPECT_EQ(Sorted(LinesCoded(Contents(file), "P0")), Sorted(expected)) << file;
}

// A data file with its own links leaves G21 blank, and an import of the setup sets no amount
// there: the statement has none for its period, and the setup keeps the one it holds, or gets
// none where it holds none.
TEST_F(StoredAmountsTest, AnImportIntoADataFileWithItsOwnLinksStoresNoAmountForItsPeriod) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "the setup holds the period's amount" : "the setup holds none");
        const fs::path setup = PutSetup(kOption3);
        const std::string line = "P0\t31/12/2026\t3150\t";
        if (held) Write(setup, Contents(setup) + line + "\r\n");
        const auto stored = Sorted(LinesCoded(Contents(setup), "P0"));
        const auto data = Read(kStoredAmounts / "december-linked-export.txt");

        data->ReadFileSetups(setup.string(), true);
        data->Refresh();
        data->WriteFileSetups();

        for (const auto& file : {setup, SetupFolder() / "Default.bas"})
            EXPECT_EQ(Sorted(LinesCoded(Contents(file), "P0")), stored) << file;
    }
}

// Several amounts may be stored under one date: the annual return adds each that differs (an
// exact copy, as an older import wrote, counts once), and the setup saved keeps every line.
TEST_F(StoredAmountsTest, EveryAmountOfOneDateCountsAndIsKept) {
    const fs::path setup = PutSetup(kAnnual);
    // Two amounts under 30/06/2025, in the return's year, and a second under 31/03/2025.
    const std::string twoOfOneDate =
        Contents(setup) + Contents(kStoredAmounts / "amounts-of-one-date.txt");
    for (const std::string& text : {twoOfOneDate, twoOfOneDate + "P0\t30/06/2025\t7\t\r\n"}) {
        Write(setup, text);
        const auto stored = Sorted(LinesCoded(text, "P0"));
        const auto data = Read(kAnnual / "statement.txt");
        EXPECT_EQ(AmountIn(*data, "1H"), "14415");

        data->WriteFileSetups();

        for (const auto& file : {setup, SetupFolder() / "Default.bas"})
            EXPECT_EQ(Sorted(LinesCoded(Contents(file), "P0")), stored) << file;
        EXPECT_EQ(AmountIn(*Read(kAnnual / "statement.txt"), "1H"), "14415");
    }
}

// A business's setup that is a link to "Default.bas" is the same file under two names: where its
// stored amounts cannot all be read, neither save writes over it.
TEST_F(StoredAmountsTest, ADamagedSetupReachedThroughALinkIsNotSavedOver) {
    const fs::path setup = PutSetup(kOption3);
    const fs::path lastSaved = SetupFolder() / "Default.bas";
    const std::string damaged = Contents(setup) + "P0\t30/09/2024\t2700\t";
    Write(lastSaved, damaged);
    fs::remove(setup);
    fs::create_symlink("Default.bas", setup);
    const auto restored = Restored(*Read(kLinkedExport));
    ui().boxes.clear();

    restored->WriteFileSetups();

    EXPECT_EQ(Contents(lastSaved), damaged);
    EXPECT_TRUE(fs::is_symlink(setup));
    EXPECT_EQ(ui().boxes.size(), 1u);
}

// Only a backup brings stored amounts: a kept stored amount in a data file is passed by, and
// the setup saved of it gets no amount from it.
// A data file brings no stored amount: a P0 line in it is passed by, and one that carries a
// backup's (behind K0) without a document header is a backup damaged, and refused whole
// (BackupWithoutDocumentHeaderTest).
TEST_F(StoredAmountsTest, ADataFileBringsNoStoredAmount) {
    const fs::path examples = QUORVAN_EXAMPLES_DIR;
    fs::create_directories(SetupFolder());
    fs::copy_file(examples / "Setup" / "53004085260001.bas", SetupFolder() / "53004085260001.bas");
    const fs::path file = Home() / "export.txt";
    const std::string exported = Contents(examples / "wattlebrook-joinery.txt");
    Write(file, exported + "K0\tP0\t31/03/2026\t999\t\r\n");
    EXPECT_FALSE(std::make_shared<CData>()->ReadFile(file.string()));
    Write(file, exported + "P0\t31/03/2026\t999\t\r\n");
    const auto data = Read(file);
    EXPECT_EQ(data->Persists()->Count1H(), 0);

    data->WriteFileSetups();

    EXPECT_EQ(LinesCoded(Contents(SetupFolder() / "53004085260001.bas"), "P0"),
              std::vector<std::string>{});
}

// A G21 cleared, or 0 typed there as the field stores it, sets the period's amount to 0: the
// setup and "Default.bas" hold 0 for it, not the amount saved before.
TEST_F(StoredAmountsTest, AClearedG21StoresNoughtForItsPeriod) {
    const struct Case {
        const char* name;
        const char* typed;
        bool zeroShown;
    } cases[] = {{"cleared", "", false}, {"0 typed", "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path setup = PutSetup(kOption3);
        Read(kOption3 / "input.txt")->WriteFileSetups();
        ASSERT_EQ(LinesCoded(Contents(setup), "P0").back(), "P0\t30/09/2026\t3150\t");
        const auto data = Read(kOption3 / "input.txt");
        auto& g21 = *data->Values()->Item("G21");
        g21.AllowZero(c.zeroShown);
        g21.Value(c.typed);
        ASSERT_EQ(Cell(*data, "1A"), "0");

        data->WriteFileSetups();

        const std::vector<std::string> expected = {"P0\t31/12/2025\t2900\t",
                                                   "P0\t31/03/2026\t2900\t",
                                                   "P0\t30/06/2026\t2900\t", "P0\t30/09/2026\t0\t"};
        for (const auto& file : {setup, SetupFolder() / "Default.bas"})
            EXPECT_EQ(LinesCoded(Contents(file), "P0"), expected) << file;
        // Backed up and restored, the statement still sets 0 for its period.
        Write(setup, Replaced(Contents(setup), "P0\t30/09/2026\t0\t", "P0\t30/09/2026\t3150\t"));
        Restored(*data)->WriteFileSetups(setup.string());
        EXPECT_EQ(LinesCoded(Contents(setup), "P0"), expected);
    }
}

// A stored amount belongs to the business whose setup holds it: an import of a setup named as
// another business's (by its ABN and branch, or "NoAbn.bas" of one without an ABN) or as the last
// saved, "Default.bas" of whichever business (in the setup folder or copied elsewhere), brings no
// amount into this one's statement, its setup or "Default.bas".
TEST_F(StoredAmountsTest, AnImportOfAnotherBusinesssSetupBringsNoStoredAmount) {
    const fs::path setup = PutSetup(kOption3);
    const auto stored = LinesCoded(Contents(setup), "P0");
    const std::string othersSetup = Contents(testsupport::FixturePath("e2e/bas-u-fuel-option3") /
                                             "home" / "Setup" / "21533645048001.bas") +
                                    "P0\t31/01/2027\t4700\t\r\nP0\t31/03/2026\t4600\t\r\n";
    for (const fs::path& other :
         {SetupFolder() / "21533645048001.bas", SetupFolder() / "NoAbn.bas",
          SetupFolder() / "Default.bas", Home() / "copied" / "Default.bas"}) {
        SCOPED_TRACE(other.string());
        fs::create_directories(other.parent_path());
        Write(other, othersSetup);
        const auto data = Read(kStoredAmounts / "december-export.txt");
        const int held = data->Persists()->Count1H();

        data->ReadFileSetups(other.string(), true);
        data->Refresh();
        EXPECT_EQ(data->Persists()->Count1H(), held);
        data->WriteFileSetups();

        std::vector<std::string> expected = stored;
        expected.push_back("P0\t31/12/2026\t3150\t");
        for (const auto& file : {setup, SetupFolder() / "Default.bas"})
            EXPECT_EQ(LinesCoded(Contents(file), "P0"), expected) << file;
    }
}

// A save whose setup is not written (another user's link in a shared folder, which is not
// followed; a file whose stored amounts cannot all be read) gives "Default.bas" none of that
// file's amounts: it takes its own and the statement's, as a save that succeeded would.
TEST_F(StoredAmountsTest, ASetupNotWrittenGivesTheLastSavedSetupNothing) {
    PutSetup(kOption3);
    const fs::path lastSaved = SetupFolder() / "Default.bas";
    const fs::path shared = Home() / "shared";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path othersFile = Home() / "others.bas";
    const std::string othersText = Replaced(Contents(SetupFolder() / "28322761077.bas"),
                                            "P0\t31/12/2025\t2900\t", "P0\t31/12/2025\t99999\t");
    Write(othersFile, othersText);
    const fs::path laid = shared / "laid.bas";
    fs::create_symlink(othersFile, laid);
    const bool othersLink = ::lchown(laid.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) == 0;
    const fs::path damaged = Home() / "damaged.bas";
    Write(damaged, othersText + "P0\t30/06/2024\t1\t");
    std::vector<fs::path> targets = {damaged};
    if (othersLink) targets.push_back(laid);
    for (const auto& target : targets) {
        SCOPED_TRACE(target.string());
        Write(lastSaved, "H0\tKEVA QUORVAN V5.0.0\tKEVA\tKeva 2026\tN\r\nP0\t30/06/2025\t5\t\r\n");
        const auto data = Read(kOption3 / "input.txt");

        const auto writes = data->WriteFileSetups(target.string());

        ASSERT_EQ(writes.files.size(), 2u);
        EXPECT_EQ(writes.files[0].result, SetupFileResult::Failed);
        EXPECT_EQ(writes.files[1].result, SetupFileResult::Written);
        EXPECT_EQ(Contents(othersFile), othersText);
        EXPECT_EQ(Sorted(LinesCoded(Contents(lastSaved), "P0")),
                  Sorted({"P0\t30/06/2025\t5\t", "P0\t31/12/2025\t2900\t", "P0\t31/03/2026\t2900\t",
                          "P0\t30/06/2026\t2900\t", "P0\t30/09/2026\t3150\t"}));
    }
}

// An amount the statement holds of a date its setup lacks (a line taken out by hand) is written
// back by the save, the last one it holds as well as any other.
TEST_F(StoredAmountsTest, ASaveAddsBackTheAmountOfADateTheSetupLacks) {
    const fs::path setup = PutSetup(kAnnual);
    const std::string whole = Contents(setup);
    const auto stored = LinesCoded(whole, "P0");
    const auto data = Read(kAnnual / "statement.txt");
    for (const auto& line : stored) {
        SCOPED_TRACE(line);
        Write(setup, Replaced(whole, line + "\r\n", ""));

        data->WriteFileSetups();

        EXPECT_EQ(Sorted(LinesCoded(Contents(setup), "P0")), Sorted(stored));
    }
}

// A stored amount with cents shows one figure at 1H, the cents cut off, before and after a
// backup.
TEST_F(StoredAmountsTest, AStoredAmountWithCentsShowsOneFigureAt1H) {
    const fs::path setup = PutSetup(kAnnual);
    Write(setup, Contents(setup) + "P0\t31/12/2025\t12.5\t\r\n");
    const auto data = Read(kAnnual / "statement.txt");
    EXPECT_EQ(data->Values()->Item("1H")->FormatedValue(), "14,412");
    const auto restored = Restored(*data);
    EXPECT_EQ(restored->Values()->Item("1H")->FormatedValue(), "14,412");
    restored->Values()->Item("G1")->Value("446001");
    EXPECT_EQ(restored->Values()->Item("1H")->FormatedValue(), "14,412");
}

// A restored backup that holds two amounts of its own period (as an older version wrote one)
// stores the amount typed in place of both.
TEST_F(StoredAmountsTest, TheAmountTypedReplacesEveryAmountOfItsPeriod) {
    PutSetup(kOption3);
    const fs::path backup = Home() / "two.bak";
    ASSERT_TRUE(Read(kOption3 / "input.txt")->WriteFile(backup.string()));
    Write(backup, Replaced(Contents(backup), "K0\tP0\t30/09/2026\t3150\t\r\n",
                           "K0\tP0\t30/09/2026\t3150\t\r\nK0\tP0\t30/09/2026\t10\t\r\n"));
    auto restored = std::make_shared<CData>();
    restored->Clear();
    ASSERT_TRUE(restored->ReadFile(backup.string(), true));

    restored->Values()->Item("G21")->Value("3300");

    const auto& persists = *restored->Persists();
    std::vector<std::string> own;
    for (int i = 1; i <= persists.Count1H(); ++i)
        if (persists.Item1H(i)->StatementDate() == platform::Date{2026, 9, 30})
            own.push_back(persists.Item1H(i)->Value().ToText());
    EXPECT_EQ(own, std::vector<std::string>{"3300"});
}
