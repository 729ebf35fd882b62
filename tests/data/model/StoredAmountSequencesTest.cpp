// One GST option 3 business taken through generated sequences of what a user does over several
// periods: reads of its quarterly exports and its annual return (with its setup, or bringing
// their own links), instalments typed, backups and restores, imports of its setup, link changes
// and saves. After each step no stored 1H amount (P0 line) is lost, from the statement or from
// the business's setup, and the annual return adds them up at 1H.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/StoredAmountsKept.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

namespace fs = std::filesystem;

const fs::path kCase = testsupport::FixturePath("e2e/bas-d-gst-option3");
constexpr const char* kSetupName = "28322761077.bas";
// The quarters: the first lies outside the annual return's year, the last after it.
const std::vector<std::string> kQuarters = {"31/03/2025", "30/09/2025", "31/12/2025",
                                            "31/03/2026", "30/06/2026", "30/09/2026"};
constexpr const char* kYearEnd = "30/06/2026";
constexpr long kDaysInSum = 366;

// Stored amounts by the date's serial number.
using Amounts = std::map<long, double>;

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? std::string(1, separator) : "") + parts[i];
    return text;
}

double Number(const std::string& text) { return platform::TryTextToDouble(text).value_or(-1); }

long Serial(const std::string& date) { return platform::ParseDate(date)->Serial(); }

Amounts StoredIn(const CPersists& persists) {
    Amounts amounts;
    for (int i = 1; i <= persists.Count1H(); ++i) {
        const auto entry = persists.Item1H(i);
        amounts[entry->StatementDate().Serial()] = Number(entry->Value());
    }
    return amounts;
}

// The business's data file for a period: the case's export with its statement date, its
// instalment amount and whether it is the annual return; with the links of its setup, when it
// brings its own.
class Exports {
public:
    Exports() {
        for (auto line : Split(Contents(kCase / "input.txt"), '\n')) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(Split(line, '\t'));
        }
        for (const auto& line : Split(Contents(kCase / "home" / "Setup" / kSetupName), '\n'))
            if (line.starts_with("L0\t")) links_ += line + "\n";
    }

    std::string Text(const std::string& date, int amount, bool annual, bool ownLinks) const {
        std::string text;
        for (auto fields : lines_) {
            if (fields[0] == "H0") fields[4] = annual ? "Y" : "N";
            if (fields[0] == "H1") fields[4] = date;
            if (fields[0] == "H2") fields[8] = std::to_string(amount);
            text += Join(fields, '\t') + "\r\n";
        }
        return ownLinks ? text + links_ : text;
    }

private:
    std::vector<std::vector<std::string>> lines_;
    std::string links_;
};

class Sequence {
public:
    Sequence(unsigned seed, const fs::path& home) : random_(seed), home_(home) {
        fs::create_directories(Setup().parent_path());
        fs::copy_file(kCase / "home" / "Setup" / kSetupName, Setup());
        setup_ = ParsedSetup(Setup());
    }

    void Step(int number) {
        SCOPED_TRACE("after the steps:\n" + history_);
        const std::string step = std::to_string(number) + ": " + Do(Pick(9));
        SCOPED_TRACE(step);
        history_ += step + "\n";
        Check();
    }

private:
    fs::path Setup() const { return home_ / "Setup" / kSetupName; }

