// What a backup or a setup keeps of a statement: reading it back gives the same statement as
// the one it was written from, with the same cells, links and findings, the setting-modified
// findings of the first reading's setup merge aside.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "data/cells/ErrorType.h"
#include "data/model/CData.h"
#include "tests/data/e2e/E2ECases.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/StatementRoundTrip.h"

namespace {

namespace fs = std::filesystem;

// Reads with the case's answers to the questions, each reading answering them afresh as the
// user would; the statement as PrintStatement gives it.
class Reading {
public:
    Reading(const e2e::Case& c, const fs::path& home) : programFolder_(home) {
        for (char a : c.options.answers)
            answers_.push_back(a == 'Y' ? platform::MsgAnswer::Yes : platform::MsgAnswer::No);
        ui_ = std::make_unique<platform::ScopedService<platform::Ui>>(
            std::make_unique<testsupport::RecordingUi>());
    }

    std::shared_ptr<Quorvan93::CData> Read(const std::string& file, bool backup) {
        static_cast<testsupport::RecordingUi&>(**ui_).Script(answers_);
        auto data = std::make_shared<Quorvan93::CData>();
        read_ = data->ReadFile(file, backup);
        return data;
    }
    bool read() const { return read_; }

private:
    std::vector<platform::MsgAnswer> answers_;
    std::unique_ptr<platform::ScopedService<platform::Ui>> ui_;
    bool read_ = false;
    // Last, so that the program folder is put back before the user interface.
    testsupport::ScopedProgramFolder programFolder_;
};

// A setting that differs between the data file and its saved setup is found only by the setup
// merge; a backup or a re-saved setup is read without that comparison.
bool IsModifiedSetting(const std::vector<std::string>& fields) {
    if (fields.size() < 2 || fields[0] != "finding") return false;
    const int type = std::atoi(fields[1].c_str());
    return (type >= Quorvan93::ET_GST_FREQUENCY && type <= Quorvan93::ET_FBT_AMOUNT) ||
           type == Quorvan93::ET_FTC_CLAIMED;
}

// The statement without the cells' stored texts (a restored amount comes back grouped by
// thousands, "1500" as "1,500", which the cell shows the same) and without the findings of
// modified settings.
std::string Printed(const Quorvan93::CData& data) {
    std::ostringstream out;
    statementdump::PrintStatement(data, out);
    std::string printed;
    for (const auto& line : e2e::Lines(out.str())) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        if (IsModifiedSetting(fields)) continue;
        if (fields.size() > 2 && fields[0] == "cell") fields.erase(fields.begin() + 2);
        for (size_t i = 0; i < fields.size(); ++i) printed += (i ? "\t" : "") + fields[i];
        printed += '\n';
    }
    return printed;
}

}  // namespace

// Every case's statement goes out as a backup and as its business's setup and is read back
// from each, with the case's answers: what is read back is what was written, every record,
// name, link, kept setup line and stored amount (StatementRoundTrip.h), and the same cells and
// findings.
TEST(RoundTrip, WhatIsWrittenReadsBackAsItWas) {
    for (const auto& name : e2e::CaseNames()) {
        SCOPED_TRACE("case " + name);
        const auto c = e2e::LoadCase(name);
        testsupport::TempFolder home;
        e2e::CopyHome(c, home.path());
        Reading reading(c, home.path());
        auto original = reading.Read(c.options.file, c.options.backup);
        if (!reading.read()) continue;
        const std::string printed = Printed(*original);
        std::vector<std::string> readBack;
        const auto read = [&](const std::string& file, bool backup) {
            auto data = reading.Read(file, backup);
            if (!reading.read()) return std::shared_ptr<Quorvan93::CData>();
            readBack.push_back(Printed(*data));
            return data;
        };
        const auto result =
            testsupport::RoundTrip(*original, c.options.file, c.options.backup, home.path(), read);
        EXPECT_TRUE(result.backupWritten);
        EXPECT_EQ(result.setupWritten, !original->IsBackup());
        EXPECT_EQ(result.faults, std::vector<std::string>{});
        ASSERT_EQ(readBack.size(), original->IsBackup() ? 1U : 2U);
        for (const auto& statement : readBack) EXPECT_EQ(statement, printed);
    }
}
