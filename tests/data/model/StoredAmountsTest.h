#pragma once
// A GST option 3 business in a program folder of the test's own, for the tests of its stored 1H
// amounts (P0 lines): its setup put there, its statements read, backed up and restored as the
// user does, and the lines of its files looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/AmountText.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

namespace storedtest {

namespace fs = std::filesystem;

// A quarter of the business Pellow Street Florist, 30/09/2026, read with its setup.
inline const fs::path kOption3 = testsupport::FixturePath("e2e/bas-d-gst-option3");
inline const fs::path kAnnual = testsupport::FixturePath("e2e/annual-p-gst-instalments");
// The option 3 export with the four links of its business's setup: read without the setup.
inline const fs::path kStoredAmounts = testsupport::FixturePath("model/stored-amounts");
inline const fs::path kLinkedExport = kStoredAmounts / "linked-export.txt";

class StoredAmountsTest : public testsupport::UiTest {
protected:
    static std::string Contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static void Write(const fs::path& path, const std::string& text) {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
        std::ofstream(path, std::ios::binary) << text;
    }

    // The lines of a text that begin with the code, without their line ends.
    static std::vector<std::string> LinesCoded(const std::string& text, const std::string& code) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.starts_with(code + "\t")) lines.push_back(line);
        }
        return lines;
    }

    static std::vector<std::string> Sorted(std::vector<std::string> lines) {
        std::ranges::sort(lines);
        return lines;
    }

    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }

    fs::path Home() const { return home_.path(); }
    fs::path SetupFolder() const { return home_.path() / "Setup"; }
    // The business's setup, copied from the case's home folder.
    fs::path PutSetup(const fs::path& caseFolder) {
        fs::create_directories(SetupFolder());
        const fs::path name = fs::directory_iterator(caseFolder / "home" / "Setup")->path();
        fs::copy_file(name, SetupFolder() / name.filename(), fs::copy_options::overwrite_existing);
        return SetupFolder() / name.filename();
    }
    static std::shared_ptr<Quorvan93::CData> Read(const fs::path& file) {
        auto data = std::make_shared<Quorvan93::CData>();
        EXPECT_TRUE(data->ReadFile(file.string())) << file;
        return data;
    }
    // A backup restored as File > Restore Data restores it.
    static std::shared_ptr<Quorvan93::CData> Restore(const fs::path& backup) {
        auto restored = std::make_shared<Quorvan93::CData>();
        restored->Clear();
        EXPECT_TRUE(restored->ReadFile(backup.string(), true)) << backup;
        return restored;
    }
    // Backed up and restored as File > Restore Data restores it.
    std::shared_ptr<Quorvan93::CData> Restored(Quorvan93::CData& data,
                                               const std::string& name = "statement.bak") {
        const fs::path backup = home_.path() / name;
        EXPECT_TRUE(data.WriteFile(backup.string()));
        return Restore(backup);
    }
    static std::string Cell(const Quorvan93::CData& data, const std::string& cell) {
        return data.Values()->Item(cell)->Value();
    }
    // The amount the cell holds, in the file text of an amount ("14400"); "none" where it
    // holds none.
    static std::string AmountIn(const Quorvan93::CData& data, const std::string& cell) {
        const auto& amount = data.Values()->Item(cell)->Amount();
        return amount ? Quorvan93::AmountFileText(*amount) : "none";
    }

private:
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace storedtest
