// The statement root's own work beside reading files: copying, clearing, relaying the
// document header's event and letting go of its children.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CPersists.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "platform/Date.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

class CDataModelTest : public testsupport::UiTest {};

// Clear empties only the product record here: the company name, the GST option and the stored 1H
// entry have to come through it unchanged.
TEST_F(CDataModelTest, ClearKeepsTheCompanyHeadersAndStoredAmounts) {
    auto data = std::make_shared<CData>();
    data->Company()->CompanyName("Tarnwick Joinery");
    data->Header_GST()->GSTOption(3);
    auto entry = std::make_shared<CPersist1H>();
    entry->StatementDate(platform::Date{2026, 6, 30});
    data->Persists()->Add1H(entry);
    // Each field of this line differs from what is expected after Clear: V4.0.0 against enV5_0_0,
    // OSMUND against enPKestrin, the text "Osmund" against an empty one, Y against not annual. A
    // Clear that passed over one of them would show.
    Internal::Load(*data->Product(), "H0\tKEVA QUORVAN V4.0.0\tOSMUND\tOsmund\tY");

    data->Clear();
    EXPECT_EQ(data->Company()->CompanyName(), "Tarnwick Joinery");
    EXPECT_EQ(data->Header_GST()->GSTOption(), 3);
    EXPECT_EQ(data->Persists()->Count1H(), 1);
    EXPECT_EQ(data->Product()->QuorvanVersion(), enV5_0_0);
    EXPECT_EQ(data->Product()->ProductID(), enPKestrin);
    EXPECT_EQ(data->Product()->Version(), "");
    EXPECT_FALSE(data->Product()->IsAnnual());
}

TEST_F(CDataModelTest, CopyTakesTheRecordsButNotTheFormType) {
    auto source = std::make_shared<CData>();
    source->Header_FBT()->FBTInstalmentAmount(platform::Currency::FromDouble(750));
    source->Company()->CompanyName("Source");
    source->Header_Document()->ContactName("Mara Quill");
    auto entry = std::make_shared<CPersist1H>();
    entry->Value(platform::Currency::FromDouble(1500));
    source->Persists()->Add1H(entry);

    auto target = std::make_shared<CData>();
    target->Copy(*source);
    EXPECT_EQ(target->Header_FBT()->FBTInstalmentAmount(), platform::Currency::FromDouble(750));
    EXPECT_EQ(target->Company()->CompanyName(), "Source");
    EXPECT_EQ(target->Header_Document()->ContactName(), "Mara Quill");
    ASSERT_EQ(target->Persists()->Count1H(), 1);
    // Item1H counts from 1. Different pointers mean that Copy made an entry of its own, so a later
    // change to an amount in one statement does not reach the other.
    EXPECT_NE(target->Persists()->Item1H(1), source->Persists()->Item1H(1));
    EXPECT_EQ(target->Style(), enS30_A);
    EXPECT_TRUE(target->AllowUpdates());
}

TEST_F(CDataModelTest, ADocumentNumberChangeArrivesAsAnUpdateOfDIN) {
    auto data = std::make_shared<CData>();
    std::vector<std::string> updated;
    // Declared after data and updated, so the connection is destroyed before the statement that
    // raises the event and the vector the handler writes to.
    auto c = data->events.Updated.Connect([&](std::string& cell) { updated.push_back(cell); });
    data->Header_Document()->DocumentID("123456789");
    // Comparing the whole vector checks the count as well as the name: one assignment to the
    // header reaches the statement's listeners once, as the cell "DIN".
    EXPECT_EQ(updated, std::vector<std::string>{"DIN"});
}

TEST_F(CDataModelTest, ChildrenKeptAfterTheStatementEndsNoLongerReachBack) {
    auto data = std::make_shared<CData>();
    auto company = data->Company();
    auto document = data->Header_Document();
    // The link is checked while the statement lives, so that the nullptr after the reset shows it
    // was cut and not that it was never made.
    EXPECT_EQ(company->parent(), data.get());
    // Ends the statement while the test still owns two of its children. A parent pointer left in
    // them would now point at a destroyed object.
    data.reset();
    EXPECT_EQ(company->parent(), nullptr);
    EXPECT_EQ(document->parent(), nullptr);
    // The setters have to work with no parent to turn to. The number is still formatted,
    // 0255501234 becoming (02) 5550 1234, and the mouse pointer is at its default afterwards.
    company->PhoneNumber("0255501234");
    document->ContactName("Mara Quill");
    EXPECT_EQ(company->PhoneNumber(), "(02) 5550 1234");
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}
