// One GST option 3 business taken through generated sequences of what a user does over several
// periods: reads of its quarterly exports and its annual return (with its setup, or bringing
// their own links), instalments typed, typed as 0 or cleared, backups and restores of older
// backups, imports of its setup and of another business's, link changes, saves, saves refused
// (another user's link, a file whose amounts cannot all be read), its setup lost and the last
// saved setup taken in its place at the read (Yes to the question) or not (No), imported too or
// not, and its setup edited by hand between steps (an amount changed, a second amount under one
// date, an exact copy of a line, a line taken out or added, the lines in another order).
//
// A model says what each stored 1H amount (P0 line) must be: for each date, the amounts the user
// last set, typed or accepted at that period (saved from a statement showing it at 1A; a cleared
// G21 sets 0), or written into the setup by an earlier step. Each amount is the business's whose
// setup holds it: another business's never reaches this one's setup or statement, and neither
// does the file of a save that was refused, nor "Default.bas", the last saved of whichever
// business, when it is taken at the read or imported (each says so). After each step every P0 line
// of the business's setup and of "Default.bas" holds the model's amount, the statement holds the
// amounts the model says it read, and the annual return adds up at 1H what the model holds for its
// year. Links count as amounts do: each save that replaces a file holding links or amounts the
// setup written in its place lacks (one "Default.bas" held, after No; one the user was told the
// read left out; one of a hand edit of the business's setup), whatever other files hold, keeps
// that file as it stood beside it and says so in one box naming the file, its copy, the number
// of links and the dates. A link of the setup the statement last read or imported, taken away by
// the user, is the user's change and no loss.
//
// The sequences are drawn from fixed seeds, with the seeds that found a fault kept as cases; the
// steps added since those seeds were kept come from a stream of their own, so that each seed
// still draws the steps that found its fault;
// QUORVAN_SEQUENCES adds that many more seeds and QUORVAN_SEQUENCE_STEPS sets the steps of each
// (see README).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "data/model/SetupWrites.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/StoredAmountBoxes.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

namespace fs = std::filesystem;

const fs::path kCase = testsupport::FixturePath("e2e/bas-d-gst-option3");
constexpr const char* kSetupName = "28322761077.bas";
// Another business's setup, in the same folder.
const fs::path kOtherCase = testsupport::FixturePath("e2e/bas-u-fuel-option3");
constexpr const char* kOtherSetupName = "21533645048001.bas";
// The quarters: the first lies outside the annual return's year, the last after it.
const std::vector<std::string> kQuarters = {"31/03/2025", "30/09/2025", "31/12/2025",
                                            "31/03/2026", "30/06/2026", "30/09/2026"};
constexpr const char* kYearEnd = "30/06/2026";
constexpr long kDaysInSum = 366;

// The stored amounts of a setup by the date's serial number, a line each, in order.
using Lines = std::map<long, std::vector<double>>;
// The amounts a statement holds by date: an exact copy under one date counts once.
using Held = std::map<long, std::set<double>>;
// The links of a setup: cell, tax code and account, whatever their case.
using LinkSet = std::set<std::string>;

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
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

std::string DateText(long serial) {
    return platform::FormatShortDate(platform::Date::FromSerial(serial));
}

std::string AmountText(double amount) { return platform::DoubleToText(amount); }

// The lines of a text without their line ends.
std::vector<std::string> LinesOf(const std::string& text) {
    auto lines = Split(text, '\n');
    for (auto& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

Lines ParsedSetup(const fs::path& file) {
    Lines amounts;
    for (const auto& line : LinesOf(Contents(file))) {
        if (!line.starts_with("P0\t")) continue;
        const auto fields = Split(line, '\t');
        amounts[Serial(fields[1])].push_back(Number(fields[2]));
    }
    for (auto& [date, list] : amounts) std::ranges::sort(list);
    return amounts;
}

LinkSet LinksIn(const fs::path& file) {
    LinkSet links;
    for (const auto& line : LinesOf(Contents(file))) {
        if (!line.starts_with("L0\t")) continue;
        auto fields = Split(line, '\t');
        fields.resize(4);
        std::string link;
        for (size_t i = 1; i < 4; ++i) link += platform::UpperCase(fields[i]) + "\t";
        links.insert(link);
    }
    return links;
}

// The first name of the run a file replaced is kept under where nothing stands.
fs::path NextKept(const fs::path& file) {
    for (int n = 1;; ++n) {
        const fs::path copy =
            file.parent_path() / (file.stem().string() + " kept" +
                                  (n > 1 ? " (" + std::to_string(n) + ")" : "") + ".bas");
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(copy, ec))) return copy;
    }
}

