// The record lists sort thousands of records without passes: the order must be the one the
// passes end in, for every mix of records, the mixes that only some records pass (consolidated
// and unknown codes, negative GST rates, unknown categories) included. The reference below
// makes the passes on plain keys.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "data/records/TaxCodeOrder.h"
#include "data/records/WorkCounter.h"
#include "platform/Regional.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

// Repeats passes over neighbours, exchanging them when the next goes first, until a pass
// exchanges nothing.
template <class Key, class Rule>
std::vector<Key> AfterPasses(std::vector<Key> keys, Rule nextGoesFirst) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            if (nextGoesFirst(keys[i], keys[i + 1])) {
                std::swap(keys[i], keys[i + 1]);
                exchanged = true;
            }
        }
    }
    return keys;
}

// The same mixes on every run.
class Draw {
public:
    explicit Draw(unsigned seed) : state_(seed) {}
    unsigned Next(unsigned below) {
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 16) % below;
    }
    // Fewer letters give more codes that are alike.
    std::string Code(unsigned letters = 6) {
        std::string code(1, static_cast<char>('A' + Next(letters)));
        code += static_cast<char>('a' + Next(4));
        return code;
    }

private:
    unsigned state_;
};

class SortPassesTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

struct TaxKey {
    enumTaxType type;
    double rate;
    std::string code;
};

