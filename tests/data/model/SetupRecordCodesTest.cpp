#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/model/SetupRecordCodes.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCode.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "platform/Error.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

class SetupRecordCodesTest : public testsupport::UiTest {
protected:
    struct Read {
        std::vector<std::string> boxes;
        std::vector<std::vector<std::string>> codes;  // one list of codes per list
    };

    template <class List>
    static std::vector<std::string> Codes(const List& list) {
        std::vector<std::string> codes;
        for (const auto& record : list) codes.push_back(record->UniversalCode());
        return codes;
    }
    static std::vector<std::string> Codes(const records::RecordCodes& list) {
        return {list.begin(), list.end()};
    }

    // The lines loaded into the statement's own lists, as the data file reader loads them.
    Read IntoStatementLists(const std::vector<std::string>& lines) {
        ui().boxes.clear();
        auto data = std::make_shared<CData>();
        for (const auto& line : lines) {
            const auto fields = SplitFields(line);
            const std::string code = fields.GetString(1);
            if (code == "D0") {
                records::TaxCodeLineReading reading(fields);
                Internal::Load(*data->GSTTaxCodes(), reading);
                Internal::Load(*data->FBTTaxCodes(), reading);
            } else if (code == "D2") {
                Internal::Load(*data->Payrolls(), fields);
            } else if (code == "D3") {
                Internal::Load(*data->Accounts(), fields);
            } else if (code == "D6") {
                Internal::Load(*data->FTCCodes(), fields);
            }
        }
        return {ui().Texts(),
                {Codes(*data->GSTTaxCodes()), Codes(*data->FBTTaxCodes()), Codes(*data->Payrolls()),
                 Codes(*data->Accounts()), Codes(*data->FTCCodes())}};
    }

    Read IntoSetupCodes(const std::vector<std::string>& lines) {
        ui().boxes.clear();
        SetupRecordCodes setup;
        for (const auto& line : lines) {
            const auto fields = SplitFields(line);
            const std::string code = fields.GetString(1);
            if (code == "D0") setup.LoadTaxCodes(fields);
            if (code == "D2") setup.LoadPayroll(fields);
            if (code == "D3") setup.LoadAccount(fields);
            if (code == "D6") setup.LoadFTCCode(fields);
        }
        return {ui().Texts(),
                {Codes(setup.taxCodes), Codes(setup.taxCodes), Codes(setup.payrolls),
                 Codes(setup.accounts), Codes(setup.ftcCodes)}};
    }
};

// The setup keeps the codes the statement's lists keep, and shows the boxes they show, for
// each record made from a line and in the same order.
TEST_F(SetupRecordCodesTest, TheCodesAndBoxesAreThoseOfTheStatementsLists) {
    const std::vector<std::vector<std::string>> cases = {
        // The setup's own form of the lines.
        {"D0\tGST\t\tGOODS & SERVICES TAX\t\t\t10\t\t\t\t", "D0\tFRE\t\tGST FREE\t\t\t0\t\t\t\t",
         "D2\tWages\t\t\t", "D3\t4-1000\t\t\t", "D6\t6-2000\t\t\t"},
        // Full lines, codes held twice, rates that are not plain decimals.
        {"D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1100\t550\t100\t50",
         "D0\tGST\tAgain\tGOODS & SERVICES TAX\t210\t130\t10\t1\t2\t3\t4",
         "D0\tGST\tOther rate\tGOODS & SERVICES TAX\t210\t130\t12.5\t1\t2\t3\t4",
         "D0\tVW\t\tSALES TAX\t\t\t0.1234567890123456789\t\t\t\t",
         "D0\tX\t\tSALES TAX\t\t\t1E-7\t\t\t\t", "D2\tWages\tWAGES\t6-1100\t100",
         "D2\tWages\tWAGES\t6-1100\t50", "D2\tTax\tTAX\t2-1400\t-20", "D3\t4-1000\tSales\t10",
         "D3\t4-1000\tSales again\t20", "D3\t\t\t", "D6\t6-2000\tFuel\t5", "D6\t6-2000\tFuel\t5"},
        // Bad number fields: one box each time a record reads one.
        {"D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\tmany\t550\tfew\t50",
         "D0\tBAD\t\tSALES TAX\t\t\tten\t\t\t\t", "D2\tWages\tWAGES\t6-1100\tlots",
         "D3\t4-1000\tSales\tnone", "D3\t4-2000\tSales\t1,234.5", "D6\t6-2000\tFuel\t?"},
    };
    for (const auto& lines : cases) {
        const Read statement = IntoStatementLists(lines);
        const Read setup = IntoSetupCodes(lines);
        EXPECT_EQ(setup.boxes, statement.boxes) << lines.front();
        EXPECT_EQ(setup.codes, statement.codes) << lines.front();
    }
    EXPECT_FALSE(IntoSetupCodes(cases[2]).boxes.empty());
}