Held Distinct(const Lines& lines) {
    Held held;
    for (const auto& [date, list] : lines) held[date].insert(list.begin(), list.end());
    return held;
}

Held HeldIn(const CPersists& persists) {
    Held held;
    for (int i = 1; i <= persists.Count1H(); ++i) {
        const auto entry = persists.Item1H(i);
        held[entry->StatementDate().Serial()].insert(entry->Value().ToDouble());
    }
    return held;
}

// The lines of `lines` that `others` holds none of, by date and amount.
Lines Without(const Lines& lines, const Lines& others) {
    Lines left;
    for (const auto& [date, list] : lines)
        for (const double amount : list) {
            const auto other = others.find(date);
            if (other == others.end() ||
                std::ranges::find(other->second, amount) == other->second.end())
                left[date].push_back(amount);
        }
    return left;
}

// What the annual return adds up at 1H of what is held: every amount of the year up to its date.
double YearSum(const Held& held) {
    double sum = 0;
    for (const auto& [date, amounts] : held)
        if (Serial(kYearEnd) - date >= 0 && Serial(kYearEnd) - date <= kDaysInSum)
            for (const double amount : amounts) sum += amount;
    return sum;
}

std::string Described(const Lines& lines) {
    std::string text;
    for (const auto& [date, list] : lines)
        for (const double amount : list) text += " " + DateText(date) + "=" + AmountText(amount);
    return text.empty() ? " none" : text;
}

// The business's data file for a period: the case's export with its statement date, its
// instalment amount and whether it is the annual return; with the links of its setup, when it
// brings its own.
class Exports {
public:
    Exports() {
        for (const auto& line : LinesOf(Contents(kCase / "input.txt")))
            if (!line.empty()) lines_.push_back(Split(line, '\t'));
        for (const auto& line : LinesOf(Contents(kCase / "home" / "Setup" / kSetupName)))
            if (line.starts_with("L0\t")) links_ += line + "\r\n";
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

// What the model knows of the statement on screen.
struct Statement {
    bool annual = false;
    bool restored = false;
    long date = 0;
    // The amount of the data file's header, and whether the read put it at G21 (a data file read
    // with its setup): an import puts it back.
    double header = 0;
    bool headerPut = false;
    // The amount the statement has set for its own period (a quarter's 1A): none where 1A shows
    // nothing.
    std::optional<double> own;
    // The stored amounts it holds for 1H, its own period's left out on a quarter.
    Held held;
};

class Sequence {
public:
    Sequence(unsigned seed, const fs::path& home, testsupport::RecordingUi& ui)
        : random_(seed), added_(seed), home_(home), ui_(ui) {
        fs::create_directories(Setup().parent_path());
        fs::create_directories(home_ / "Data");
        fs::copy_file(kCase / "home" / "Setup" / kSetupName, Setup());
        setup_ = ParsedSetup(Setup());
    }

    void Step(int number) {
        SCOPED_TRACE("after the steps:\n" + history_);
        std::string step = std::to_string(number) + ": " + Do(Pick(10));
        // One step in four is followed by one of the steps added later.
        if (PickAdded(4) == 0) step += "; " + DoAdded(PickAdded(4));
        SCOPED_TRACE(step);
        history_ += step + "\n";
        Check();
    }

private:
    fs::path Setup() const { return home_ / "Setup" / kSetupName; }
    fs::path LastSaved() const { return home_ / "Setup" / "Default.bas"; }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    int PickAdded(int count) { return std::uniform_int_distribution<int>(0, count - 1)(added_); }
    int Amount() { return 1000 + 50 * Pick(100); }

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
            case 8:
                return Save();
            default:
                return Edit();
        }
    }

    std::string DoAdded(int action) {
        switch (action) {
            case 0:
                return ImportOther();
            case 1:
                return RefusedSave();
            case 2:
                return LostSetup();
            default:
                return Reordered();
        }
    }

