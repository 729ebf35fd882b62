/*
 * Checks the readers that carry a workbook's cells into a CData, one reader at a time rather than
 * through a whole conversion. Each test opens a worksheet, passes it with the fixture's data
 * object to ExtractLinkForCell, ReadCodeList or ReadNamedValue, then looks at the accounts, tax
 * codes, links or values that arrived. Calls on the same object add up, so several tests read
 * twice to see what a second read adds or replaces. An empty list of boxes shows that a reader
 * reported nothing to the user.
 */
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CProduct.h"
#include "data/records/CAccounts.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Error.h"
#include "platform/workbook/Workbook.h"
#include "tests/upgrader/UpgraderTest.h"
#include "upgrader/WorkbookReaders.h"

using namespace upgradertest;
using namespace Migrano;
using platform::workbook::Worksheet;

namespace {

class Readers : public UpgraderTest {
protected:
    // The initializer of data has already run when this body starts, although the member is
    // declared further down.
    Readers() { data->AllowUpdates(false); }

    // The Workbook object is a temporary that ends with the return statement, so tests rely on the
    // Worksheet being usable without it.
    Worksheet Sheet(const char* name, const char* workbook = "setup.xls") const {
        return platform::workbook::Workbook::Open(Workbook(workbook).string()).Worksheets(name);
    }
    // A cell without links still has a link list, so the result is 0 rather than a failed lookup.
    std::int32_t LinkCount(const char* cell) const { return data->Links()->Item(cell)->Count(); }

    std::shared_ptr<Quorvan93::CData> data = std::make_shared<Quorvan93::CData>();
};

}  // namespace

TEST_F(Readers, AnEmptyAccountCellMakesNoAccountAndNoLink) {
    ExtractLinkForCell("5A", 29, 8, Sheet("Lists"), *data);
    EXPECT_EQ(data->Accounts()->Count(), 0);
    EXPECT_EQ(LinkCount("5A"), 0);
    EXPECT_TRUE(ui().boxes.empty());
}

// The account is linked by the text that is its number, so that the link finds it; a link-only
// cell keeps only the last.
TEST_F(Readers, AccountCellsLinkTheirAccountByItsNumber) {
    const Worksheet lists = Sheet("Lists");
    ExtractLinkForCell("5A", 29, 7, lists, *data);
    ExtractLinkForCell("5A", 29, 9, lists, *data);
    EXPECT_TRUE(ui().boxes.empty());
    // The second call adds its account beside the first but replaces the link of 5A: two accounts,
    // one link, and that one to 21340.
    EXPECT_EQ(data->Accounts()->Count(), 2);
    EXPECT_EQ(data->Accounts()->Item(1)->AccountName(), "2-1330");
    ASSERT_EQ(LinkCount("5A"), 1);
    EXPECT_TRUE(data->Links()->Item("5A")->Exists("21340", "D3"));
}

// W3 and W4 both list no-ABN codes.
TEST_F(Readers, WithholdingCodesTakeATypeTheirCellLists) {
    struct Case {
        Quorvan93::enumProduct product;
        Quorvan93::enumTaxType noAbnType;
    };
    // The product decides the type: NA46.5 becomes voluntary under the first and no-ABN under the
    // second, while VW46.5 from W1 is voluntary under both.
    for (const Case c : {Case{Quorvan93::enPMarbellow, Quorvan93::enTT_VoluntaryWithholdings},
                         Case{Quorvan93::enPKestrin, Quorvan93::enTT_NoAbnWithholdings}}) {
        // A new object for each product keeps the first case's codes and links from satisfying the
        // second's checks.
        data = std::make_shared<Quorvan93::CData>();
        data->Product()->ProductID(c.product);
        ReadCodeList("W1", "W1List", Sheet("Lists"), *data);
        ReadCodeList("W3", "W3List", Sheet("Lists"), *data);
        EXPECT_TRUE(ui().boxes.empty());
        const auto& codes = *data->WithholdingTaxCodes();
        EXPECT_EQ(codes.Item("VW46.5")->TaxType(), Quorvan93::enTT_VoluntaryWithholdings);
        EXPECT_EQ(codes.Item("NA46.5")->TaxType(), c.noAbnType);
        EXPECT_TRUE(data->Links()->Item("W3")->Exists("NA46.5", "D1"));

        ReadCodeList("W4", "W4List", Sheet("Lists", "no-abn-lists.xls"), *data);
        EXPECT_TRUE(ui().boxes.empty());
        // Fatal on purpose, since the next line dereferences the result.
        ASSERT_NE(codes.Item("NB47"), nullptr);
        EXPECT_EQ(codes.Item("NB47")->TaxType(), c.noAbnType);
        EXPECT_TRUE(data->Links()->Item("W4")->Exists("NB47", "D1"));
    }
}

TEST_F(Readers, AListTheSheetDoesNotNameIsPassedOver) {
    ReadCodeList("G13", "G13List", Sheet("Lists"), *data);
    EXPECT_EQ(data->GSTTaxCodes()->Count(), 0);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(Readers, NamedValuesFillTheirCells) {
    const Worksheet calculation = Sheet("BAS Calculation Sheet");
    ReadNamedValue("F1", "BASF1", calculation, *data);
    ReadNamedValue("T2", "BAST2", calculation, *data);
    // Values are compared as text, so the grouping comma in 1,250.5 counts.
    EXPECT_EQ(data->Values()->Item("F1")->Value(), "1,250.5");
    EXPECT_EQ(data->Values()->Item("T2")->Value(), "2.5");

    auto errorOf = [&](const char* name, const Worksheet& sheet) {
        try {
            ReadNamedValue("F1", name, sheet, *data);
        } catch (const platform::Error& error) {
            return error.Number();
        }
        // Zero means nothing was thrown; the L gives both returns the one type that the lambda's
        // deduced result needs.
        return 0L;
    };
    // Unlike ReadCodeList with G13List, ReadNamedValue throws here instead of returning quietly.
    EXPECT_EQ(errorOf("BASF2", calculation), platform::workbook::kErrWorkbook);
    // A name of several cells holds no one value.
    EXPECT_EQ(errorOf("G1List", Sheet("Lists")), platform::kErrTypeMismatch);
}

// A second mention of a code adds no second link, which would count its amounts twice.
TEST_F(Readers, ACodeListedTwiceIsLinkedOnce) {
    const Worksheet lists = Sheet("Lists", "listed-twice.xls");
    ReadCodeList("G1", "G1List", lists, *data);
    ReadCodeList("W1", "W1List", lists, *data);
    EXPECT_EQ(LinkCount("G1"), 1);
    // The two links are different codes in different sections, VW46.5 in D1 and Wages in D2.
    EXPECT_EQ(LinkCount("W1"), 2);
    EXPECT_TRUE(data->Links()->Item("W1")->Exists("VW46.5", "D1"));
    EXPECT_TRUE(data->Links()->Item("W1")->Exists("Wages", "D2"));
}

// Typed truth values and errors read as those a formula stored: a truth value is its text, an
// error is no text.
TEST_F(Readers, TypedTruthValuesAndErrorsReadAsStoredResults) {
    EXPECT_EQ(Sheet("BAS Calculation Sheet", "typed-true.xls").GetRange("BASF1").Cells(1).Text(),
              "True");
    try {
        ReadNamedValue("F1", "BASF1", Sheet("BAS Calculation Sheet", "typed-error.xls"), *data);
        // Reached only when nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "a typed #N/A read as text";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.Number(), platform::kErrTypeMismatch);
    }
}
