#include "data/model/FormTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

using namespace Quorvan93;

namespace {

struct ExpectedRow {
    enumStyle30 style;
    char letter;
    enumFormType kind;
    FormPeriod period;
    Option3GST option3;
    bool asksContact;
    bool pays;
    FormColours colours;
};

constexpr auto kBAS = enFTBAS;
constexpr auto kIAS = enFTIAS;
constexpr auto kQuarter = FormPeriod::Quarter;
constexpr auto kMonth = FormPeriod::Month;
constexpr auto kYear = FormPeriod::Year;
constexpr auto kUnnamed = FormPeriod::Unnamed;
constexpr auto kInstalment = Option3GST::Instalment;
constexpr auto kMethod = Option3GST::Method;
constexpr auto kPurple = FormColours::Purple;
constexpr auto kRed = FormColours::Red;

// clang-format off
constexpr ExpectedRow kExpected[] = {
    {enS30_A, 'A', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_B, 'B', kIAS, kQuarter, kInstalment, true,  true,  kRed},
    {enS30_C, 'C', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_D, 'D', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_F, 'F', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_G, 'G', kBAS, kMonth,   kInstalment, false, true,  kPurple},
    {enS30_I, 'I', kIAS, kUnnamed, kInstalment, true,  true,  kRed},
    {enS30_J, 'J', kIAS, kQuarter, kInstalment, false, true,  kRed},
    {enS30_N, 'N', kIAS, kYear,    kInstalment, true,  true,  kRed},
    {enS30_P, 'P', kBAS, kYear,    kMethod,     true,  true,  kPurple},
    {enS30_Q, 'Q', kBAS, kYear,    kInstalment, true,  false, kPurple},
    {enS30_U, 'U', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_V, 'V', kBAS, kMonth,   kInstalment, false, true,  kPurple},
    {enS30_W, 'W', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_X, 'X', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_Y, 'Y', kBAS, kQuarter, kInstalment, true,  true,  kPurple},
    {enS30_Z, 'Z', kBAS, kYear,    kMethod,     true,  true,  kPurple},
};
// clang-format on

}  // namespace

TEST(FormTypesTest, EachFormTypeHasItsRow) {
    ASSERT_EQ(FormTypeRows().size(), std::size(kExpected));
    for (const ExpectedRow& expected : kExpected) {
        SCOPED_TRACE(std::string(1, expected.letter));
        const FormTypeRow* row = FormTypeRowOf(expected.style);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->style, expected.style);
        EXPECT_EQ(row->letter, expected.letter);
        EXPECT_EQ(row->kind, expected.kind);
        EXPECT_EQ(row->period, expected.period);
        EXPECT_EQ(row->option3, expected.option3);
        EXPECT_EQ(row->asksContact, expected.asksContact);
        EXPECT_EQ(row->pays, expected.pays);
        EXPECT_EQ(row->viewProgID, std::string("Panora93.BASView93") + expected.letter);
        EXPECT_EQ(row->colours, expected.colours);
        EXPECT_TRUE(IsKnownFormType(expected.style));
        EXPECT_EQ(IsIASForm(expected.style), expected.kind == kIAS);
        EXPECT_EQ(FormLetter(expected.style), std::string(1, expected.letter));
        EXPECT_EQ(IsAnnualForm(expected.style), expected.period == kYear);
        EXPECT_EQ(OffersGSTOption1Only(expected.style), expected.period == kMonth);
        EXPECT_EQ(AsksForContactPerson(expected.style), expected.asksContact);
        EXPECT_EQ(PaysNothing(expected.style), !expected.pays);
        // The instalment statement of the year alone pays its PAYG instalment from T5 and T6.
        EXPECT_EQ(PaysPAYGInstalmentAnnually(expected.style), expected.style == enS30_N);
    }
}

// The rule every per-form table asserts: one row for each form type, each at the place of its
// value. Checked by the compiler: the test is that this file compiles.
template <std::size_t kRows, typename Change>
constexpr bool KeyedAfter(Change change) {
    std::array<ExpectedRow, kRows> rows{};
    std::copy_n(std::begin(kExpected), std::min(kRows, std::size(kExpected)), rows.begin());
    change(rows);
    return KeyedByFormType(rows);
}

TEST(FormTypesTest, AKeyedTableHasEachFormTypeAtItsPlace) {
    constexpr auto kUnchanged = [](auto&) {};
    static_assert(KeyedByFormType(kExpected));
    static_assert(KeyedAfter<std::size(kExpected)>(kUnchanged));
    // Two rows swapped, the first or the last row another form type's, a row left out at the
    // end, a row too many.
    static_assert(
        !KeyedAfter<std::size(kExpected)>([](auto& rows) { std::swap(rows[3], rows[4]); }));
    static_assert(
        !KeyedAfter<std::size(kExpected)>([](auto& rows) { rows.front().style = rows[1].style; }));
    static_assert(!KeyedAfter<std::size(kExpected)>(
        [](auto& rows) { rows.back().style = rows[rows.size() - 2].style; }));
    static_assert(!KeyedAfter<std::size(kExpected) - 1>(kUnchanged));
    static_assert(!KeyedAfter<std::size(kExpected) + 1>(
        [](auto& rows) { rows.back().style = static_cast<enumStyle30>(rows.size() - 1); }));
}

// No form type, and a value beyond Z, have no row and are none of the kinds.
TEST(FormTypesTest, AValueWithoutARowIsNoFormType) {
    for (const auto style :
         {enS30_NoStyle, static_cast<enumStyle30>(17), static_cast<enumStyle30>(-2)}) {
        EXPECT_EQ(FormTypeRowOf(style), nullptr);
        EXPECT_FALSE(IsKnownFormType(style));
        EXPECT_FALSE(IsIASForm(style));
        EXPECT_FALSE(IsAnnualForm(style));
        EXPECT_FALSE(OffersGSTOption1Only(style));
        EXPECT_FALSE(AsksForContactPerson(style));
        EXPECT_FALSE(PaysPAYGInstalmentAnnually(style));
        EXPECT_FALSE(PaysNothing(style));
        EXPECT_EQ(FormLetter(style), "");
    }
}

// Only option 3 pays GST by instalment, and not on the annual returns P and Z; a statement
// without a form type under option 3 is taken to pay so.
TEST(FormTypesTest, GSTOption3PaysByInstalmentWhereTheRowSaysSo) {
    const struct {
        enumStyle30 style;
        int option;
        bool byInstalment;
    } cases[] = {
        {enS30_A, 3, true},  {enS30_G, 3, true},       {enS30_Q, 3, true},
        {enS30_P, 3, false}, {enS30_Z, 3, false},      {enS30_A, 1, false},
        {enS30_A, 2, false}, {enS30_NoStyle, 3, true}, {enS30_NoStyle, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaysGSTByInstalment(c.style, c.option), c.byInstalment)
            << c.style << " option " << c.option;
}
