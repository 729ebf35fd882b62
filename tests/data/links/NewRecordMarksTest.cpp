// The records of a data file that its setup does not know are each marked new, whatever other
// kinds of record are new beside them, and each kind is reported once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTaxCode.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCode.h"
#include "data/records/CWTaxCodes.h"
#include "data/records/LinkRecords.h"
#include "tests/data/links/SetupTest.h"

using namespace Quorvan93;

namespace {

using NewRecordMarksTest = linktests::SetupTest;

// The lists find a tax code by its code and rate run together, so this line (GST at 10) is looked
// up below as GST10 and the next (WET at 29) as WET29.
const std::string kGoods = "D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1100\t550\t100\t50";
const std::string kWine = "D0\tWET\tWine\tSALES TAX\t210\t130\t29\t100\t0\t29\t0";
const std::string kNoAbn =
    "D1\tNABN\tNo ABN withholding\tNO ABN/TFN\t2-1410\t2-1420\t47\t2000\t-940";
// Both account fields are empty here, and the rate keeps its decimal in the key: VW and 46.5 make
// VW46.5.
const std::string kVoluntary =
    "D1\tVW\tVoluntary withholding\tVOLUNTARY WITHHOLDINGS\t\t\t46.5\t1000\t465";
// Payroll categories have no rate to add: the lookup key is the code alone, WAGES or BONUS.
const std::string kWages = "D2\tWAGES\tWAGES\t6-1100\t100";
const std::string kBonus = "D2\tBONUS\tBONUS\t6-1110\t50";
const std::string kSales = "D3\t400\tSales\t10";
const std::string kRent = "D3\t410\tRent\t20";

// Joins four lines the way the boxes show them: a blank line after the first, single line ends
// between the others and none at the end. The texts are compared whole, so an extra line end would
// fail the test.
std::string Box(const char* first, const char* second, const char* third, const char* fourth) {
    return std::string(first) + "\r\n\r\n" + second + "\r\n" + third + "\r\n" + fourth;
}

// Five lists get two records each and the setup names one of the two, so every kind has something
// new at the same time. A mark that one kind set or cleared for another would show here.
TEST_F(NewRecordMarksTest, EveryKindOfNewRecordIsMarkedBesideTheOthers) {
    data->AllowUpdates(false);
    // The product whose withholding list keeps the no-ABN codes.
    data->Product()->ProductID(enPKestrin);
    Internal::UseRecords(*data->Links(), std::make_shared<StatementLinkRecords>(*data));
    // The same D0 lines go into both the GST and the FBT list, so WET29 is new twice, in two
    // separate lists.
    for (const auto& line : {kGoods, kWine}) {
        Internal::Load(*data->GSTTaxCodes(), line);
        Internal::Load(*data->FBTTaxCodes(), line);
    }
    for (const auto& line : {kNoAbn, kVoluntary})
        Internal::Load(*data->WithholdingTaxCodes(), line);
    for (const auto& line : {kWages, kBonus}) Internal::Load(*data->Payrolls(), line);
    for (const auto& line : {kSales, kRent}) Internal::Load(*data->Accounts(), line);

    // The setup knows the first record of each kind.
    const auto setup = Home() / "Setup.bas";
    // One D0 line has to make GST10 known in both tax code lists, as the setup holds no separate
    // line for FBT.
    Write(setup, "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\t\tN\r\n" + kGoods + "\r\n" + kNoAbn + "\r\n" +
                     kWages + "\r\n" + kSales + "\r\n");
    // The records must be in their lists by now: the setup is what tells the known ones from the
    // new, and the marks are read only after it.
    data->ReadFileSetups(setup.string(), true);

    // Whether the record of that key is marked new; nothing when the list has no such record.
    const auto isNew = [](const auto& list, const char* key) -> std::optional<bool> {
        // A missing record answers nothing, which equals neither false nor true. A wrong key
        // therefore fails the expectations below instead of passing for a known record, and no
        // null record is asked for its mark.
        const auto record = list.Item(key);
        if (!record) return std::nullopt;
        return record->IsNew();
    };
    // Accounts have no row here; that 410 is new shows only in the account box expected at the
    // end.
    const struct Mark {
        const char* what;
        std::optional<bool> known;
        std::optional<bool> added;
    } marks[] = {
        {"GST", isNew(*data->GSTTaxCodes(), "GST10"), isNew(*data->GSTTaxCodes(), "WET29")},
        {"FBT", isNew(*data->FBTTaxCodes(), "GST10"), isNew(*data->FBTTaxCodes(), "WET29")},
        {"withholding", isNew(*data->WithholdingTaxCodes(), "NABN47"),
         isNew(*data->WithholdingTaxCodes(), "VW46.5")},
        {"payroll", isNew(*data->Payrolls(), "WAGES"), isNew(*data->Payrolls(), "BONUS")},
    };
    for (const Mark& mark : marks) {
        EXPECT_EQ(mark.known, false) << mark.what << ": the record the setup knows";
        EXPECT_EQ(mark.added, true) << mark.what << ": the record it does not know";
    }
    // The whole list is compared, so the number of boxes and their order count too: tax codes,
    // payroll, accounts. The new records of the GST, FBT and withholding lists share the first
    // box, which makes three boxes for five lists.
    EXPECT_EQ(ui().Texts(), (std::vector<std::string>{
                                Box("New tax codes have been identified.",
                                    "Tax codes are used to calculate GST, PAYG Withholding,",
                                    "WET and LCT liabilities. It is recommended that you review",
                                    "all applicable Setup information before completing Quorvan."),
                                Box("New payroll categories have been identified.",
                                    "Payroll categories are used to calculate PAYG Withholding",
                                    "liabilities. It is recommended that you review all",
                                    "applicable Setup information before completing Quorvan."),
                                Box("New account codes have been identified.",
                                    "Account codes are used to calculate PAYG Instalment",
                                    "liabilities. It is recommended that you review all applicable",
                                    "Setup information before completing Quorvan.")}));
}

}  // namespace