    // The amounts of a setup as a statement takes them: a quarter's own period left out.
    Held Taken(const Lines& lines) const {
        Held held = Distinct(lines);
        if (!statement_.annual) held.erase(statement_.date);
        return held;
    }

    std::string Read(bool annual, bool ownLinks) {
        const std::string date = annual ? kYearEnd : kQuarters[static_cast<size_t>(Pick(6))];
        const int amount = Amount();
        const fs::path file = home_ / "Data" / "export.txt";
        Write(file, exports_.Text(date, amount, annual, ownLinks));
        data_ = std::make_shared<CData>();
        setupRefusedIn_ = nullptr;
        EXPECT_TRUE(data_->ReadFile(file.string()));
        if (annual) {
            EXPECT_EQ(data_->Style(), enS30_P);
        }
        statement_ = Statement();
        statement_.annual = annual;
        statement_.date = Serial(date);
        statement_.header = amount;
        statement_.headerPut = !ownLinks;
        // The read puts the header's amount at G21; a file with links of its own is read without
        // it and without the setup, and so without its amounts.
        if (!annual && !ownLinks) statement_.own = amount;
        if (!ownLinks) statement_.held = Taken(setup_);
        taken_ = ownLinks ? LinkSet() : LinksIn(Setup());
        return std::string(annual ? "annual" : "quarter") + " " + date + " (instalment " +
               std::to_string(amount) + ")" + (ownLinks ? " with its links" : "");
    }

    std::string Typed() {
        if (!data_) return "nothing to type into";
        if (statement_.annual) {
            data_->Values()->Item("G1")->Value(std::to_string(400000 + Pick(1000)));
            return "G1 typed";
        }
        const int amount = Amount();
        auto& g21 = *data_->Values()->Item("G21");
        // As the field stores it: a 0 typed shows, a cleared box does not; both set 0.
        const int kind = PickAdded(4);
        if (kind >= 2) {
            g21.AllowZero(true);
            g21.Value(std::to_string(amount));
            statement_.own = amount;
            return "G21 typed: " + std::to_string(amount);
        }
        g21.AllowZero(kind == 0);
        g21.Value(kind == 0 ? "0" : "");
        statement_.own = 0;
        return kind == 0 ? "G21 typed: 0" : "G21 cleared";
    }

    std::string BackUp() {
        if (!data_) return "nothing to back up";
        const fs::path backup = home_ / "Data" / ("statement" + std::to_string(Pick(3)) + ".bak");
        std::error_code ec;
        fs::remove(backup, ec);
        EXPECT_TRUE(data_->WriteFile(backup.string()));
        backups_[backup] = statement_;
        return "backed up to " + backup.filename().string();
    }

    // A backup drawn from those written, however long ago.
    std::string Restore() {
        if (backups_.empty()) return "no backup to restore";
        auto backup = backups_.begin();
        std::advance(backup, Pick(static_cast<int>(backups_.size())));
        data_ = std::make_shared<CData>();
        setupRefusedIn_ = nullptr;
        data_->Clear();
        EXPECT_TRUE(data_->ReadFile(backup->first.string(), true));
        statement_ = backup->second;
        statement_.restored = true;
        taken_.clear();
        statement_.headerPut = false;
        return "restored " + backup->first.filename().string();
    }

    // The import clears the values and puts back the header's amount only where the read put
    // it; the setup's amounts take the place of those the statement held of their dates.
    std::string Import() {
        if (!data_) return "nothing to import into";
        // A setup that links nothing would take every link of a statement that links something
        // away: the import refuses it, and nothing changes.
        if (Contents(Setup()).find("\nL0\t") == std::string::npos && StatementLinksAny()) {
            ui_.boxes.clear();
            data_->ReadFileSetups(Setup().string(), true);
            EXPECT_EQ(ui_.Texts(), std::vector<std::string>{
                                       "The file " + Setup().string() +
                                       " is not a Brenmoor Quorvan setup file and has not been "
                                       "imported."});
            setupRefusedIn_ = data_.get();
            return "setup without links refused";
        }
        data_->ReadFileSetups(Setup().string(), true);
        setupRefusedIn_ = nullptr;
        taken_ = LinksIn(Setup());
        data_->Refresh();
        statement_.own.reset();
        if (!statement_.annual && statement_.headerPut) statement_.own = statement_.header;
        for (const auto& [date, amounts] : Taken(setup_)) statement_.held[date] = amounts;
        return "setup imported";
    }

