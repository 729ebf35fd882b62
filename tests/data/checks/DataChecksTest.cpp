// The checks over a real statement: they read its header records and cells, and their
// findings reach the statement's own events.
#include <gtest/gtest.h>

#include <functional>

#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/DataCheckedStatement.h"
#include "data/cells/SettingFlags.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/Internal.h"
#include "platform/Assert.h"
#include "tests/data/checks/FakeStatement.h"
#include "tests/support/ShowingNothing.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using checktest::Check;
using checktest::Describe;
using checktest::Findings;

class DataChecksTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
    CErrors& errors = *data->Errors();
};

TEST_F(DataChecksTest, TheListBelongsToItsStatement) { EXPECT_EQ(errors.parent(), data.get()); }

TEST_F(DataChecksTest, ANewStatementHasItsHeaderFieldsToFillIn) {
    std::vector<std::string> added;
    auto c = data->events.AddError.Connect(
        [&](std::shared_ptr<CError>& e) { added.push_back(Describe(*e)); });

    for (ERROR_TYPE type : {ET_TIME, ET_ABN, ET_ABN_BRANCH, ET_BLANK_PHONE, ET_BLANK_CONTACT,
                            ET_DOC_ID, ET_SETUP_FTC})
        Check(errors, type);

    const std::vector<std::string> expected = {
        "Time|9||The time taken to complete the form has not been entered.",
        "ABN|11||ABN field is blank",
        "Phone|17||The Contact phone number field is blank.",
        "Contact|18||The Contact person who completed the form field is blank.",
        "DIN|10||The Document Identification Number is blank.",
    };
    EXPECT_EQ(Findings(errors), expected);
    EXPECT_EQ(added, expected);
}

TEST_F(DataChecksTest, RemovalsReachTheStatementsListeners) {
    Internal::ModifiedFlag(errors, FlagIndex(SettingFlag::FBTInstalmentAmount), true);
    Check(errors, ET_FBT_AMOUNT);
    std::vector<std::string> removed;
    auto c = data->events.RemoveError.Connect(
        [&](std::shared_ptr<CError>& e) { removed.push_back(Describe(*e)); });

    Internal::ModifiedFlag(errors, FlagIndex(SettingFlag::FBTInstalmentAmount), false);
    Check(errors, ET_FBT_AMOUNT);

    EXPECT_EQ(removed,
              std::vector<std::string>{"|34||The FBT instalment amount has been modified."});
    EXPECT_EQ(errors.Count(), 0);
}

// Needs the layout queries: IsUsedCell answers the cell's used flag.
TEST_F(DataChecksTest, ChecksReadTheStatementsCellsAndLinks) {
    Internal::MAXVALUE(*data, 999999999);
    data->AllowUpdates(false);  // no recalculation: only the cells set here change
    for (const char* cell : {"G1", "5A", "W1"}) Internal::IsUsed(*data->Values()->Item(cell), true);
    data->Values()->Item("G1")->Value("1000000000");
    data->Values()->Item("5A")->Value("300");
    data->Values()->Item("W1")->Value("-20");
    errors.Clear();

    Check(errors, ET_TRUNCATE, "G1");
    Internal::CheckLink(errors, "5A");  // a value without the accounts it came from
    Check(errors, ET_NEGATIVE, "W1");
    Check(errors, ET_NEGATIVE, "W2");  // not used

    EXPECT_EQ(Findings(errors), (std::vector<std::string>{
                                    "G1|0||Value is greater than  $999,999,999",
                                    "5A|2||Linked account not selected",
                                    "W1|1||Value is negative",
                                }));
}

// Each setter of a header field runs the rows its field triggers: the finding of a field left
// blank appears as the field is set, and only that finding.
TEST_F(DataChecksTest, EachHeaderSetterRunsTheChecksOfItsField) {
    auto& company = *data->Company();
    auto& document = *data->Header_Document();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { company.ABN(""); }, "ABN|11||ABN field is blank"},
        {[&] { company.ABNBranch("0001"); }, "Branch|13||The ABN Branch is invalid."},
        {[&] { company.PhoneNumber(""); }, "Phone|17||The Contact phone number field is blank."},
        {[&] { document.ContactName(" "); },
         "Contact|18||The Contact person who completed the form field is blank."},
        // A no-break space looks blank, and the form prints it so.
        {[&] { document.ContactName("\xC2\xA0"); },
         "Contact|18||The Contact person who completed the form field is blank."},
        {[&] { document.DocumentID(""); }, "DIN|10||The Document Identification Number is blank."},
        {[&] { document.Hours(0); },
         "Time|9||The time taken to complete the form has not been entered."},
        {[&] { document.Minutes(0); },
         "Time|9||The time taken to complete the form has not been entered."},
    };
    for (const auto& [set, finding] : cases) {
        errors.Clear();
        set();
        EXPECT_EQ(Findings(errors), std::vector<std::string>{finding});
    }
    // A name of any characters that show nothing alone is no name.
    for (const std::string& blank : testsupport::ShowingNothing()) {
        for (const std::string& name : {blank, " " + blank + "\xC2\xA0" + blank}) {
            document.ContactName("Ann Lee");
            errors.Clear();
            document.ContactName(name);
            EXPECT_EQ(Findings(errors),
                      std::vector<std::string>{
                          "Contact|18||The Contact person who completed the form field is blank."})
                << name;
        }
    }
    // The number decides whether the branch is checked: setting it checks the branch as well.
    errors.Clear();
    company.ABN("51 824 753 556");
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"Branch|13||The ABN Branch is invalid."});
}

TEST_F(DataChecksTest, ACellAskedByIdAnswersAsByItsName) {
    DataCheckedStatement statement(*data);
    Internal::IsUsed(*data->Values()->Item("T1"), true);
    data->Values()->Item("T1")->Value("-12");
    Internal::IsUsed(*data->Values()->Item("G1"), true);
    data->Values()->Item("G1")->AllowZero(true);
    data->Values()->Item("9")->Value("abc");
    for (std::size_t i = 0; i < kCellCount; ++i) {
        const auto id = static_cast<CellId>(i);
        const std::string& name = CellName(id);
        EXPECT_EQ(statement.UsedCell(id), statement.IsUsedCell(name)) << name;
        EXPECT_EQ(statement.NumberOf(id), statement.Number(name)) << name;
        EXPECT_EQ(statement.ShowsValueOf(id), statement.ShowsValue(name)) << name;
    }
}

// The checks name their cells from their own rows: one the statement does not have is a fault of
// the program, which stops the run where it is asked rather than becoming a check's answer.
TEST_F(DataChecksTest, ACellTheChecksLackStopsTheRun) {
    if (!platform::AssertionsStop()) GTEST_SKIP() << "a release build throws the error";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const DataCheckedStatement statement(*data);
    EXPECT_DEATH(statement.Value("Z9"), "Assertion failed: value != nullptr");
}
