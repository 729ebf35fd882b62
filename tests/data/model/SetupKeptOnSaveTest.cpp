// No save leaves the user without a whole copy of the links and stored 1H amounts of a setup it
// replaces. The florist's setup ("Default.bas" its last save, 4 links and 3 amounts) is lost,
// damaged, may not be read or is another user's in a shared Setup: the statement opens with no
// links, and the save on leaving writes "Default.bas" with none. Whatever led there, the file as
// it stood stays where the user can get it back (kept beside it, or not replaced), one box says
// where, naming links and amounts alike, and what other files of the folder hold changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/SetupWrites.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/SharedHome.h"
#include "tests/support/StoredAmountBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

const fs::path kFlorist = testsupport::FixturePath("e2e/bas-d-gst-option3");
constexpr const char* kSetupName = "28322761077.bas";
// What the florist's setup holds besides its 4 links: an amount of each of these dates.
constexpr std::size_t kLinks = 4;
const std::vector<std::string> kDates = {"31/12/2025", "31/03/2026", "30/06/2026"};

std::size_t LinksIn(const std::string& text) {
    std::size_t links = 0;
    for (const auto& line : testsupport::TextLines(text)) links += line.starts_with("L0\t");
    return links;
}

// The boxes that tell of a file kept.
std::vector<std::string> KeptBoxes(const std::vector<std::string>& boxes) {
    std::vector<std::string> kept;
    for (const auto& box : boxes)
        if (box.find("It has been kept as it stood") != std::string::npos) kept.push_back(box);
    return kept;
}

class SetupKeptOnSaveTest : public testsupport::UiTest {
protected:
    SetupKeptOnSaveTest() {
        fs::create_directories(Folder());
        std::ofstream(LastSaved(), std::ios::binary) << kSetup;
    }
    fs::path Folder() const { return home_.path() / "Setup"; }
    fs::path BusinessSetup() const { return Folder() / kSetupName; }
    fs::path LastSaved() const { return Folder() / "Default.bas"; }
    void Lay(const fs::path& file, const std::string& text) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // The quarter to September read (No to the last saved setup, where asked) and saved on
    // leaving; the boxes of the save.
    std::vector<std::string> ReadAndLeave(SetupWrites& writes) {
        ui().Script({platform::MsgAnswer::No});
        auto data = std::make_shared<CData>();
        EXPECT_TRUE(data->ReadFile((kFlorist / "input.txt").string()));
        ui().boxes.clear();
        writes = data->WriteFileSetups();
        return ui().Texts();
    }

    // "Default.bas" as it stood is where the user gets it back: not replaced, or kept beside it
    // and named with what it held that the new one lacks.
    void ExpectLastSavedKept(const SetupWrites& writes, const std::vector<std::string>& boxes,
                             const std::vector<std::string>& dates) {
        const fs::path copy = Folder() / "Default kept.bas";
        if (writes.files.at(1).result != SetupFileResult::Written) {
            EXPECT_EQ(testsupport::FileText(LastSaved()), kSetup);
            return;
        }
        EXPECT_EQ(LinksIn(testsupport::FileText(LastSaved())), 0U);
        EXPECT_EQ(testsupport::FileText(copy), kSetup) << "Default.bas kept as it stood";
        EXPECT_EQ(KeptBoxes(boxes),
                  std::vector<std::string>{testsupport::KeptBox(LastSaved(), kLinks, dates)});
    }