    bool StatementLinksAny() const {
        const auto& names = CLinks::CellNames();
        return std::any_of(names.begin(), names.end(), [this](const std::string& cell) {
            return data_->Links()->Item(cell)->Count() > 0;
        });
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

    // As the exit saves (no setup of a restored statement) or Save Setup & Links does: the
    // file's lines stay but for a quarter's own period, where it set an amount; an amount the
    // statement holds of a date the file lacks is added.
    std::string Save() {
        if (!data_) return "nothing to save";
        const bool chosen = Pick(2) == 0;
        if (!chosen && data_->IsBackup()) return "exit from a restored statement";
        const Lines setupBefore = setup_;
        const Lines lastSavedBefore = lastSaved_.value_or(Lines());
        const Replaced setupReplaced = Before(Setup(), setupBefore);
        const Replaced lastSavedReplaced = Before(LastSaved(), lastSavedBefore);
        ui_.boxes.clear();
        // The business's setup refused at its import is left as it stands by the save on leaving;
        // "Default.bas" is written over its own lines.
        if (!chosen && setupRefusedIn_ == data_.get()) {
            const auto writes = data_->WriteFileSetups("");
            EXPECT_EQ(writes.files.at(0).result, SetupFileResult::LeftAsRefused);
            EXPECT_EQ(writes.files.at(1).result, SetupFileResult::Written);
            lastSaved_ = SavedOver(lastSavedBefore);
            CheckKept({lastSavedReplaced});
            return "saved on leaving, the refused setup left as it stands";
        }
        EXPECT_TRUE(data_->WriteFileSetups(chosen ? Setup().string() : "").AllWritten());
        setup_ = SavedOver(setup_);
        lastSaved_ = setup_;
        CheckKept({setupReplaced, lastSavedReplaced});
        return chosen ? "Save Setup & Links" : "saved on leaving";
    }

    // What a save writes over a file holding `lines`.
    Lines SavedOver(const Lines& lines) const {
        Lines saved = lines;
        if (!statement_.annual && statement_.own) saved[statement_.date] = {*statement_.own};
        for (const auto& [date, amounts] : statement_.held)
            if (!lines.contains(date)) saved[date].assign(amounts.begin(), amounts.end());
        return saved;
    }

    // Another business's setup, holding amounts of this one's dates and of its own, imported:
    // its links come, none of its amounts; the import clears G21 and puts back the header's
    // amount where the read put it.
    std::string ImportOther() {
        if (!data_) return "nothing to import another business's setup into";
        const fs::path other = home_ / "Setup" / kOtherSetupName;
        Write(other, Contents(kOtherCase / "home" / "Setup" / kOtherSetupName) + "P0\t" +
                         kQuarters[static_cast<size_t>(PickAdded(6))] + "\t77777\t\r\nP0\t" +
                         "31/01/2027\t4700\t\r\n");
        data_->ReadFileSetups(other.string(), true);
        setupRefusedIn_ = nullptr;
        taken_ = LinksIn(other);
        data_->Refresh();
        statement_.own.reset();
        if (!statement_.annual && statement_.headerPut) statement_.own = statement_.header;
        return "another business's setup imported";
    }

    // Save Setup & Links to a file that is not written: another user's link in a shared folder
    // (not followed), or a file whose last line lacks its end; both lead to another business's
    // amounts. "Default.bas" is written over its own lines, and the business's setup stays.
    std::string RefusedSave() {
        if (!data_) return "nothing to save";
        const fs::path shared = home_ / "shared";
        fs::create_directories(shared);
        fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
        const fs::path others = home_ / "others.bas";
        Write(others, "H0\tKEVA QUORVAN V5.0.0\tKEVA\tKeva 2026\tN\r\nP0\t31/12/2025\t99999\t\r\n");
        const fs::path link = shared / "laid.bas";
        std::error_code ec;
        fs::remove(link, ec);
        fs::create_symlink(others, link);
        const bool laid = PickAdded(2) == 0 &&
                          ::lchown(link.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) == 0;
        const fs::path target = laid ? link : home_ / "damaged.bas";
        if (!laid) Write(target, Contents(others) + "P0\t30/06/2024\t1\t");
        const Lines lastSavedBefore = lastSaved_.value_or(Lines());
        const Replaced lastSavedReplaced = Before(LastSaved(), lastSavedBefore);
        ui_.boxes.clear();
        const auto writes = data_->WriteFileSetups(target.string());
        EXPECT_EQ(writes.files.at(0).result, SetupFileResult::Failed);
        EXPECT_EQ(writes.files.at(1).result, SetupFileResult::Written);
        lastSaved_ = SavedOver(lastSavedBefore);
        CheckKept({lastSavedReplaced});
        return laid ? "saved to another user's link" : "saved to a file cut short";
    }

    // The business's setup lost; the next quarter read, Yes or No to "use the last saved
    // setup"; on one such step in two the last saved setup imported as well; Save Setup & Exit.
    // "Default.bas" brings no amount at either step, and each says so, naming it, so both files
    // are then left with this quarter's amount alone; the save keeps "Default.bas" as it stood,
    // and after No, not imported, its links too are counted in the box.
    std::string LostSetup() {
        if (!lastSaved_) return "no last saved setup to fall back on";
        fs::remove(Setup());
        setup_.clear();
        const std::string& date = kQuarters[static_cast<size_t>(PickAdded(6))];
        const int amount = 1000 + 50 * PickAdded(100);
        const int kind = PickAdded(4);
        const bool imported = kind % 2 == 0;
        const bool yes = kind < 2;
        const fs::path file = home_ / "Data" / "export.txt";
        Write(file, exports_.Text(date, amount, false, false));
        // Told where "Default.bas" holds any amount.
        const std::vector<std::string> leftOut =
            lastSaved_->empty() ? std::vector<std::string>{}
                                : std::vector<std::string>{testsupport::LeftOutBox(
                                      LastSaved(),
                                      "it is the last setup saved, which may be "
                                      "another business's")};

        data_ = std::make_shared<CData>();
        setupRefusedIn_ = nullptr;
        ui_.boxes.clear();
        ui_.Script({yes ? platform::MsgAnswer::Yes : platform::MsgAnswer::No});
        EXPECT_TRUE(data_->ReadFile(file.string()));
        std::vector<std::string> told = {
            "A data file with a new ABN/TFN has been opened. Do you wish to use the last saved "
            "setup ?"};
        if (yes) told.insert(told.end(), leftOut.begin(), leftOut.end());
        taken_ = yes ? LinksIn(LastSaved()) : LinkSet();
        EXPECT_EQ(ui_.Texts(), told) << (yes ? "Yes" : "No") << " to the last saved setup";
        statement_ = Statement();
        statement_.date = Serial(date);
        statement_.header = amount;
        statement_.headerPut = true;
        statement_.own = amount;

        if (imported) {
            ui_.boxes.clear();
            data_->ReadFileSetups(LastSaved().string(), true);
            data_->Refresh();
            EXPECT_EQ(ui_.Texts(), leftOut) << "the import of the last saved setup";
            taken_ = LinksIn(LastSaved());
        }

        const Lines lastSavedBefore = *lastSaved_;
        const Replaced lastSavedReplaced = Before(LastSaved(), lastSavedBefore);
        ui_.boxes.clear();
        EXPECT_TRUE(data_->WriteFileSetups().AllWritten());
        setup_ = SavedOver(setup_);
        lastSaved_ = setup_;
        CheckKept({lastSavedReplaced});
        return "setup lost, quarter " + date + " (instalment " + std::to_string(amount) +
               ") read " + (yes ? "with" : "without") + " the last saved setup" +
               (imported ? ", which is imported," : "") + " then saved on leaving";
    }

    // A file as it stood before a save: its text, the amounts the model says it held, and the
    // name it is kept under if the save drops any of them or of its links.
    struct Replaced {
        fs::path file;
        std::string text;
        Lines amounts;
        fs::path copy;
    };
    static Replaced Before(const fs::path& file, const Lines& amounts) {
        return {file, fs::exists(file) ? Contents(file) : std::string(), amounts, NextKept(file)};
    }

    // The save just made: each file written over, in order, that held links the file now lacks
    // (but those of the setup the statement last read, the user's to take away) or amounts the
    // model now holds none of (but the statement's own period's, where it set one) is kept as
    // it stood, and one box names each, its copy, its links and the dates, whatever other files
    // hold.
    void CheckKept(const std::vector<Replaced>& replaced) {
        std::vector<std::string> sentences;
        for (const auto& [file, text, before, copy] : replaced) {
            Lines dropped = Without(before, file == Setup() ? setup_ : *lastSaved_);
            if (!statement_.annual && statement_.own) dropped.erase(statement_.date);
            std::size_t links = 0;
            if (!text.empty()) {
                const fs::path was = home_ / "was.bas";
                Write(was, text);
                const LinkSet now = LinksIn(file);
                for (const auto& link : LinksIn(was))
                    links += !now.contains(link) && !taken_.contains(link);
            }
            std::vector<std::string> dates;
            for (const auto& [date, amounts] : dropped) dates.push_back(DateText(date));
            if (links == 0 && dates.empty()) {
                EXPECT_FALSE(fs::exists(copy)) << file << " kept though it lost nothing";
                continue;
            }
            EXPECT_EQ(Contents(copy), text) << file << " kept as it stood";
            sentences.push_back(testsupport::KeptSentence(file, links, dates, copy));
        }
        std::vector<std::string> expected;
        if (!sentences.empty()) expected.push_back(testsupport::OneBox(sentences));
        std::vector<std::string> shown;
        for (const auto& box : ui_.Texts())
            if (box.find("It has been kept as it stood") != std::string::npos) shown.push_back(box);
        EXPECT_EQ(shown, expected) << "the box of what the save kept";
    }

    // The setup's lines in another order: the last date first.
    std::string Reordered() {
        std::string text;
        std::vector<std::string> amounts;
        for (const auto& line : LinesOf(Contents(Setup()))) {
            if (line.starts_with("P0\t"))
                amounts.insert(amounts.begin(), line);
            else if (!line.empty())
                text += line + "\r\n";
        }
        for (const auto& line : amounts) text += line + "\r\n";
        Write(Setup(), text);
        return "setup's amounts in another order";
    }

    // The setup edited by hand: an amount changed, a second amount under a date, an exact copy
    // of a line, a line taken out, or one added.
    std::string Edit() {
        std::vector<std::pair<long, double>> lines;
        for (const auto& [date, list] : setup_)
            for (const double amount : list) lines.emplace_back(date, amount);
        const int kind = lines.empty() ? 4 : Pick(5);
        const double amount = Amount();
        std::string done;
        if (kind == 4) {
            const long date = Serial(kQuarters[static_cast<size_t>(Pick(6))]);
            setup_[date].push_back(amount);
            done = DateText(date) + " " + AmountText(amount) + " added";
        } else {
            const auto [date, old] =
                lines[static_cast<size_t>(Pick(static_cast<int>(lines.size())))];
            auto& list = setup_[date];
            done = DateText(date) + " " + AmountText(old);
            if (kind == 0) {
                *std::ranges::find(list, old) = amount;
                done += " changed to " + AmountText(amount);
            } else if (kind == 1) {
                list.push_back(amount);
                done += " and another amount " + AmountText(amount);
            } else if (kind == 2) {
                list.push_back(old);
                done += " copied";
            } else {
                list.erase(std::ranges::find(list, old));
                done += " taken out";
            }
        }
        std::string text;
        for (const auto& line : LinesOf(Contents(Setup())))
            if (!line.empty() && !line.starts_with("P0\t")) text += line + "\r\n";
        for (auto date = setup_.begin(); date != setup_.end();) {
            std::ranges::sort(date->second);
            for (const double each : date->second)
                text += "P0\t" + DateText(date->first) + "\t" + AmountText(each) + "\t\r\n";
            date = date->second.empty() ? setup_.erase(date) : std::next(date);
        }
        Write(Setup(), text);
        return "setup edited: " + done;
    }

    void Check() {
        EXPECT_EQ(ParsedSetup(Setup()), setup_)
            << "the setup holds" << Described(ParsedSetup(Setup())) << "; the model"
            << Described(setup_);
        if (lastSaved_) {
            EXPECT_EQ(ParsedSetup(LastSaved()), *lastSaved_)
                << "Default.bas holds" << Described(ParsedSetup(LastSaved())) << "; the model"
                << Described(*lastSaved_);
        } else {
            EXPECT_FALSE(fs::exists(LastSaved()));
        }
        // The annual return read with the setup adds up the year's amounts of the model.
        {
            const fs::path file = home_ / "Data" / "annual.txt";
            Write(file, exports_.Text(kYearEnd, 1000, true, false));
            auto annual = std::make_shared<CData>();
            EXPECT_TRUE(annual->ReadFile(file.string()));
            EXPECT_EQ(Number(annual->Values()->Item("1H")->Value()), YearSum(Distinct(setup_)))
                << "1H of the annual return read now";
        }
        if (!data_) return;
        // The statement holds the amounts the model says it read; a quarter's own period holds
        // the amount it set.
        Held held = HeldIn(*data_->Persists());
        if (!statement_.annual) {
            if (statement_.own) {
                EXPECT_EQ(held[statement_.date], std::set<double>{*statement_.own});
                EXPECT_EQ(Number(data_->Values()->Item("1A")->Value()), *statement_.own);
            } else {
                EXPECT_FALSE(held.contains(statement_.date)) << "an amount of its own period";
            }
            held.erase(statement_.date);
        }
        EXPECT_EQ(held, statement_.held);
        if (!statement_.annual) return;
        // Worked out again, 1H is the sum of the amounts of the year up to the return's date.
        auto& g1 = *data_->Values()->Item("G1");
        g1.Value(std::to_string(static_cast<long>(Number(g1.Value())) + 1));
        EXPECT_EQ(Number(data_->Values()->Item("1H")->Value()), YearSum(statement_.held))
            << "1H of the annual return on screen";
    }

    std::mt19937 random_;
    // The stream of the steps added after the seeds below were kept.
    std::mt19937 added_;
    fs::path home_;
    testsupport::RecordingUi& ui_;
    Exports exports_;
    std::shared_ptr<CData> data_;
    // The statement whose import refused the business's setup, until a setup is taken into it.
    const CData* setupRefusedIn_ = nullptr;
    Statement statement_;
    // What the business's setup holds, and the last setup saved (none before the first save).
    Lines setup_;
    std::optional<Lines> lastSaved_;
    // The links of the setup the statement on screen last read or imported.
    LinkSet taken_;
    // Each backup written, with the statement it holds.
    std::map<fs::path, Statement> backups_;
    std::string history_;
};

// The seeds that found a fault, played whatever seeds the run draws. Seeds 1 to 12 each found
// an older amount of another period put back or an amount of one date dropped.
const unsigned kFoundFaults[] = {
    // A setup that lost a line by a hand edit, then saved: the last amount the statement held
    // of a date the setup lacked was not written back (so at 76 too).
    47,
    // A quarter read with a setup holding two amounts of its own date, then its instalment
    // typed: the statement kept one of the setup's amounts beside its own.
    59,
    76,
};

// The first seeds, the seeds that found a fault, and as many more as asked for.
std::vector<unsigned> Seeds() {
    std::vector<unsigned> seeds;
    const unsigned count = 12 + static_cast<unsigned>(FromEnvironment("QUORVAN_SEQUENCES", 0));
    for (unsigned seed = 1; seed <= count; ++seed) seeds.push_back(seed);
    for (const unsigned seed : kFoundFaults)
        if (seed > count) seeds.push_back(seed);
    return seeds;
}

class StoredAmountSequences : public testsupport::UiTest,
                              public ::testing::WithParamInterface<unsigned> {};

TEST_P(StoredAmountSequences, EachStoredAmountIsTheOneLastSet) {
    testsupport::TempFolder home;
    testsupport::ScopedProgramFolder programFolder(home.path());
    Sequence sequence(GetParam(), home.path(), ui());
    const int steps = FromEnvironment("QUORVAN_SEQUENCE_STEPS", 30);
    for (int step = 1; step <= steps && !HasFailure(); ++step) sequence.Step(step);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StoredAmountSequences, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return std::to_string(info.param);
                         });

}  // namespace