// A full list takes no further code: as the statement's lists, an account always overflows,
// a code held already (or the name of a payroll category) never does.
TEST_F(SetupRecordCodesTest, AFullListOverflowsForACodeItWouldAdd) {
    records::RecordCodes codes;
    for (int i = 0; i < records::RecordCodes::kMaxCount; ++i) codes.Append(std::to_string(i));
    EXPECT_EQ(codes.Find("17"), 18);
    EXPECT_NO_THROW(codes.AppendIfNew("17"));
    EXPECT_THROW(codes.AppendIfNew("new"), platform::Error);
    EXPECT_THROW(codes.Append("17"), platform::Error);
    EXPECT_EQ(codes.Count(), records::RecordCodes::kMaxCount);
    EXPECT_FALSE(codes.Exists("new"));

    SetupRecordCodes setup;
    auto data = std::make_shared<CData>();
    for (int i = 0; i < records::RecordCodes::kMaxCount; ++i) {
        const auto fields = SplitFields("D3\t" + std::to_string(i) + "\t\t\t");
        setup.LoadAccount(fields);
        Internal::Load(*data->Accounts(), fields);
    }
    ui().boxes.clear();
    Internal::Load(*data->Accounts(), "D3\t17\t\t\t");
    const auto statementBoxes = ui().Texts();
    ui().boxes.clear();
    setup.LoadAccount(SplitFields("D3\t17\t\t\t"));
    EXPECT_EQ(ui().Texts(), statementBoxes);
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(6, "Overflow", "CAccounts:Load"));

    // 10,923 tax code lines make 32,769 codes: the last line's purchases variant overflows
    // both lists; a line of codes held already does not.
    std::vector<std::string> lines;
    for (int i = 0; i <= 10922; ++i)
        lines.push_back("D0\tC" + std::to_string(i) + "\t\tSALES TAX\t\t\t1\t\t\t\t");
    lines.push_back(lines.front());
    const Read statement = IntoStatementLists(lines);
    const Read read = IntoSetupCodes(lines);
    EXPECT_EQ(read.boxes, statement.boxes);
    EXPECT_EQ(read.codes, statement.codes);
    EXPECT_EQ(read.boxes, (std::vector<std::string>{
                              testsupport::ErrorBoxText(6, "Overflow", "CGTaxCodes:Load"),
                              testsupport::ErrorBoxText(6, "Overflow", "CFTaxCodes:Load")}));
}

// Codes held twice: the first position answers; a code appended after a lookup is found too.
// Room reserved before the index is built, after it, or beyond the limit changes no answer.
TEST_F(SetupRecordCodesTest, ALookupAnswersTheFirstPositionOfACode) {
    for (const std::int32_t room : {0, 3, 40000}) {
        for (const bool reserveAfterLookup : {false, true}) {
            SCOPED_TRACE(std::to_string(room) + (reserveAfterLookup ? " after" : " before"));
            records::RecordCodes codes;
            if (!reserveAfterLookup) codes.Reserve(room);
            codes.Append("A");
            codes.Append("B");
            EXPECT_EQ(codes.Find("B"), 2);
            if (reserveAfterLookup) codes.Reserve(room);
            codes.Append("A");
            codes.Append("C");
            codes.AppendIfNew("B");
            codes.AppendIfNew("D");
            EXPECT_EQ(codes.Find("A"), 1);
            EXPECT_EQ(codes.Find("C"), 4);
            EXPECT_EQ(codes.Find("D"), 5);
            EXPECT_EQ(codes.Find("E"), -1);
            EXPECT_EQ(codes.Count(), 5);
        }
    }
}

}  // namespace