    // The Setup folder emptied but for "Default.bas", then `lay`; the quarter read as any user
    // reads it and saved on leaving: "Default.bas" is where the user gets it back, and where it
    // was replaced the box names its links and the `dates` of the amounts it lost.
    void LeaveAfter(const std::function<void()>& lay, const std::vector<std::string>& dates) {
        fs::permissions(Folder(), fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
        Lay(LastSaved(), kSetup);
        lay();
        SetupWrites writes;
        std::vector<std::string> boxes;
        {
            testsupport::WithoutAccessOverride asAnyUser(true);
            boxes = ReadAndLeave(writes);
        }
        ExpectLastSavedKept(writes, boxes, dates);
        if (dates.empty()) {
            EXPECT_NE(writes.files.at(0).result, SetupFileResult::Written)
                << "the business's setup left as it stands";
        }
    }

    const std::string kSetup = testsupport::FileText(kFlorist / "home" / "Setup" / kSetupName);
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace

// Each way the statement comes to hold none of the business's links.
TEST_F(SetupKeptOnSaveTest, EachWayToASetupOfNoLinksKeepsTheLastSaved) {
    const struct {
        const char* what;
        std::function<void()> lay;
        // The amounts "Default.bas" loses: a setup left as refused leaves it its own.
        std::vector<std::string> dates;
    } cases[] = {
        {"lost, No to the last saved setup", [] {}, kDates},
        {"damaged: cut inside a line",
         [&] { Lay(BusinessSetup(), kSetup.substr(0, kSetup.find("\nL0\t") + 6)); },
         {}},
        {"may not be read",
         [&] {
             Lay(BusinessSetup(), kSetup);
             fs::permissions(BusinessSetup(), fs::perms::none);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeaveAfter(c.lay, c.dates);
    }
}

TEST_F(SetupKeptOnSaveTest, AnotherUsersSetupInASharedSetupKeepsTheLastSaved) {
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    LeaveAfter(
        [&] {
            fs::permissions(Folder(), fs::perms::all | fs::perms::sticky_bit);
            Lay(BusinessSetup(), kSetup);
            EXPECT_EQ(::chown(BusinessSetup().c_str(), testsupport::kOtherUser, 0), 0);
        },
        {});
}

// What other setup files of the folder hold is no copy of what "Default.bas" loses: a copy under
// the user's own name, another business's setup holding the same amounts, a link to a file
// holding them. None is read to decide, and the box names every date.
TEST_F(SetupKeptOnSaveTest, WhatOtherFilesHoldHidesNoLoss) {
    const fs::path elsewhere = home_.path() / "elsewhere.bas";
    Lay(elsewhere, kSetup);
    const struct {
        const char* what;
        std::function<void()> lay;
    } cases[] = {
        {"a copy under the user's own name", [&] { Lay(Folder() / "florist-2026.bas", kSetup); }},
        {"another business's setup", [&] { Lay(Folder() / "21533645048001.bas", kSetup); }},
        {"a link to a file holding them",
         [&] { fs::create_symlink(elsewhere, Folder() / "laid.bas"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeaveAfter(c.lay, kDates);
    }
}

TEST_F(SetupKeptOnSaveTest, AnotherUsersFileHidesNoLoss) {
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    LeaveAfter(
        [&] {
            Lay(Folder() / "theirs.bas", kSetup);
            EXPECT_EQ(::chown((Folder() / "theirs.bas").c_str(), testsupport::kOtherUser, 0), 0);
        },
        kDates);
}

// A second keeping takes the next free name, leaving the first; File > Setup & Links > Import of
// a kept copy brings its links back, and the save then loses nothing.
TEST_F(SetupKeptOnSaveTest, AKeptCopyTakesAFreeNameAndImportsBack) {
    SetupWrites writes;
    ReadAndLeave(writes);
    fs::remove(BusinessSetup());
    Lay(LastSaved(), kSetup);
    const auto boxes = ReadAndLeave(writes);
    const fs::path second = Folder() / "Default kept (2).bas";
    EXPECT_EQ(KeptBoxes(boxes), std::vector<std::string>{testsupport::KeptSentence(
                                    LastSaved(), kLinks, kDates, second)});
    EXPECT_EQ(testsupport::FileText(second), kSetup);
    EXPECT_EQ(testsupport::FileText(Folder() / "Default kept.bas"), kSetup);

    auto data = std::make_shared<CData>();
    ASSERT_TRUE(data->ReadFile((kFlorist / "input.txt").string()));
    data->ReadFileSetups(second.string(), true);
    ui().boxes.clear();
    ASSERT_TRUE(data->WriteFileSetups().AllWritten());
    EXPECT_EQ(KeptBoxes(ui().Texts()), std::vector<std::string>{});
    EXPECT_EQ(LinksIn(testsupport::FileText(BusinessSetup())), kLinks);
    EXPECT_EQ(LinksIn(testsupport::FileText(LastSaved())), kLinks);
}
