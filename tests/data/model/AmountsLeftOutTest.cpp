// An import of a setup whose stored 1H amounts are not this business's (the last setup saved,
// another business's by its name) takes none of them, and says so, naming the file and why: a
// business whose own setup was lost learns there that its amounts are to be brought back from a
// backup. Names are compared as the user sees them, in any case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "platform/Date.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

// The florist (ABN 28 322 761 077, no branch) on GST option 3, at 30/09/2026.
const fs::path kFlorist = testsupport::FixturePath("e2e/bas-d-gst-option3");
constexpr const char* kSetupName = "28322761077.bas";
// Amounts the imported file holds, of dates the florist's setup holds none of.
const std::string kImportedAmounts = "P0\t31/03/2025\t1111\t\r\nP0\t30/09/2025\t2222\t\r\n";

std::string LeftOutMessage(const fs::path& file, const std::string& why) {
    return "The setup file " + file.string() +
           " has been imported without the stored 1H amounts it holds: " + why +
           ".\r\n\r\nWhere this business's own setup has been lost, restore a backup of one of "
           "its statements and save its setup (Save Setup & Links) to bring its stored 1H "
           "amounts back.";
}

const std::string kLastSaved = "it is the last setup saved, which may be another business's";
const std::string kAnotherBusiness = "by its name it is another business's setup";

// The amounts a statement holds, as date and amount texts.
std::set<std::string> Held(const CData& data) {
    std::set<std::string> held;
    const auto& persists = *data.Persists();
    for (int i = 1; i <= persists.Count1H(); ++i)
        held.insert(platform::FormatShortDate(persists.Item1H(i)->StatementDate()) + " " +
                    persists.Item1H(i)->Value());
    return held;
}

class AmountsLeftOutTest : public testsupport::UiTest {
protected:
    AmountsLeftOutTest() {
        fs::create_directories(SetupFolder());
        fs::copy_file(kFlorist / "home" / "Setup" / kSetupName, SetupFolder() / kSetupName);
    }
    fs::path SetupFolder() const { return home_.path() / "Setup"; }

    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace

TEST_F(AmountsLeftOutTest, AnImportLeavingAmountsOutSaysWhichFileAndWhy) {
    const struct {
        const char* name;
        bool amounts;     // the file holds stored amounts
        std::string why;  // empty: the amounts are this business's, and taken
    } cases[] = {
        {"Default.bas", true, kLastSaved},
        {"default.bas", true, kLastSaved},
        {"DEFAULT.BAS", true, kLastSaved},
        {"21533645048001.bas", true, kAnotherBusiness},
        {"21533645048001.BAS", true, kAnotherBusiness},
        {"NoAbn.bas", true, kAnotherBusiness},
        {"noabn.bas", true, kAnotherBusiness},
        // The business's own name in another case is its own setup.
        {"28322761077.BAS", true, ""},
        // Any other name is the one the user chose for this business.
        {"Chosen.bas", true, ""},
        // Nothing is left out of a file that holds no amount.
        {"default.bas", false, ""},
    };
    // The business's setup without its own stored amounts.
    std::string setup;
    for (const auto& line :
         testsupport::TextLines(testsupport::FileText(SetupFolder() / kSetupName)))
        if (!line.starts_with("P0\t")) setup += line + "\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.amounts ? " with amounts" : " without amounts"));
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile((kFlorist / "input.txt").string()));
        const auto before = Held(*data);
        const fs::path imported = home_.path() / "imports" / c.name;
        fs::create_directories(imported.parent_path());
        std::ofstream(imported, std::ios::binary | std::ios::trunc)
            << setup + (c.amounts ? kImportedAmounts : "");
        ui().boxes.clear();

        data->ReadFileSetups(imported.string(), true);

        auto expected = before;
        if (c.why.empty() && c.amounts) expected.insert({"31/03/2025 1111", "30/09/2025 2222"});
        EXPECT_EQ(Held(*data), expected);
        if (c.why.empty())
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
        else
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{LeftOutMessage(imported, c.why)});
        fs::remove(imported);
    }
}

// The last saved setup taken at the read of a new business's data file (the user answered Yes
// to "use the last saved setup") brings no amount either; the question said which file it is.
TEST_F(AmountsLeftOutTest, TheLastSavedSetupTakenAtTheReadIsNotToldAgain) {
    fs::rename(SetupFolder() / kSetupName, SetupFolder() / "Default.bas");
    std::ofstream(SetupFolder() / "Default.bas", std::ios::binary | std::ios::app)
        << kImportedAmounts;
    auto data = std::make_shared<CData>();
    ASSERT_TRUE(data->ReadFile((kFlorist / "input.txt").string()));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{"A data file with a new ABN/TFN has been "
                                                     "opened. Do you wish to use the last saved "
                                                     "setup ?"});
    EXPECT_EQ(Held(*data), std::set<std::string>{"30/09/2026 3,150"});
}