TEST_F(SortPassesTest, TaxCodesEndInTheOrderOfThePasses) {
    const std::vector<enumTaxType> settled = {
        enTT_GST,          enTT_SalesTax,          enTT_InputTaxed, enTT_VoluntaryWithholdings,
        enTT_LuxuryCarTax, enTT_NoAbnWithholdings, enTT_ImportDuty};
    const std::vector<double> rates = {0, 10, 5, 12.9, 29, 33, 47};
    for (unsigned mix = 0; mix < 120; ++mix) {
        Draw draw(mix);
        data = std::make_shared<CData>();
        std::vector<TaxKey> keys;
        const unsigned count = 5 + draw.Next(40);
        for (unsigned i = 0; i < count; ++i) {
            TaxKey key{settled[draw.Next(7)], rates[draw.Next(7)], draw.Code(mix < 60 ? 6 : 2)};
            // Three mixes in four hold codes that some types pass and others do not:
            // consolidated and unknown codes, negative GST rates, or both.
            if (mix % 4 % 2 == 1 && draw.Next(8) == 0)
                key.type = draw.Next(2) == 0 ? enTT_Consolidated : enTT_Unknown;
            if (mix % 4 >= 2 && key.type == enTT_GST && draw.Next(3) == 0)
                key.rate = draw.Next(2) == 0 ? -5 : -1;
            const std::string universal = key.code + platform::DoubleToText(key.rate);
            bool present = false;
            for (const auto& k : keys)
                present = present || k.code + platform::DoubleToText(k.rate) == universal;
            if (present) continue;  // the list keeps each universal code once
            keys.push_back(key);
            Internal::Load(*data->GSTTaxCodes(), testsupport::D0Line(key.code, key.type, key.rate));
        }
        Internal::Sort(*data->GSTTaxCodes());

        const auto expected = AfterPasses(keys, [](const TaxKey& current, const TaxKey& next) {
            return records::NextTaxCodeGoesFirst({current.type, current.rate, current.code},
                                                 {next.type, next.rate, next.code});
        });
        const auto& list = *data->GSTTaxCodes();
        ASSERT_EQ(list.Count(), static_cast<int>(3 * expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto record = list.Item(static_cast<int>(3 * i + 1));
            EXPECT_EQ(record->code(), expected[i].code) << "mix " << mix << " position " << i;
            EXPECT_EQ(record->Rate(), expected[i].rate) << "mix " << mix << " position " << i;
            EXPECT_EQ(list.Item(static_cast<int>(3 * i + 3))->ExtraCode(), "(S)");
        }
    }
}

// Codes that only some others pass: a type with a trailing blank (unknown), a consolidated
// code, negative GST rates, and a code between 0 and 10 amid the zero-rate codes, which a
// negative code of the same code stops.
TEST_F(SortPassesTest, CodesThatOnlySomePassKeepThePlacesThePassesLeave) {
    testsupport::LoadRecordLines(*data,
                                 testsupport::FixtureLines("records/codes-only-some-pass.txt"));
    const auto& list = *data->GSTTaxCodes();
    std::vector<std::string> codes;
    for (int i = 1; i <= list.Count(); i += 3) codes.push_back(list.Item(i)->UniversalCode());
    EXPECT_EQ(codes,
              (std::vector<std::string>{"GST10", "NEG-5", "EXP0", "ZER0", "MID5", "MID-5", "WET29",
                                        "LCT25", "UNK10", "INP0", "CON0", "ABN46.5"}));
}

// Thousands of records and one that only some pass (the fuzz inputs
// tests/fixtures/fuzz/*-with-one-of-unknown-type.txt), and thousands of withholding codes in
// the reverse of their order: once sorted by passes, which took minutes.
// Sorted without them, the comparisons grow with the records (times their logarithm), where
// passes would make them grow with the records' square.
TEST_F(SortPassesTest, ThousandsOfRecordsWithOneOfUnknownTypeSortWithoutThePasses) {
    const auto comparisons = [](int count) {
        auto statement = std::make_shared<CData>();
        std::vector<std::string> lines;
        for (int i = count; i > 0; --i) {
            const std::string number = std::to_string(i);
            if (3 * i <= count) lines.push_back(testsupport::D0Line("C" + number, enTT_GST, 10));
            lines.push_back("D2\tP" + number + "\tWAGES\t6-1000\t1");
            lines.push_back("D1\tV" + number + "\tDesc\tVOLUNTARY WITHHOLDINGS\t\t\t5\t100\t-5");
        }
        lines.push_back(testsupport::D0Line("ODD", enTT_Unknown, 10));
        lines.push_back("D2\tOdd\tOTHER\t6-1000\t1");
        testsupport::LoadRecordLines(*statement, lines, false);
        const std::uint64_t before = records::sortComparisons.Steps();
        Internal::Sort(*statement->GSTTaxCodes());
        Internal::Sort(*statement->Payrolls());
        Internal::Sort(*statement->WithholdingTaxCodes());
        const std::uint64_t made = records::sortComparisons.Steps() - before;
        EXPECT_EQ(statement->GSTTaxCodes()->Item(1)->code(), "C1");
        EXPECT_EQ(statement->GSTTaxCodes()->Item(statement->GSTTaxCodes()->Count())->code(), "ODD");
        EXPECT_EQ(statement->Payrolls()->Item(1)->CategoryName(), "P1");
        EXPECT_EQ(statement->Payrolls()->Item(statement->Payrolls()->Count())->CategoryName(),
                  "Odd");
        // The voluntary codes by code, as text: V1 first, V999 last of up to 6,000.
        const auto& withholding = *statement->WithholdingTaxCodes();
        EXPECT_EQ(withholding.Count(), count);
        EXPECT_EQ(withholding.Item(1)->code(), "V1");
        EXPECT_EQ(withholding.Item(withholding.Count())->code(), "V999");
        return made;
    };
    // Four times the records: passes would make sixteen times the comparisons.
    const std::uint64_t small = comparisons(1500);
    const std::uint64_t large = comparisons(6000);
    EXPECT_LE(large, 6 * small) << small << " comparisons for 1,500 records, " << large
                                << " for 6,000";
}

struct PayrollKey {
    enumPayrollTypes type;
    std::string name;
};

TEST_F(SortPassesTest, PayrollCategoriesEndInTheOrderOfThePasses) {
    const std::vector<std::pair<enumPayrollTypes, const char*>> types = {
        {enPT_Wages, "WAGES"},
        {enPT_Deductions, "DEDUCTIONS"},
        {enPT_Tax, "TAX"},
        {enPT_Superannuation, "SUPERANNUATION"},
        {enPT_Unknown, "OTHER"}};
    for (unsigned mix = 0; mix < 40; ++mix) {
        Draw draw(100 + mix);
        data = std::make_shared<CData>();
        std::vector<PayrollKey> keys;
        const unsigned count = 5 + draw.Next(40);
        for (unsigned i = 0; i < count; ++i) {
            const auto& type = types[draw.Next(mix % 2 ? 5 : 4)];
            const std::string name = draw.Code() + std::to_string(i);
            keys.push_back({type.first, name});
            Internal::Load(*data->Payrolls(), "D2\t" + name + "\t" + type.second + "\t6-1000\t10");
        }
        Internal::Sort(*data->Payrolls());

        // Wages pass every other type, deductions pass tax and superannuation, tax passes
        // superannuation, and within a type names go in order; unknown categories pass nothing.
        const auto expected =
            AfterPasses(keys, [](const PayrollKey& current, const PayrollKey& next) {
                const bool byName = next.type == current.type && next.name < current.name;
                switch (next.type) {
                    case enPT_Wages:
                        return current.type != enPT_Wages || byName;
                    case enPT_Deductions:
                        return current.type == enPT_Tax || current.type == enPT_Superannuation ||
                               byName;
                    case enPT_Tax:
                        return current.type == enPT_Superannuation || byName;
                    case enPT_Superannuation:
                        return byName;
                    default:
                        return false;
                }
            });
        ASSERT_EQ(data->Payrolls()->Count(), static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(data->Payrolls()->Item(static_cast<int>(i + 1))->CategoryName(),
                      expected[i].name)
                << "mix " << mix << " position " << i;
    }
}

struct WithholdingKey {
    bool voluntary;
    double rate;
    std::string code;
};

TEST_F(SortPassesTest, WithholdingCodesEndInTheOrderOfThePasses) {
    for (unsigned mix = 0; mix < 40; ++mix) {
        Draw draw(200 + mix);
        data = std::make_shared<CData>();
        // A product whose no-ABN codes are listed, so that both kinds stand in the list.
        Internal::Load(*data->Product(), "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\t\tN");
        std::vector<WithholdingKey> keys;
        const unsigned count = 5 + draw.Next(40);
        for (unsigned i = 0; i < count; ++i) {
            const bool voluntary = draw.Next(4) != 0;
            const double rate = 5 + draw.Next(4);
            const std::string code = draw.Code() + std::to_string(i);
            keys.push_back({voluntary, rate, code});
            Internal::Load(*data->WithholdingTaxCodes(),
                           "D1\t" + code + "\tDesc\t" +
                               (voluntary ? "VOLUNTARY WITHHOLDINGS" : "NO ABN/TFN") + "\t\t\t" +
                               platform::DoubleToText(rate) + "\t100\t-5");
        }
        Internal::Sort(*data->WithholdingTaxCodes());

        // Only two voluntary codes next to each other change places: by rate, then code.
        const auto expected =
            AfterPasses(keys, [](const WithholdingKey& current, const WithholdingKey& next) {
                if (!current.voluntary || !next.voluntary) return false;
                if (next.rate != current.rate) return next.rate < current.rate;
                return next.code < current.code;
            });
        ASSERT_EQ(data->WithholdingTaxCodes()->Count(), static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(data->WithholdingTaxCodes()->Item(static_cast<int>(i + 1))->code(),
                      expected[i].code)
                << "mix " << mix << " position " << i;
    }
}

}  // namespace
