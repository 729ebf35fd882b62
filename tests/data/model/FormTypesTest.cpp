#include "data/model/FormTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

using namespace Quorvan93;

namespace {

// The form types' letters in the order of enumStyle30.
constexpr std::string_view kLetters = "ABCDFGIJNPQUVWXYZ";

bool OneOf(enumStyle30 style, std::string_view letters) {
    return letters.find(FormLetter(style)) != std::string_view::npos;
}

}  // namespace

TEST(FormTypesTest, EachFormTypeHasItsLetterAndItsView) {
    ASSERT_EQ(FormTypeRows().size(), kLetters.size());
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const auto style = static_cast<enumStyle30>(i);
        const std::string letter(1, kLetters[i]);
        SCOPED_TRACE(letter);
        const FormTypeRow* row = FormTypeRowOf(style);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(IsKnownFormType(style));
        EXPECT_EQ(row->style, style);
        EXPECT_EQ(std::string(1, row->letter), letter);
        EXPECT_EQ(FormLetter(style), letter);
        EXPECT_EQ(row->viewProgID, "Panora93.BASView93" + letter);
    }
}

// Each fact of a form type holds for the form types the forms themselves name, and for no
// other: asked through its question where the system asks one, else read from the row.
TEST(FormTypesTest, EachFactHoldsForTheFormTypesOfItsForms) {
    using Fact = bool (*)(enumStyle30);
    const struct {
        const char* fact;
        Fact holds;
        std::string_view letters;
    } facts[] = {
        {"an instalment activity statement", IsIASForm, "BIJN"},
        {"of the BAS kind", [](enumStyle30 s) { return FormTypeRowOf(s)->kind == enFTBAS; },
         "ACDFGPQUVWXYZ"},
        {"in the instalment statements' red",
         [](enumStyle30 s) { return FormTypeRowOf(s)->colours == FormColours::Red; }, "BIJN"},
        {"of the annual statement", IsAnnualForm, "NPQZ"},
        {"for the year", [](enumStyle30 s) { return FormTypeRowOf(s)->period == FormPeriod::Year; },
         "NPQZ"},
        {"for the quarter",
         [](enumStyle30 s) { return FormTypeRowOf(s)->period == FormPeriod::Quarter; },
         "ABCDFJUWXY"},
        {"for the month",
         [](enumStyle30 s) { return FormTypeRowOf(s)->period == FormPeriod::Month; }, "GV"},
        {"for no period it names",
         [](enumStyle30 s) { return FormTypeRowOf(s)->period == FormPeriod::Unnamed; }, "I"},
        {"offering GST option 1 alone", OffersGSTOption1Only, "GV"},
        {"with 1A by the method under GST option 3",
         [](enumStyle30 s) { return FormTypeRowOf(s)->option3 == Option3GST::Method; }, "PZ"},
        {"asking for the contact person", AsksForContactPerson, "ABCDFINPQUWXYZ"},
        {"settling nothing with the tax office", PaysNothing, "Q"},
        {"paying the year's PAYG instalment", PaysPAYGInstalmentAnnually, "N"},
    };
    for (const auto& fact : facts)
        for (const FormTypeRow& row : FormTypeRows())
            EXPECT_EQ(fact.holds(row.style), OneOf(row.style, fact.letters))
                << "form " << row.letter << " " << fact.fact;
}

// The rule every per-form table asserts: one row for each form type, each at the place of its
// value. Checked by the compiler: the test is that this file compiles.
struct ExpectedRow {
    enumStyle30 style = enS30_NoStyle;
};

// The rows a table keyed by form type is expected to hold, in the order of enumStyle30.
constexpr auto kExpected = [] {
    std::array<ExpectedRow, kFormTypeCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].style = static_cast<enumStyle30>(i);
    return rows;
}();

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
