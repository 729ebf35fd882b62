// The front heading: the texts of each form type, the detail rows and where they stand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/model/CCompany.h"
#include "data/model/CHeaderDocument.h"
#include "tests/views/printout/PrintoutProbe.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The labels of the column on the right, top to bottom (a two-line label gives two lines).
std::vector<std::string> DetailLabels(const Records& records) {
    // Labels are recognised by position and alignment alone. The 14.75 holds for a heading drawn
    // at left 1, as the tests here do, and drawing it elsewhere would give an empty list.
    std::vector<std::string> labels;
    for (const auto& r : records)
        if (r.kind == CanvasRecord::Text && r.asked.Left == 14.75f && r.hAlign == AlignRight)
            labels.push_back(r.text);
    return labels;
}

// The order is that of a statement which puts the phone first. The contact person's label takes
// two entries because each printed line is a record of its own.
const std::vector<std::string> kAll{"Document ID",           "ABN",
                                    "Form due on",           "Payment due on",
                                    "GST accounting method", "Contact phone number",
                                    "Contact person who",    "completed the form"};

// The list is taken by value, so kAll stays whole for the next caller. The remaining labels keep
// their order, and a name that is not in the list is ignored without notice, so a misspelt one
// removes nothing.
std::vector<std::string> Without(std::vector<std::string> labels,
                                 const std::vector<std::string>& left) {
    for (const auto& label : left) std::erase(labels, label);
    return labels;
}