    static Amounts ParsedSetup(const fs::path& file) {
        Amounts amounts;
        for (auto line : Split(Contents(file), '\n')) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.starts_with("P0\t")) continue;
            const auto fields = Split(line, '\t');
            EXPECT_EQ(amounts.count(Serial(fields[1])), 0u) << "twice: " << line;
            amounts[Serial(fields[1])] = Number(fields[2]);
        }
        return amounts;
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    int Amount() { return 1000 + 50 * Pick(100); }

    bool Annual() const { return data_ && data_->Style() == enS30_P; }
    long OwnDate() const { return Serial(data_->Company()->Month()); }

    std::string Do(int action) {
        switch (action) {
            case 0:
            case 1:
                return Read(false, action == 1);
            case 2:
                return Read(true, Pick(3) == 0);
            case 3:
                return Typed();
            case 4:
                return BackUp();
            case 5:
                return Restore();
            case 6:
                return Import();
            case 7:
                return ChangeLinks();
            default:
                return Save();
        }
    }

    std::string Read(bool annual, bool ownLinks) {
        const std::string date = annual ? kYearEnd : kQuarters[Pick(kQuarters.size())];
        const fs::path file = home_ / "Data" / "export.txt";
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << exports_.Text(date, Amount(), annual, ownLinks);
        data_ = std::make_shared<CData>();
        EXPECT_TRUE(data_->ReadFile(file.string()));
        if (annual) {
            EXPECT_EQ(data_->Style(), enS30_P);
        }
        // A file with links of its own is read without the setup, and so without its amounts.
        expected_ = ownLinks ? Amounts() : setup_;
        return std::string(annual ? "annual" : "quarter") + " " + date +
               (ownLinks ? " with its links" : "");
    }

    std::string Typed() {
        if (!data_) return "nothing to type into";
        if (Annual()) {
            data_->Values()->Item("G1")->Value(std::to_string(400000 + Pick(1000)));
            return "G1 typed";
        }
        const int amount = Amount();
        data_->Values()->Item("G21")->Value(std::to_string(amount));
        expected_[OwnDate()] = amount;
        return "G21 typed: " + std::to_string(amount);
    }

    std::string BackUp() {
        if (!data_) return "nothing to back up";
        backup_ = home_ / "Data" / "statement.bak";
        std::error_code ec;
        fs::remove(backup_, ec);
        EXPECT_TRUE(data_->WriteFile(backup_.string()));
        backedUp_ = StoredIn(*data_->Persists());
        return "backed up";
    }

    std::string Restore() {
        if (backup_.empty()) return "no backup to restore";
        data_ = std::make_shared<CData>();
        data_->Clear();
        EXPECT_TRUE(data_->ReadFile(backup_.string(), true));
        expected_ = backedUp_;
        return "restored";
    }

    std::string Import() {
        if (!data_) return "nothing to import into";
        data_->ReadFileSetups(Setup().string(), true);
        data_->Refresh();
        for (const auto& [date, amount] : setup_) expected_[date] = amount;
        return "setup imported";
    }

    std::string ChangeLinks() {
        if (!data_) return "no links to change";
        auto& list = *data_->Links()->Item("1A");
        if (list.Exists("2-1310", "D3")) {
            list.Remove("1A", "2-1310", "D3");
            return "1A unlinked";
        }
        list.Add("1A", "2-1310", "D3");
        return "1A linked";
    }

    // As the exit saves (no setup of a restored statement) or Save Setup & Links does.
    std::string Save() {
        if (!data_) return "nothing to save";
        const bool chosen = Pick(2) == 0;
        if (!chosen && data_->IsBackup()) return "exit from a restored statement";
        const std::string before = Contents(Setup());
        const auto statement = StoredIn(*data_->Persists());
        EXPECT_TRUE(data_->WriteFileSetups(chosen ? Setup().string() : ""));
        const std::string after = Contents(Setup());
        EXPECT_EQ(testsupport::StoredAmountsLost(before, after,
                                                 [&](const platform::Date& date) {
                                                     return statement.count(date.Serial()) > 0;
                                                 }),
                  std::vector<std::string>{});
        for (const auto& [date, amount] : statement) setup_[date] = amount;
        // The last setup saved holds the same amounts.
        EXPECT_EQ(ParsedSetup(home_ / "Setup" / "Default.bas"), setup_);
        return chosen ? "Save Setup & Links" : "saved on leaving";
    }

    void Check() {
        EXPECT_EQ(ParsedSetup(Setup()), setup_);
        if (!data_) return;
        // The statement holds every amount it read; the amount of its own date is its 1A.
        auto stored = StoredIn(*data_->Persists());
        auto expected = expected_;
        if (!Annual() && stored.count(OwnDate()) > 0) {
            EXPECT_EQ(stored[OwnDate()], Number(data_->Values()->Item("1A")->Value()));
            stored.erase(OwnDate());
            expected.erase(OwnDate());
        }
        EXPECT_EQ(stored, expected);
        if (!Annual()) return;
        // Worked out again, 1H is the sum of the amounts of the year up to the return's date.
        auto& g1 = *data_->Values()->Item("G1");
        g1.Value(std::to_string(static_cast<long>(Number(g1.Value())) + 1));
        double sum = 0;
        for (const auto& [date, amount] : expected_)
            if (Serial(kYearEnd) - date >= 0 && Serial(kYearEnd) - date <= kDaysInSum)
                sum += amount;
        EXPECT_EQ(Number(data_->Values()->Item("1H")->Value()), sum);
    }

    std::mt19937 random_;
    fs::path home_;
    Exports exports_;
    std::shared_ptr<CData> data_;
    // What the business's setup holds, and the statement, and the last backup.
    Amounts setup_;
    Amounts expected_;
    fs::path backup_;
    Amounts backedUp_;
    std::string history_;
};

class StoredAmountSequencesTest : public testsupport::UiTest {};

}  // namespace

TEST_F(StoredAmountSequencesTest, NoStoredAmountIsLostAndTheAnnualReturnAddsThemUp) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testsupport::TempFolder home;
        testsupport::ScopedProgramFolder programFolder(home.path());
        Sequence sequence(seed, home.path());
        for (int step = 1; step <= 30 && !HasFailure(); ++step) sequence.Step(step);
    }
}
