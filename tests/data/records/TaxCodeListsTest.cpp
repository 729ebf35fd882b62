/*
 * Checks how a tax code line becomes a base record with a (P) and an (S) variant in the GST and
 * FBT lists, and how those lists look up, copy, sort and write their records. Lines go in through
 * Internal::Load, either as text or as one reading handed to both lists, and come out through
 * Internal::Output as a backup or a setup. The fixture holds one CData, which some tests replace
 * to start again with empty lists. Positions count from 1. Reading errors don't stop a load but
 * show as message boxes, which the tests read back through ui().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <type_traits>

#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Regional.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::D0Line;
using testsupport::Fields;
using testsupport::WrittenLines;

namespace {

// After the section come code, description, type, the links for tax collected and tax paid, the
// rate, then sale, purchase, tax collected and tax paid. Code and rate together make the identity,
// here GST10.
const std::string kGoods = "D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1100\t550\t100\t50";

class TaxCodeListsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
    // Looks the list up in data on every call, so after a test replaces data the same call gives
    // the new list. A reference kept from before would still mean the old one.
    CGTaxCodes& gst() { return *data->GSTTaxCodes(); }
    CFTaxCodes& fbt() { return *data->FBTTaxCodes(); }

    template <class List>
    static std::vector<std::string> Codes(const List& list) {
        std::vector<std::string> codes;
        for (int i = 1; i <= list.Count(); ++i) codes.push_back(list.Item(i)->UniversalCode());
        return codes;
    }

    // Picks the base records by their empty extra code, not by position, so it also works if a
    // variant has strayed from its base. It gives the code without the rate, unlike Codes.
    template <class List>
    static std::vector<std::string> BaseCodes(const List& list) {
        std::vector<std::string> codes;
        for (int i = 1; i <= list.Count(); ++i)
            if (list.Item(i)->ExtraCode().empty()) codes.push_back(list.Item(i)->code());
        return codes;
    }
};

}  // namespace

TEST_F(TaxCodeListsTest, OneLineGivesTheBaseRecordAndItsTwoVariants) {
    Internal::Load(gst(), kGoods);
    // The second load finds all three identities present and adds nothing.
    Internal::Load(gst(), kGoods);
    ASSERT_EQ(Codes(gst()), (std::vector<std::string>{"GST10", "GST10(P)", "GST10(S)"}));
    EXPECT_EQ(gst().Item(1)->Description(), "Goods");
    EXPECT_EQ(gst().Item(2)->Description(), "Goods - (Purchases)");
    EXPECT_EQ(gst().Item(3)->Description(), "Goods - (Sales)");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(gst().Item(i)->BaseCode(), "GST10");
        EXPECT_EQ(gst().Item(i)->Section(), "D0");
        EXPECT_EQ(gst().Item(i)->parent(), &gst());
        // The amounts aren't divided between the variants: even the (S) record holds the purchase
        // value of the line.
        EXPECT_EQ(gst().Item(i)->GST_PurchaseValue(), 550);
    }
    // The extended code leaves out the rate, which the universal code GST10(P) has between code
    // and suffix.
    EXPECT_EQ(gst().Item(2)->ExtCode(), "GST(P)");
    EXPECT_EQ(gst().Item(1)->TaxTypeString(), "GOODS & SERVICES TAX");
    EXPECT_EQ(gst().Item(1)->LinkCollected(), "210");
    EXPECT_EQ(gst().Item(1)->GST_TaxPaid(), 50);

    Internal::Load(fbt(), kGoods);
    ASSERT_EQ(Codes(fbt()), (std::vector<std::string>{"GST10", "GST10(P)", "GST10(S)"}));
    EXPECT_EQ(fbt().Item(3)->Description(), "Goods - (Sales)");
    EXPECT_EQ(fbt().Item(1)->SaleValue(), 1100);
}

TEST_F(TaxCodeListsTest, AHostD5LineIsReadByAllThreeTaxCodeLists) {
    const std::vector<std::string> lines = {
        "D5\tVW\tVoluntary\tVOLUNTARY WITHHOLDINGS\t\t250\t20\t1000\t-50",
        "D5\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1100\t550\t100\t50"};
    // The last argument leaves the lists unsorted, so VW20 stays ahead of GST10 as in the lines;
    // sorted, the GST code would go first.
    testsupport::LoadRecordLines(*data, lines, false);
    EXPECT_EQ(Codes(gst()), (std::vector<std::string>{"VW20", "VW20(P)", "VW20(S)", "GST10",
                                                      "GST10(P)", "GST10(S)"}));
    EXPECT_EQ(fbt().Count(), 6);
    // The withholding list keeps only what may be linked at W1 to W4.
    EXPECT_EQ(Codes(*data->WithholdingTaxCodes()), (std::vector<std::string>{"VW20"}));
    // The lists write D0 and D1 lines; nothing writes a D5 line.
    const auto lines2 = WrittenLines([&](platform::LineWriter& file) {
        Internal::Output(gst(), file, false);
        Internal::Output(*data->WithholdingTaxCodes(), file, false);
    });
    // The GST list is written first and the withholding list second, so the first and last lines
    // are enough to show the section each of them writes.
    EXPECT_EQ(lines2.front().substr(0, 3), "D0\t");
    EXPECT_EQ(lines2.back().substr(0, 3), "D1\t");
}

TEST_F(TaxCodeListsTest, ABackupHoldsEachBaseLineOncePerListAndReadsBackTheSame) {
    Internal::Load(gst(), kGoods);
    Internal::Load(fbt(), kGoods);
    const auto lines = WrittenLines([&](platform::LineWriter& file) {
        Internal::Output(gst(), file, false);
        Internal::Output(fbt(), file, false);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{kGoods, kGoods}));

    auto restored = std::make_shared<CData>();
    // Both lists write D0 lines, so the backup holds the line twice and each restored list is
    // offered it twice. Dropping known identities is what keeps three records in each.
    testsupport::LoadRecordLines(*restored, lines, false);
    EXPECT_EQ(Codes(*restored->GSTTaxCodes()), Codes(gst()));
    EXPECT_EQ(Codes(*restored->FBTTaxCodes()), Codes(fbt()));
}

TEST_F(TaxCodeListsTest, TheSetupFormKeepsOnlyTheIdentity) {
    Internal::Load(gst(), kGoods);
    const auto lines =
        WrittenLines([&](platform::LineWriter& file) { Internal::Output(gst(), file, true); });
    ASSERT_EQ(lines.size(), 1u);
    // Only section, code, type and rate survive, which is enough to rebuild the identity GST10;
    // description, links and amounts are written as empty fields.
    EXPECT_EQ(Fields(lines[0]), (std::vector<std::string>{"D0", "GST", "", "GOODS & SERVICES TAX",
                                                          "", "", "10", "", "", "", "", ""}));
    auto setup = std::make_shared<CData>();
    Internal::Load(*setup->GSTTaxCodes(), lines[0]);
    const auto code = setup->GSTTaxCodes()->Item("GST10");
    // Stops here on a null record, since the checks below dereference it.
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Description(), "");
    EXPECT_EQ(code->LinkPaid(), "");
    EXPECT_EQ(code->GST_SaleValue(), 0);
    EXPECT_EQ(code->GST_TaxPaid(), 0);
}

TEST_F(TaxCodeListsTest, RatesKeepTheirDecimalsInIdentitiesAndLines) {
    Internal::Load(gst(), D0Line("WEG", enTT_GST, 12.9));
    Internal::Load(gst(), D0Line("LUX", enTT_LuxuryCarTax, 12.5, {.sale = 1234.56}));
    EXPECT_TRUE(gst().Exists("WEG12.9"));
    EXPECT_DOUBLE_EQ(gst().Item("LUX12.5")->Rate(), 12.5);
    const auto lines =
        WrittenLines([&](platform::LineWriter& file) { Internal::Output(gst(), file, false); });
    // Variants are not written, so the second line is LUX's base record, with the rate in field 6
    // and the sale value in field 7, counted from 0.
    EXPECT_EQ(Fields(lines[1])[6], "12.5");
    EXPECT_EQ(Fields(lines[1])[7], "1234.56");
}

TEST_F(TaxCodeListsTest, ABadNumberIsReportedForEachRecordTheLineMakes) {
    Internal::Load(gst(), "D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\tmany\t550\t100\t50");
    const auto box = testsupport::ErrorBoxText(13, "Type mismatch", "clsParser:GetNumber");
    // One bad field gives three boxes because the base record and both variants each report it.
    // The field is left at 0, and the fields after it are still read.
    EXPECT_EQ(ui().Texts(), (std::vector<std::string>{box, box, box}));
    EXPECT_EQ(Codes(gst()), (std::vector<std::string>{"GST10", "GST10(P)", "GST10(S)"}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(gst().Item(i)->GST_SaleValue(), 0);
        EXPECT_EQ(gst().Item(i)->GST_PurchaseValue(), 550);
        EXPECT_EQ(gst().Item(i)->GST_TaxPaid(), 50);
    }
    EXPECT_EQ(gst().Item(3)->Description(), "Goods - (Sales)");
}

// The data file and the setup read a D0 line once for both lists; a bad field still shows its
// box once for each of the six records, as when each record reads the line itself.
TEST_F(TaxCodeListsTest, TheGSTAndFBTListsShareTheReadingOfALine) {
    for (const bool bad : {false, true}) {
        data = std::make_shared<CData>();
        // The boxes belong to the fixture and not to data, so they are emptied separately for each
        // round to count only its own.
        ui().boxes.clear();
        const auto fields = SplitFields("D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t" +
                                        std::string(bad ? "many" : "1100") + "\t550\t100\t50");
        records::TaxCodeLineReading reading(fields);
        Internal::Load(gst(), reading);
        Internal::Load(fbt(), reading);
        const auto box = testsupport::ErrorBoxText(13, "Type mismatch", "clsParser:GetNumber");
        // Makes six copies of the box text for the bad line, three records in each of two lists,
        // and an empty vector for the good one.
        EXPECT_EQ(ui().Texts(), std::vector<std::string>(bad ? 6 : 0, box));
        EXPECT_EQ(Codes(gst()), (std::vector<std::string>{"GST10", "GST10(P)", "GST10(S)"}));
        EXPECT_EQ(Codes(fbt()), Codes(gst()));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(fbt().Item(i)->SaleValue(), bad ? 0 : 1100);
            EXPECT_EQ(gst().Item(i)->GST_SaleValue(), bad ? 0 : 1100);
            EXPECT_EQ(fbt().Item(i)->Description(), gst().Item(i)->Description());
            EXPECT_EQ(fbt().Item(i)->TaxPaid(), 50);
        }
    }
    // A record that changes a field of the line changes it for itself alone.
    gst().Item(1)->GST_TaxPaid(70);
    gst().Item(1)->LinkPaid("999");
    EXPECT_EQ(gst().Item(1)->GST_TaxPaid(), 70);
    EXPECT_EQ(gst().Item(2)->GST_TaxPaid(), 50);
    EXPECT_EQ(fbt().Item(1)->TaxPaid(), 50);
    EXPECT_EQ(fbt().Item(1)->LinkPaid(), "130");
    // So does a variant, whose line the two lists share as well.
    fbt().Item(2)->Description("Other");
    fbt().Item(2)->TaxPaid(60);
    EXPECT_EQ(gst().Item(2)->Description(), "Goods - (Purchases)");
    EXPECT_EQ(gst().Item(2)->GST_TaxPaid(), 50);
    EXPECT_EQ(fbt().Item(3)->Description(), "Goods - (Sales)");
    // Records made empty share one blank line until one of them changes a field.
    CGTaxCode changed;
    // Made before the other record is changed and read afterwards, so a setter that wrote into the
    // shared blank line would show here.
    const CGTaxCode blank;
    changed.Description("Changed");
    EXPECT_EQ(blank.Description(), "");
}

// The six records made from one clean D0 line share its fields; each setter, called on any one
// of them, changes that record alone and leaves the other five as they were read.
TEST_F(TaxCodeListsTest, ASetterChangesTheRecordItIsCalledOnAlone) {
    // Every field a setter of the shared line changes, on a record of either list.
    const auto change = []<class Record>(Record& record, std::string_view field) {
        // The two record types name their amount setters differently, so the choice has to be made
        // with if constexpr: the branch for the other type would not compile.
        constexpr bool gst = std::is_same_v<Record, CGTaxCode>;
        // Each new value differs from the one in kGoods, so a setter that works always changes the
        // record's text. A field name that matches none of these lines changes nothing, which the
        // EXPECT_NE below reports.
        if (field == "code") record.code("ZZZ");
        if (field == "Description") record.Description("Changed");
        if (field == "TaxType") record.TaxType(enTT_LuxuryCarTax);
        if (field == "LinkCollected") record.LinkCollected("999");
        if (field == "LinkPaid") record.LinkPaid("998");
        if (field == "Rate") record.Rate(12.5);
        if constexpr (gst) {
            if (field == "SaleValue") record.GST_SaleValue(1);
            if (field == "PurchaseValue") record.GST_PurchaseValue(2);
            if (field == "TaxCollected") record.GST_TaxCollected(3);
            if (field == "TaxPaid") record.GST_TaxPaid(4);
        } else {
            if (field == "SaleValue") record.SaleValue(1);
            if (field == "PurchaseValue") record.PurchaseValue(2);
            if (field == "TaxCollected") record.TaxCollected(3);
            if (field == "TaxPaid") record.TaxPaid(4);
        }
    };
    // Puts every field the setters can change into one text, so that a single comparison shows a
    // change to any of them. A field added to the setters above must be added here too, or its
    // changes go unseen.
    const auto fieldsOf = []<class Record>(const Record& record) {
        std::string text = record.UniversalCode() + "|" + record.Description() + "|" +
                           std::to_string(record.TaxType()) + "|" + record.LinkCollected() + "|" +
                           record.LinkPaid() + "|" + platform::DoubleToText(record.Rate());
        if constexpr (std::is_same_v<Record, CGTaxCode>) {
            for (const double amount : {record.GST_SaleValue(), record.GST_PurchaseValue(),
                                        record.GST_TaxCollected(), record.GST_TaxPaid()})
                text += "|" + platform::DoubleToText(amount);
        } else {
            for (const double amount : {record.SaleValue(), record.PurchaseValue(),
                                        record.TaxCollected(), record.TaxPaid()})
                text += "|" + platform::DoubleToText(amount);
        }
        return text;
    };
    // Takes the three GST records first and the three FBT records after them, the same order in
    // which changed numbers them from 0 to 5.
    const auto everyRecord = [&] {
        std::vector<std::string> records;
        for (int i = 1; i <= 3; ++i) records.push_back(fieldsOf(*gst().Item(i)));
        for (int i = 1; i <= 3; ++i) records.push_back(fieldsOf(*fbt().Item(i)));
        return records;
    };
    for (const std::string_view field :
         {"code", "Description", "TaxType", "LinkCollected", "LinkPaid", "Rate", "SaleValue",
          "PurchaseValue", "TaxCollected", "TaxPaid"}) {
        // Ten fields on six records make sixty rounds, each on newly loaded lists, so no change
        // carries over into the next.
        for (std::size_t changed = 0; changed < 6; ++changed) {
            SCOPED_TRACE(std::string(field) + " of record " + std::to_string(changed + 1));
            data = std::make_shared<CData>();
            const auto fields = SplitFields(kGoods);
            records::TaxCodeLineReading reading(fields);
            Internal::Load(gst(), reading);
            Internal::Load(fbt(), reading);
            // Taken before the setter runs, as the state the other five records must keep.
            auto expected = everyRecord();
            // Turns the number into a position in its list: 4 gives 4 % 3 + 1 = 2, and as 4 is not
            // below 3 this is the (P) record of the FBT list.
            const int item = static_cast<int>(changed % 3) + 1;
            if (changed < 3)
                change(*gst().Item(item), field);
            else
                change(*fbt().Item(item), field);
            const auto records = everyRecord();
            // Without this check, a setter that did nothing would pass the comparison below.
            EXPECT_NE(records[changed], expected[changed]);
            // Accepts the changed record as it now is, so that the comparison of all six fails
            // only if another record has changed as well.
            expected[changed] = records[changed];
            EXPECT_EQ(records, expected);
        }
    }
    EXPECT_TRUE(ui().boxes.empty());
}

// A reading that keeps only the codes (the setup merge's) gives no line: each record that loads
// from it reads the line itself.
TEST_F(TaxCodeListsTest, AReadingOfTheCodesAloneGivesNoLine) {
    // The four amounts are all different, so a record that took its value from the wrong field
    // would be noticed.
    const auto fields =
        SplitFields("D0\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1\t2\t3\t4");
    records::TaxCodeLineReading reading(fields, records::TaxCodeLineReading::Keeps::Codes);
    Internal::Load(gst(), reading);
    ASSERT_EQ(Codes(gst()), (std::vector<std::string>{"GST10", "GST10(P)", "GST10(S)"}));
    EXPECT_EQ(gst().Item(1)->Description(), "Goods");
    EXPECT_EQ(gst().Item(2)->Description(), "Goods - (Purchases)");
    EXPECT_EQ(gst().Item(3)->GST_TaxPaid(), 4);
}

// A rate keeps the digits of its 15-digit text, whatever the line holds.
TEST_F(TaxCodeListsTest, ARateIsKeptAsItsTextReadsBack) {
    for (const std::string text :
         {"10", "12.9", "-0", "0.1234567890123456789", "12345678901234567", "1E-7", "(2.5)"}) {
        data = std::make_shared<CData>();
        Internal::Load(gst(), "D0\tX\tX\tSALES TAX\t\t\t" + text + "\t1\t2\t3\t4");
        // The way through the text cuts the rate to 15 significant digits: 0.1234567890123456789
        // becomes 0.123456789012346, and 12345678901234567 becomes 12345678901234600. Comparing
        // with the number as first read would fail for such rates.
        const double expected = platform::Val(platform::DoubleToText(platform::TextToDouble(text)));
        ASSERT_EQ(gst().Count(), 3) << text;
        for (int i = 1; i <= 3; ++i) {
            const double rate = gst().Item(i)->Rate();
            EXPECT_EQ(rate, expected) << text;
            // The values 0 and -0 compare equal, so the sign needs a check of its own for the "-0"
            // line.
            EXPECT_EQ(std::signbit(rate), std::signbit(expected)) << text;
        }
        EXPECT_EQ(gst().Item(1)->UniversalCode(), "X" + platform::DoubleToText(expected));
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(TaxCodeListsTest, ItemFindAndExists) {
    // On an empty list even position 1 gives null without a box, unlike a position past the end of
    // a filled list below.
    EXPECT_EQ(gst().Item(1), nullptr);
    EXPECT_EQ(gst().Item("GST10"), nullptr);
    Internal::Load(gst(), kGoods);
    EXPECT_EQ(gst().Item("GST10"), gst().Item(1));
    // Codes are matched with regard to case.
    EXPECT_EQ(gst().Item("gst10"), nullptr);
    // Positions below 1 give null quietly. Only the position past the end, 4 of 3, also shows a
    // box, so the check for no boxes has to come before that call.
    EXPECT_EQ(gst().Item(0), nullptr);
    EXPECT_EQ(gst().Item(-1), nullptr);
    EXPECT_EQ(gst().Find("GST10(S)"), 3);
    EXPECT_EQ(gst().Find("GST5"), -1);
    EXPECT_FALSE(gst().Exists("GST5"));
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(gst().Item(4), nullptr);
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(9, "Subscript out of range", "CGTaxCodes:Item"));
}

TEST_F(TaxCodeListsTest, AddDropsAKnownCodeAndKeepsTheCallersObject) {
    Internal::Load(gst(), kGoods);
    // Built outside any list, with the same identity as the loaded base record but another
    // description, which shows below which of the two was kept.
    CGTaxCode same;
    same.code("GST");
    same.Rate(10);
    same.Description("Other");
    gst().Add(same);
    EXPECT_EQ(gst().Count(), 3);
    EXPECT_EQ(gst().Item("GST10")->Description(), "Goods");
    // The new rate makes the identity GST5, which the list doesn't hold, so this time the record
    // goes in. Add puts in that one record without variants, where loading a line makes three: the
    // count goes from 3 to 4.
    same.Rate(5);
    gst().Add(same);
    EXPECT_EQ(gst().Count(), 4);
    // The list holds an object of its own. The caller's stays without a parent, and changing it
    // later doesn't touch the list.
    EXPECT_NE(gst().Item("GST5").get(), &same);
    EXPECT_EQ(same.parent(), nullptr);
}

TEST_F(TaxCodeListsTest, ACodeRenamedInTheListIsFoundUnderItsNewIdentity) {
    Internal::Load(gst(), kGoods);
    // The rate is part of the identity, so a setter called on a record in the list must also move
    // its entry in the lookup: GST15 is found at the same position and GST10 no longer.
    gst().Item("GST10")->Rate(15);
    EXPECT_EQ(gst().Find("GST15"), 1);
    EXPECT_EQ(gst().Find("GST10"), -1);
}

TEST_F(TaxCodeListsTest, CopyMakesFreshRecordsThatAreNotNew) {
    Internal::Load(gst(), kGoods);
    // Marks the source, so that the check on the copy shows the mark is dropped and not merely
    // unset from the start.
    gst().Item(1)->IsNew(true);
    auto copy = std::make_shared<CData>();
    copy->GSTTaxCodes()->Copy(gst());
    ASSERT_EQ(Codes(*copy->GSTTaxCodes()), Codes(gst()));
    EXPECT_FALSE(copy->GSTTaxCodes()->Item(1)->IsNew());
    EXPECT_NE(copy->GSTTaxCodes()->Item(1), gst().Item(1));
    EXPECT_EQ(copy->GSTTaxCodes()->Item(1)->parent(), copy->GSTTaxCodes().get());

    CGTaxCode target;
    // Copying a single record leaves the target's own mark alone: it stays new although the source
    // record isn't, while identity and description are taken over.
    target.IsNew(true);
    target.Copy(*gst().Item(2));
    EXPECT_TRUE(target.IsNew());
    EXPECT_EQ(target.UniversalCode(), "GST10(P)");
    EXPECT_EQ(target.Description(), "Goods - (Purchases)");
}

TEST_F(TaxCodeListsTest, ClearEmptiesTheListAndReleasesTheRecords) {
    Internal::Load(gst(), kGoods);
    // Holding the pointer keeps the record alive after Clear, which must then take away its
    // parent, or the record would go on pointing to a list it has left.
    const auto kept = gst().Item(1);
    gst().Clear();
    EXPECT_EQ(gst().Count(), 0);
    EXPECT_FALSE(gst().Exists("GST10"));
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(TaxCodeListsTest, ANewCodeIsAlwaysWrittenInTheSetup) {
    Internal::Load(gst(), kGoods);
    Internal::Load(fbt(), kGoods);
    gst().Item(1)->IsNew(true);
    fbt().Item(1)->IsNew(true);
    // Even with the GST section unused, each list writes its new code in the setup form, which
    // makes two lines.
    Internal::IsUsed(*data->Header_GST(), false);
    const auto setup = WrittenLines([&](platform::LineWriter& file) {
        Internal::Output(gst(), file, true);
        Internal::Output(fbt(), file, true);
    });
    EXPECT_EQ(setup.size(), 2u);
}

TEST_F(TaxCodeListsTest, ANewCodeIsLeftOutOfTheBackupWhenTheGSTSectionIsUnused) {
    Internal::Load(gst(), kGoods);
    Internal::Load(fbt(), kGoods);
    Internal::Load(gst(), D0Line("FRE", enTT_GST, 0));
    // Only the GST10 records are marked as new. FRE0 is not, and it is the one line the backup
    // below still holds.
    gst().Item("GST10")->IsNew(true);
    fbt().Item("GST10")->IsNew(true);
    Internal::IsUsed(*data->Header_GST(), false);
    // The expected result depends on the section being unused, so the test is skipped, not failed,
    // where H2 still counts as used.
    if (data->IsUsedSection("H2")) GTEST_SKIP() << "needs the statement's used sections";
    const auto backup = WrittenLines([&](platform::LineWriter& file) {
        Internal::Output(gst(), file, false);
        Internal::Output(fbt(), file, false);
    });
    EXPECT_EQ(backup, (std::vector<std::string>{D0Line("FRE", enTT_GST, 0)}));
}

TEST_F(TaxCodeListsTest, ARecordOutsideAListReportsAFailedBackupLine) {
    CGTaxCode code;
    // With the mark set and no parent list, writing the backup line fails: the error is shown in a
    // box, and nothing reaches the file.
    code.IsNew(true);
    const auto lines =
        WrittenLines([&](platform::LineWriter& file) { Internal::Output(code, file, false); });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(424, "Object required", "CGTaxCode:Output"));
}

TEST_F(TaxCodeListsTest, SortOrdersByTypeThenRateThenCode) {
    struct Code {
        const char* code;
        enumTaxType type;
        double rate;
    };
    struct SortCase {
        std::vector<Code> loaded;
        std::vector<std::string> sorted;
    };
    // In the last case S passes T, C and V in turn. T would go ahead of V, as it does in the case
    // before, but it can't pass C, which stands between them, so the result is S, V, C, T. For
    // input-taxed codes a zero rate goes first, but B at 3 and A at 10 end as A, B: the lower rate
    // alone doesn't decide.
    const SortCase cases[] = {
        // GST: rate 10, rate 0, rates below 10, rates above 10.
        {{{"A", enTT_GST, 12.9}, {"B", enTT_GST, 0}, {"C", enTT_GST, 10}, {"D", enTT_GST, 5}},
         {"C", "B", "D", "A"}},
        // Within rates between 0 and 10 only the code counts.
        {{{"Z", enTT_GST, 5}, {"A", enTT_GST, 7}}, {"A", "Z"}},
        {{{"W", enTT_SalesTax, 29}, {"L", enTT_SalesTax, 12.5}, {"K", enTT_SalesTax, 29}},
         {"L", "K", "W"}},
        {{{"B", enTT_InputTaxed, 10}, {"Z", enTT_InputTaxed, 0}}, {"Z", "B"}},
        {{{"B", enTT_InputTaxed, 3}, {"A", enTT_InputTaxed, 10}}, {"A", "B"}},
        // The types in their order.
        {{{"I", enTT_ImportDuty, 5},
          {"L", enTT_LuxuryCarTax, 25},
          {"V", enTT_VoluntaryWithholdings, 20},
          {"N", enTT_NoAbnWithholdings, 46.5},
          {"T", enTT_InputTaxed, 0},
          {"S", enTT_SalesTax, 29},
          {"G", enTT_GST, 10}},
         {"G", "S", "T", "N", "V", "L", "I"}},
        // A consolidated code is passed by GST and sales-tax codes only.
        {{{"V", enTT_VoluntaryWithholdings, 20},
          {"C", enTT_Consolidated, 0},
          {"T", enTT_InputTaxed, 0},
          {"S", enTT_SalesTax, 29}},
         {"S", "V", "C", "T"}},
    };
    for (const auto& c : cases) {
        data = std::make_shared<CData>();
        for (const auto& code : c.loaded) {
            Internal::Load(gst(), D0Line(code.code, code.type, code.rate));
            Internal::Load(fbt(), D0Line(code.code, code.type, code.rate));
        }
        // Sorts both lists in one call. They were loaded with the same lines, so they must end in
        // the same order.
        Internal::Sort(gst(), fbt());
        EXPECT_EQ(BaseCodes(gst()), c.sorted);
        EXPECT_EQ(BaseCodes(fbt()), c.sorted);
        // Each base record stays ahead of its variants.
        for (int i = 1; i <= gst().Count(); i += 3) {
            EXPECT_EQ(gst().Item(i + 1)->ExtraCode(), "(P)");
            EXPECT_EQ(gst().Item(i + 2)->ExtraCode(), "(S)");
        }
        // The lookup must follow the sort: the identity is put together from the expected first
        // code and the rate found there, and has to lead back to position 1.
        EXPECT_EQ(gst().Find(c.sorted.front() + platform::DoubleToText(gst().Item(1)->Rate())), 1);
    }
}

// The twins are sorted in one order only while they hold the same codes; an FBT list that reads
// other lines is sorted by its own.
TEST_F(TaxCodeListsTest, TwinListsThatDifferAreEachSortedByTheirOwnCodes) {
    // Both codes have rate 10 here, so the code decides and A goes first. In the FBT list below A
    // has rate 0, which goes after rate 10, so B stays ahead.
    for (const auto& [code, type, rate] : {std::tuple{"B", enTT_GST, 10.0}, {"A", enTT_GST, 10.0}})
        Internal::Load(gst(), D0Line(code, type, rate));
    // The same codes in the same places, one at another rate.
    for (const auto& [code, type, rate] : {std::tuple{"B", enTT_GST, 10.0}, {"A", enTT_GST, 0.0}})
        Internal::Load(fbt(), D0Line(code, type, rate));
    Internal::Sort(gst(), fbt());
    EXPECT_EQ(BaseCodes(gst()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(BaseCodes(fbt()), (std::vector<std::string>{"B", "A"}));
    // A0 is the second base code, at position 4, so its (S) variant stands at 6. The lookup of the
    // FBT list must follow its own order and not that of the GST list.
    EXPECT_EQ(fbt().Find("A0(S)"), 6);
}

TEST_F(TaxCodeListsTest, TheFBTListAnnouncesNothing) {
    // Has a sale value and tax collected, so the silence below isn't due to a record without
    // amounts.
    Internal::Load(fbt(), D0Line("WET", enTT_SalesTax, 29, {.sale = 129, .collected = 29}));
    int announced = 0;
    auto connection = data->events.ListFBTTaxCode.Connect(
        [&](std::shared_ptr<CFTaxCode>&, std::int16_t&) { ++announced; });
    for (const char* cell : {"G1", "1C", "1D", "1E", "G10"}) data->GenerateList(cell);
    EXPECT_EQ(announced, 0);
}

// Sorting moves the records the index found by their codes: each code is found where it went,
// a list already in order included.
TEST_F(TaxCodeListsTest, AfterASortEveryCodeIsFoundWhereItStands) {
    const enumTaxType types[] = {enTT_LuxuryCarTax, enTT_GST, enTT_InputTaxed, enTT_SalesTax};
    // Codes run down from C100 to C61 while types and zero rates alternate in cycles of four and
    // three, so the sort has to move many records and not just exchange neighbours.
    for (int i = 0; i < 40; ++i)
        Internal::Load(gst(),
                       D0Line("C" + std::to_string(100 - i), types[i % 4], i % 3 == 0 ? 0 : 10));
    // The second round sorts a list already in order, where the lookup must stay right although
    // nothing needs to move.
    for (int round = 0; round < 2; ++round) {
        Internal::Sort(gst());
        // Goes through all 120 records, variants included, since each has an entry of its own in
        // the lookup.
        for (int position = 1; position <= gst().Count(); ++position)
            EXPECT_EQ(gst().Find(gst().Item(position)->UniversalCode()), position) << position;
    }
    // The first line loaded was a luxury car tax code, so a GST code in first place shows that the
    // sort did move records.
    EXPECT_EQ(gst().Item(1)->TaxType(), enTT_GST);
    EXPECT_TRUE(ui().boxes.empty());
}