TEST(PrintFrontHeadingTest, TitleDescriptionAndRowsOfEveryFormType) {
    const std::vector<std::string> noMethod = Without(kAll, {"GST accounting method"});
    // Both lines of the label have to go together, or half of it would still be expected.
    const std::vector<std::string> noContact =
        Without(kAll, {"Contact person who", "completed the form"});
    // Forms P, Q and Z show neither due date nor the accounting method in this column, which
    // leaves the number rows and the contact rows.
    const std::vector<std::string> annual =
        Without(kAll, {"Form due on", "Payment due on", "GST accounting method"});
    // An empty description means that the panel must hold no text at the description's place, not
    // that the check is skipped.
    struct Case {
        enumStyle30 style;
        std::vector<std::string> description;  // the panel's lines
        std::vector<std::string> title;
        std::vector<std::string> labels;
    };
    const std::vector<std::string> bas{"Business Activity", "Statement"};
    const std::vector<std::string> ias{"Instalment Activity", "Statement"};
    const std::vector<std::string> quarterly{"Quarterly BAS",
                                             "(GST, PAYG withholding and PAYG instalment)"};
    const std::vector<std::string> wine{"Quarterly BAS",
                                        "(GST, WET, LCT, PAYG withholding and PAYG instalment",
                                        "and FBT instalment)"};
    const std::vector<std::string> monthly{
        "Monthly BAS 3", "(GST,WET,LCT,FBT,PAYG withholding and PAYG instalment)"};
    // The statement read is a quarterly BAS, so the phone comes before the contact person.
    const std::vector<Case> cases{
        {enS30_A, quarterly, bas, kAll},
        {enS30_B, {"PAYG instalments only"}, ias, noMethod},
        {enS30_C, wine, bas, kAll},
        {enS30_D, {"Quarterly BAS", "(GST)"}, bas, kAll},
        {enS30_F, {"Quarterly BAS", "(GST and PAYG withholding)"}, bas, kAll},
        {enS30_G, monthly, bas, noContact},
        {enS30_I, {"PAYG Withholding"}, ias, noMethod},
        {enS30_J,
         {"Quarterly IAS", "(FBT, PAYG withholding and PAYG instalment)"},
         ias,
         Without(noContact, {"GST accounting method"})},
        {enS30_N, {}, {"Annual Instalment", "Activity Statement"}, noMethod},
        {enS30_P, {}, {"Annual GST return"}, annual},
        {enS30_Q, {}, {"Annual GST", "information report"}, annual},
        {enS30_U, quarterly, bas, kAll},
        {enS30_V, monthly, bas, noContact},
        {enS30_W, {"Quarterly BAS", "(GST)"}, bas, kAll},
        {enS30_X, {"Quarterly BAS", "(GST and PAYG withholding)"}, bas, kAll},
        {enS30_Y, wine, bas, kAll},
        {enS30_Z, {}, {"Annual GST return"}, annual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("form type " + std::to_string(c.style));
        PrintoutProbe probe;
        // Every case reads the same quarterly statement and only the style given to Draw changes.
        // The texts therefore depend on the style, while the order of the contact rows comes from
        // the statement.
        probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
        const Records records = probe.Draw(c.style, Access::PrintFrontHeading, 1.0f, 2.0f);
        EXPECT_THAT(DetailLabels(records), ElementsAreArray(c.labels));
        std::vector<std::string> description, title;
        // The lines of one text share the position asked for, so a title of two lines gives two
        // records with Top 2. The positions fit a heading drawn at 1 and 2: the description is 5
        // to the right and 0.5 down, the title 14 to the right at the same height.
        for (const auto& r : records) {
            if (r.asked.Left == 6 && r.asked.Top == 2.5f) description.push_back(r.text);
            if (r.asked.Left == 15 && r.asked.Top == 2) title.push_back(r.text);
        }
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(title, c.title);
        // The panel is drawn with or without a description.
        EXPECT_EQ(records.front().asked, (CanvasRect{1, 2, 10, 5}));
        // The panel has to be the first record, since whatever is drawn later lies over it.
        EXPECT_EQ(records.front().fill, 0x00FFFFFFu);
    }
}

TEST(PrintFrontHeadingTest, WhereTheTextsAndRowsOfAQuarterlyBASStand) {
    PrintoutProbe probe;
    probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
    const CData& data = *probe.data;
    // The name is emptied to show that its box is drawn all the same, as the list of boxes at the
    // end expects.
    data.Header_Document()->ContactName("");
    const Records records = probe.Draw(enS30_A, Access::PrintFrontHeading, 1.0f, 2.0f);
    const std::string due = data.GetDueDate();
    struct Placed {
        std::string text;
        float left, top;
        CanvasFont font;
    };
    const CanvasFont narrowBold{"Arial Narrow", 10, true};
    const CanvasFont large{"Arial Narrow", 12};
    // The coordinates are absolute for a heading drawn at 1 and 2. The detail rows from the method
    // down stand 0.75 apart, 8.45 and then 9.2, and a label shares its top with the value beside
    // it.
    const std::vector<Placed> expected{
        {"Harrow Lane Bakery Pty Ltd", 2, 4, large},
        {"Business Activity", 15, 2, {"Arial", 16, true}},
        {"Document ID", 14.75f, 5.15f, {"Arial Narrow", 8}},
        {"90 551 661 605  branch  001", 15, 5.9f, narrowBold},
        {"Form due on", 14.75f, 6.95f, {"Arial Narrow", 8}},
        {"GST accounting method", 14.75f, 8.45f, {"Arial Narrow", 8}},
        {"cash", 15, 8.45f, narrowBold},
        {"Contact phone number", 14.75f, 9.2f, {"Arial Narrow", 8}},
        {data.Company()->PhoneNumber(), 15.25f, 9.2f, narrowBold},
        {"When completing this form, please", 1, 7.5f, {"Arial Narrow", 10}},
    };
    for (const Placed& p : expected) {
        SCOPED_TRACE(p.text);
        const CanvasRecord* r = FindText(records, p.text);
        // Going on to the next text avoids using a null pointer and still checks the remaining
        // ones.
        if (!r) continue;
        EXPECT_FLOAT_EQ(r->asked.Left, p.left);
        EXPECT_FLOAT_EQ(r->asked.Top, p.top);
        EXPECT_EQ(r->font, p.font);
    }
    // The same date serves two rows, the form's and the payment's, so finding it once would not be
    // enough.
    EXPECT_THAT(Texts(records), testing::Contains(due).Times(2));
    EXPECT_EQ(FindText(records, "Statement")->font, (CanvasFont{"Arial", 16, true}));
    // The period in the title's font, broken after "to".
    const std::string periodText = data.GetStatementReportingPeriod(true);
    // The printed period is split into one record for each line, so only the part before the line
    // break can be found. Without a break, find returns npos and substr takes the whole text.
    const CanvasRecord* period = FindText(records, periodText.substr(0, periodText.find("\r\n")));
    ASSERT_NE(period, nullptr);
    EXPECT_FLOAT_EQ(period->asked.Top, 3.5f);
    // The two boxed rows; the contact person's is empty but there.
    std::vector<CanvasRect> boxes;
    for (const auto& r : records)
        if (r.kind == CanvasRecord::Box) boxes.push_back(r.asked);
    // The box of the phone number begins 0.3 above its text, 8.9 against 9.2, and the contact
    // person's follows 0.75 lower at 9.65.
    EXPECT_THAT(boxes, ElementsAre(CanvasRect{1, 2, 10, 5}, CanvasRect{15, 8.9f, 4.75f, 0.6f},
                                   CanvasRect{15, 9.65f, 4.75f, 0.6f}));
}

// Form N is also drawn in the table of form types, but from a quarterly statement, and there the
// phone comes first. Here the annual statement itself is read and the contact person leads, so the
// order follows the data and not the style passed to Draw.
TEST(PrintFrontHeadingTest, AnnualFormsAskForTheContactPersonFirst) {
    struct Case {
        const char* fixture;
        enumStyle30 style;
        std::vector<std::string> labels;
        const char* lastInstruction;
    };
    const std::vector<Case> cases{
        {"e2e/ias-n-annual-instalment-amount/statement.txt",
         enS30_N,
         {"Document ID", "ABN", "Form due on", "Payment due on", "Contact person who",
          "completed the form", "Contact phone number"},
         "- use crosses in boxes marked with an 'X' (do not use ticks)"},
        {"e2e/annual-p-gst-instalments/statement.txt",
         enS30_P,
         {"Document ID", "ABN", "Contact person who", "completed the form", "Contact phone number"},
         "- use a BLACK pen only (to help with processing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        PrintoutProbe probe;
        probe.ReadStatement(c.fixture);
        // The labels expected belong to this form type, so a fixture of another type would make
        // the checks below meaningless.
        ASSERT_EQ(probe.data->Style(), c.style);
        const Records records = probe.Draw(c.style, Access::PrintFrontHeading, 1.0f, 2.0f);
        EXPECT_THAT(DetailLabels(records), ElementsAreArray(c.labels));
        EXPECT_NE(FindText(records, c.lastInstruction), nullptr);
    }
}

TEST(PrintFrontHeadingTest, TheNumberOfABASCarriesItsBranchThatOfAnIASDoesNot) {
    struct Case {
        enumFormType formType;
        std::string abn, branch, label, shown;
    };
    // A BAS prints the word "branch" even when the branch is empty, which leaves the trailing
    // spaces in the first case. An IAS drops the branch although 002 is set, and its nine-digit
    // number is labelled TFN instead of ABN.
    const std::vector<Case> cases{
        {enFTBAS, "90 551 661 605", "", "ABN", "90 551 661 605  branch  "},
        {enFTIAS, "90 551 661 605", "002", "ABN", "90 551 661 605"},
        {enFTIAS, "123 456 789", "", "TFN", "123 456 789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PrintoutProbe probe;
        probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
        CCompany& company = *probe.data->Company();
        // The reference changes the company inside the probe's data, so the rest of the statement
        // stays as it was read.
        company.FormType(c.formType);
        company.ABN(c.abn);
        company.ABNBranch(c.branch);
        // Form B is drawn in all three cases, so the differences can come only from the company's
        // form type and number.
        const Records records = probe.Draw(enS30_B, Access::PrintFrontHeading, 1.0f, 2.0f);
        EXPECT_NE(FindText(records, c.label), nullptr);
        const CanvasRecord* shown = FindText(records, c.shown);
        ASSERT_NE(shown, nullptr);
        EXPECT_FLOAT_EQ(shown->asked.Top, 5.9f);
    }
}

// This uses the drawn rectangle and not the one asked for, because the tests on long names are
// about the space a text really takes up.
float RightEnd(const Canvora93::CanvasRecord& record) {
    return record.drawn.Left + record.drawn.Width;
}

// A shortened name can be found only by its beginning. The first match in drawing order is
// returned, and the pointer is valid only as long as the records are.
const Canvora93::CanvasRecord* TextStartingWith(const Records& records, const std::string& start) {
    for (const auto& record : records)
        if (record.kind == Canvora93::CanvasRecord::Text && record.text.rfind(start, 0) == 0)
            return &record;
    // The failure is recorded but does not stop the test, so callers must still check for null
    // before using the result.
    ADD_FAILURE() << "no text starting \"" << start << "\"";
    return nullptr;
}

// Names of any length from the data file stay inside the room they have: the contact person in
// its box on the heading, the company on the payment advice before the number's label.
TEST(PrintFrontHeadingTest, LongNamesAreCutToTheirRoom) {
    PrintoutProbe probe;
    probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
    // W is a wide letter, so 90 of them are longer than either place can hold. The words put in
    // front let each name be found after it has been cut.
    const std::string longName(90, 'W');
    probe.data->Header_Document()->ContactName("Contact " + longName);
    probe.data->Company()->CompanyName("Company " + longName);

    const Records heading = probe.Draw(enS30_A, Access::PrintFrontHeading, 1.0f, 2.0f);
    const auto* contact = TextStartingWith(heading, "Contact W");
    ASSERT_NE(contact, nullptr);
    // The ellipsis is one character but three bytes in UTF-8, and std::string counts bytes, hence
    // the last three.
    EXPECT_EQ(contact->text.substr(contact->text.size() - 3), "\xE2\x80\xA6");
    // The box is the last one drawn before the contact name.
    const Canvora93::CanvasRecord* box = nullptr;
    for (const auto& record : heading) {
        // Comparing addresses works because contact points into this same list of records.
        if (&record == contact) break;
        if (record.kind == Canvora93::CanvasRecord::Box) box = &record;
    }
    ASSERT_NE(box, nullptr);
    // The text keeps 0.2 clear of the box's right edge. For a box from 15 with width 4.75 the edge
    // is at 19.75, so the name must end by 19.55.
    EXPECT_LE(RightEnd(*contact), RightEnd(*box) - 0.2f);

    const Records advice = probe.Draw(enS30_A, Access::PrintPaymentAdvice, 1.0f, 23.0f);
    const auto* company = TextStartingWith(advice, "Company W");
    const auto* label = FindText(advice, "ABN");
    ASSERT_TRUE(company && label);
    // No box encloses the company's name here, so the left edge of the label that follows is the
    // limit, again with 0.2 kept free.
    EXPECT_LE(RightEnd(*company), label->drawn.Left - 0.2f);
}

}  // namespace
