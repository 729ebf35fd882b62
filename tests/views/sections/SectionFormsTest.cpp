// The per-form answers the screen and paper share for the instalment sections are given for the
// forms that the statement rules (FormLayout) carry each section on, and for no other.

#include <gtest/gtest.h>

#include <vector>

#include "data/model/FormLayout.h"
#include "data/model/FormTypes.h"
#include "views/sections/FBTNotes.h"
#include "views/sections/InstalmentSectionForm.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;

std::vector<enumStyle30> EveryFormTypeAndNone() {
    std::vector<enumStyle30> styles{enS30_NoStyle};
    for (const FormTypeRow& row : FormTypeRows()) styles.push_back(row.style);
    return styles;
}

TEST(SectionForms, EveryFormThatCarriesTheFBTInstalmentHasItsNotesAndNoOtherHasAny) {
    for (const enumStyle30 style : EveryFormTypeAndNone())
        EXPECT_EQ(FBTNotesOf(style).has_value(), FormLayout::CarriesFBTInstalment(style))
            << FormLetter(style);
}

TEST(SectionForms, EveryFormThatCarriesThePAYGInstalmentShowsOneSectionFormAndNoOtherShowsAny) {
    for (const enumStyle30 style : EveryFormTypeAndNone())
        EXPECT_EQ(InstalmentSectionFormOf(style).has_value(),
                  FormLayout::CarriesPAYGInstalment(style))
            << FormLetter(style);
}

}  // namespace
