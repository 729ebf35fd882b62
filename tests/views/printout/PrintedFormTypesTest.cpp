// Where each form type's own texts land on its printed form: the places that differ from form
// A, read from the sections' per-form-type data, checked on whole printouts of the end-to-end
// statements. A row that moves on one form type fails here, whatever form A does.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/views/printout/PrintoutProbe.h"
#include "tests/views/sections/FixtureStatement.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;

// Whether the page has the text (one line of it) asked for at (left, top).
bool HasTextAt(const Records& page, const std::string& text, float left, float top) {
    constexpr float kTolerance = 1e-4f;
    for (const auto& record : page)
        if (record.kind == CanvasRecord::Text && record.text == text &&
            std::abs(record.asked.Left - left) < kTolerance &&
            std::abs(record.asked.Top - top) < kTolerance)
            return true;
    return false;
}

bool HasText(const Pages& pages, const std::string& text) {
    for (const auto& page : pages)
        for (const auto& record : page)
            if (record.kind == CanvasRecord::Text && record.text == text) return true;
    return false;
}

const char* const kGSTChoice = "Complete Option 1 OR 2 OR 3 (indicate one choice with an X)";
const char* const kToSummaryBelow = "Write at 4 in summary";
const char* const kPaymentQuestion = "Is 8A more than 8B? (indicate with an x)";
const char* const kT11OverThePage = "Write the T11 amount at 5A in summary over the page";

TEST(PrintedFormTypesTest, EachFormTypesOwnTextsStandWhereItsLayoutPutsThem) {
    struct Case {
        const char* fixture;
        enumStyle30 style;
        size_t page;  // from 1
        const char* text;
        float left;
        float top;
    };
    const std::vector<Case> cases{
        // The heading: the annual instalment form's instructions, the annual forms' contact
        // person first.
        {"ias-n-annual-instalment-amount", enS30_N, 1,
         "- use crosses in boxes marked with an 'X' (do not use ticks)", 1, 7.5f},
        {"annual-q-last-saved-setup", enS30_Q, 1, "Contact person who", 14.75f, 6.95f},
        // The GST heading asks for a choice where there is one.
        {"bas-d-gst-option3", enS30_D, 1, kGSTChoice, 1.15f, 11},
        {"bas-w-fuel-first-claim", enS30_W, 1, kGSTChoice, 1.15f, 11},
        // The withholding section's end: to the summary below, or form I's amount at 9.
        {"bas-f-derived", enS30_F, 2, kToSummaryBelow, 4.75f, 7.75f},
        {"bas-u-fuel-option3", enS30_U, 2, kToSummaryBelow, 4.75f, 7.75f},
        {"bas-x-fuel-refund", enS30_X, 2, kToSummaryBelow, 4.75f, 7.75f},
        {"ias-i-monthly-withholding", enS30_I, 1, "Do not use symbols such as +, -, /, $", 9.75f,
         16},
        // The instalment section: the annual form's title, form B split over its back page,
        // the notes of the monthly and quarterly IAS.
        {"ias-n-annual-instalment-amount", enS30_N, 1,
         "Annual PAYG instalment (income tax instalment)", 1.25f, 10},
        {"ias-b-instalment-income", enS30_B, 1, "Write this amount at 5A.", 1.1f, 12.85f},
        {"ias-b-instalment-income", enS30_B, 2, "If varying the T7 amount, complete T8 T9 T4",
         11.1f, 2.8f},
        {"bas-v-monthly-fuel", enS30_V, 1, kT11OverThePage, 11.1f, 21},
        {"ias-j-withholding-instalments-fbt", enS30_J, 1, kT11OverThePage, 1.1f, 21.2f},
        // Payment or refund: one column on C and Y, the total payment amount on N.
        {"bas-c-fbt-wine", enS30_C, 2, kPaymentQuestion, 11, 16.5f},
        {"bas-y-fbt-fuel", enS30_Y, 2, kPaymentQuestion, 11, 16.5f},
        {"ias-n-annual-instalment-amount", enS30_N, 1, "Total payment amount", 5.5f, 16.8f},
        // The annual return's notes.
        {"annual-z-fuel-tax-credits", enS30_Z, 1,
         "You have chosen to pay GST annually. Please complete", 1.25f, 10.5f},
        {"annual-p-gst-instalments", enS30_P, 2, "- Complete 2A & 2B", 1.25f, 3.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + ": " + c.text);
        const viewstest::FixtureStatement statement(c.fixture);
        ASSERT_EQ(statement.data()->Style(), c.style);
        PrintoutProbe probe;
        probe.data = statement.data();
        ASSERT_TRUE(probe.Print(c.style, false));
        const Pages pages = probe.DrawnPages();
        ASSERT_GE(pages.size(), c.page);
        EXPECT_TRUE(HasTextAt(pages[c.page - 1], c.text, c.left, c.top));
    }
}

TEST(PrintedFormTypesTest, TheMonthlyFormsOfferNoGSTChoice) {
    for (const char* fixture : {"bas-g-monthly", "bas-v-monthly-fuel"}) {
        SCOPED_TRACE(fixture);
        const viewstest::FixtureStatement statement(fixture);
        PrintoutProbe probe;
        probe.data = statement.data();
        ASSERT_TRUE(probe.Print(statement.data()->Style(), false));
        EXPECT_FALSE(HasText(probe.DrawnPages(), kGSTChoice));
        EXPECT_TRUE(HasText(probe.DrawnPages(), "Goods and services tax (GST)"));
    }
}

}  // namespace
