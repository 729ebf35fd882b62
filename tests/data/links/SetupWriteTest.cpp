#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "data/model/Internal.h"
#include "tests/data/links/SetupTest.h"

using namespace Quorvan93;

namespace {

class SetupWriteTest : public linktests::SetupTest {
protected:
    void LinkSome(CData& statement) {
        records->Add("GST10", "D0");
        records->Add("P1", "D2");
        for (const char* account : {"400", "410", "500"}) records->Add(account, "D3");
        records->Add("600", "D6");
        auto link = [&](const char* cell, const char* code, const char* section) {
            statement.Links()->Item(cell)->Add(cell, code, section);
        };
        link("7D", "600", "D6");
        link("G1", "GST10", "D0");
        link("W1", "P1", "D2");
        link("T1", "400", "D3");
        link("T1", "500", "D3");
        link("7A", "410", "D3");
    }
};

// Writes fail beyond a few bytes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit saved_{};
};

TEST_F(SetupWriteTest, ASetupGoesToTheBusinessFileAndToTheLastSaved) {
    LinkSome(*data);

    EXPECT_TRUE(data->WriteFileSetups());
    EXPECT_TRUE(data->WriteFileSetups());  // over the read-only files of the first save

    for (const char* name : {"NoAbn.bas", "Default.bas"}) {
        const auto path = SetupFolder() / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_TRUE(IsReadOnly(path)) << name;
        const auto text = Contents(path);
        EXPECT_NE(text.find("L0\tG1\tGST10\tD0\r\n"), std::string::npos) << name;
        EXPECT_LT(text.find("L0\tG1\t"), text.find("L0\t7D\t")) << name;
        for (const char* absent : {"H1\t", "H5\t", "V0\t"})
            EXPECT_EQ(text.find(absent), std::string::npos) << name << " " << absent;
    }
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(SetupWriteTest, AChosenSetupFileGetsItsFoldersFirst) {
    const auto chosen = Home() / "Exports" / "2026" / "Mine.bas";
    EXPECT_TRUE(data->WriteFileSetups(chosen.string()));
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_TRUE(std::filesystem::exists(SetupFolder() / "Default.bas"));
}

TEST_F(SetupWriteTest, ASetupReadsBackToTheSameLinks) {
    LinkSome(*data);
    const auto file = Home() / "Business.bas";
    ASSERT_TRUE(data->WriteFileSetups(file.string()));

    auto restored = std::make_shared<CData>();
    Internal::UseRecords(*restored->Links(), records);
    restored->AllowUpdates(false);
    restored->ReadFileSetups(file.string(), true);

    EXPECT_EQ(AllLinks(*restored), AllLinks(*data));
    EXPECT_NE(AllLinks(*restored), "");
    EXPECT_TRUE(restored->AllowUpdates());
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(SetupWriteTest, ABackupStaysWritableUntilItIsWrittenAgain) {
    LinkSome(*data);
    const auto backup = Home() / "Statement.bak";
    EXPECT_TRUE(data->WriteFile(backup.string()));
    EXPECT_FALSE(IsReadOnly(backup));
    EXPECT_TRUE(data->WriteFile(backup.string()));
    EXPECT_TRUE(IsReadOnly(backup));
    EXPECT_NE(Contents(backup).find("L0\tT1\t400\tD3\r\nL0\tT1\t500\tD3\r\n"), std::string::npos);
}

TEST_F(SetupWriteTest, AFailedWriteLeavesThePreviousFileAndSaysSo) {
    const auto backup = Home() / "Statement.bak";
    const auto setup = Home() / "Business.bas";
    Write(backup, "the earlier backup\r\n");
    Write(setup, "the earlier setup\r\n");
    LinkSome(*data);

    bool wroteBackup = true;
    bool wroteSetup = true;
    {
        FileSizeLimit limit(8);
        wroteBackup = data->WriteFile(backup.string());
        wroteSetup = data->WriteFileSetups(setup.string());
    }

    EXPECT_FALSE(wroteBackup);
    EXPECT_FALSE(wroteSetup);
    EXPECT_EQ(Contents(backup), "the earlier backup\r\n");
    EXPECT_EQ(Contents(setup), "the earlier setup\r\n");
    EXPECT_FALSE(std::filesystem::exists(SetupFolder() / "Default.bas"));
    const auto box = [](const char* tag) {
        return testsupport::ErrorBoxText(57, "Device I/O error", tag);
    };
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{box("CData:WriteFile"), box("CData:WriteFileSetup"),
                                        box("CData:WriteFileSetup")}));
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Home()), {}), 3);
}

TEST_F(SetupWriteTest, ABackupIntoAMissingFolderFails) {
    EXPECT_FALSE(data->WriteFile((Home() / "Nowhere" / "Statement.bak").string()));
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(76, "Path not found", "CData:WriteFile"));
}

}  // namespace
