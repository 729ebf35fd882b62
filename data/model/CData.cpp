/*
 * Builds the parts of a statement, ties them to it and passes their events on as the statement's
 * own. The constructor creates the children, connects their events and then gives them a raw
 * pointer back to the statement, which the destructor takes away again. Copy and Clear work on the
 * contents of the existing children and never replace the objects, so the connections and any
 * pointers held outside stay good. A changed value takes a different path from the relayed events:
 * it goes through the recalculation first.
 */
#include "data/model/CData.h"

#include "data/cells/CErrors.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CPersists.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/model/UpdatesOff.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Ui.h"

namespace Quorvan93 {

CData::CData() {
    platform::BusyPointer busy;
    m_Product = std::make_shared<CProduct>();
    m_Company = std::make_shared<CCompany>();
    m_Header_GST = std::make_shared<CHeaderGST>();
    m_Header_Withholdings = std::make_shared<CHeaderWithholdings>();
    m_Header_Instalments = std::make_shared<CHeaderInstalments>();
    m_Header_FBT = std::make_shared<CHeaderFBT>();
    m_Header_Document = std::make_shared<CHeaderDocument>();
    m_GSTTaxCodes = std::make_shared<CGTaxCodes>();
    m_FBTTaxCodes = std::make_shared<CFTaxCodes>();
    m_WithholdingTaxCodes = std::make_shared<CWTaxCodes>();
    m_Payrolls = std::make_shared<CPayrolls>();
    m_Accounts = std::make_shared<CAccounts>();
    m_FTCCodes = std::make_shared<CFTCCodes>();
    m_Links = std::make_shared<CLinks>();
    m_Values = std::make_shared<CValues>();
    m_Errors = std::make_shared<CErrors>();
    m_Persists = std::make_shared<CPersists>();
    // Has to follow the creation of the children, whose events it reaches through their pointers,
    // and to run once: a second call would deliver each event twice.
    ConnectChildren();

    Internal::SetParent(*m_Product, this);
    Internal::SetParent(*m_Company, this);
    Internal::SetParent(*m_Header_GST, this);
    Internal::SetParent(*m_Header_Withholdings, this);
    Internal::SetParent(*m_Header_Instalments, this);
    Internal::SetParent(*m_Header_FBT, this);
    Internal::SetParent(*m_Header_Document, this);
    m_GSTTaxCodes->SetParent(this);
    m_FBTTaxCodes->SetParent(this);
    m_WithholdingTaxCodes->SetParent(this);
    m_Accounts->SetParent(this);
    m_Payrolls->SetParent(this);
    m_FTCCodes->SetParent(this);
    Internal::SetParent(*m_Links, this);
    Internal::SetParent(*m_Values, this);
    Internal::SetParent(*m_Errors, this);
}

CData::~CData() {
    platform::BusyPointer busy;
    // The children may outlive the statement in a holder's hands; they must neither reach back
    // to it nor raise its events.
    connections_.clear();
    // Mirrors the constructor's list. A child given a parent there needs its line here too, or a
    // holder that keeps it would be left with a pointer to a destroyed statement. The persists are
    // in neither list, as they are given no parent.
    Internal::SetParent(*m_Product, nullptr);
    Internal::SetParent(*m_Company, nullptr);
    Internal::SetParent(*m_Header_GST, nullptr);
    Internal::SetParent(*m_Header_Withholdings, nullptr);
    Internal::SetParent(*m_Header_Instalments, nullptr);
    Internal::SetParent(*m_Header_FBT, nullptr);
    Internal::SetParent(*m_Header_Document, nullptr);
    m_GSTTaxCodes->SetParent(nullptr);
    m_FBTTaxCodes->SetParent(nullptr);
    m_WithholdingTaxCodes->SetParent(nullptr);
    m_Accounts->SetParent(nullptr);
    m_Payrolls->SetParent(nullptr);
    m_FTCCodes->SetParent(nullptr);
    Internal::SetParent(*m_Links, nullptr);
    Internal::SetParent(*m_Values, nullptr);
    Internal::SetParent(*m_Errors, nullptr);
}

// Every child event leaves the statement as one of its own events, with the very arguments
// the child raised.
void CData::ConnectChildren() {
    // The stored handler refers to the statement's event member, not to this local lambda, so it
    // stays valid after the method returns and for as long as the statement lives.
    auto relay = [this](auto& source, auto& target) {
        connections_.push_back(source.Connect([&target](auto&... args) { target.Raise(args...); }));
    };
    // The two strings of the event are dropped; listeners are told only that the cell DIN was
    // updated.
    connections_.push_back(
        m_Header_Document->events.DocIDChanged.Connect([this](std::string&, std::string&) {
            std::string cell = "DIN";
            events.Updated.Raise(cell);
        }));
    relay(m_GSTTaxCodes->events.List, events.ListGSTTaxCode);
    relay(m_FBTTaxCodes->events.List, events.ListFBTTaxCode);
    relay(m_WithholdingTaxCodes->events.List, events.ListWithholdingsTaxCode);
    relay(m_Accounts->events.List, events.ListAccount);
    relay(m_Payrolls->events.List, events.ListPayroll);
    relay(m_FTCCodes->events.List, events.ListFTCCode);
    relay(m_Links->events.Update, events.LinkUpdated);
    relay(m_Links->events.LinkSelectionExtra, events.LinkSelectionExtra);
    relay(m_Links->events.LinkSelection, events.LinkSelection);
    relay(m_Links->events.LinkSwitch, events.LinkSwitch);
    relay(m_Links->events.LinkDeselection, events.LinkDeselection);
    relay(m_Links->events.LinkDeselectionExtra, events.LinkDeselectionExtra);
    relay(m_Links->events.LinkSelectionRelated, events.LinkSelectionRelated);
    relay(m_Links->events.LinkDeselectionRelated, events.LinkDeselectionRelated);
    relay(m_Values->events.Refresh, events.Updated);
    // Not relayed, because dependent cells must be worked out as well: a change of T4, for
    // example, hands T11, 5A and 5B to the recalculation. The Refresh event above goes straight to
    // Updated and recalculates nothing.
    connections_.push_back(
        m_Values->events.Update.Connect([this](std::string& cell) { OnValueUpdate(cell); }));
    relay(m_Errors->events.AddError, events.AddError);
    relay(m_Errors->events.RemoveError, events.RemoveError);
    relay(m_Errors->events.Changed, events.ErrorsChanged);
}

// The error list is not copied, and the children keep this statement as their parent.
void CData::Copy(const CData& SourceData) {
    platform::BusyPointer busy;
    UpdatesOff updatesOff(*this);
    m_Product->Copy(*SourceData.m_Product);
    m_Company->Copy(*SourceData.m_Company);
    m_Header_GST->Copy(*SourceData.m_Header_GST);
    m_Header_Document->Copy(*SourceData.m_Header_Document);
    m_Header_Instalments->Copy(*SourceData.m_Header_Instalments);
    m_Header_Withholdings->Copy(*SourceData.m_Header_Withholdings);
    m_Header_FBT->Copy(*SourceData.m_Header_FBT);
    m_GSTTaxCodes->Copy(*SourceData.m_GSTTaxCodes);
    m_FBTTaxCodes->Copy(*SourceData.m_FBTTaxCodes);
    m_WithholdingTaxCodes->Copy(*SourceData.m_WithholdingTaxCodes);
    m_Payrolls->Copy(*SourceData.m_Payrolls);
    m_Accounts->Copy(*SourceData.m_Accounts);
    m_FTCCodes->Copy(*SourceData.m_FTCCodes);
    m_Links->Copy(*SourceData.m_Links);
    m_Values->Copy(*SourceData.m_Values);
    m_Persists->Copy(*SourceData.m_Persists);
    // Both belong to the setup behind the copied links. Without the kept lines, a save of the copy
    // could not write them back; without the link set, links the user has since removed would
    // count as lost.
    keptSetup_ = SourceData.keptSetup_;
    setupLinksTaken_ = SourceData.setupLinksTaken_;
}

// Empties the lists, links, values and product. The company, the headers and the persists are not
// cleared here.
void CData::Clear() {
    platform::BusyPointer busy;
    UpdatesOff updatesOff(*this);
    m_GSTTaxCodes->Clear();
    m_FBTTaxCodes->Clear();
    m_WithholdingTaxCodes->Clear();
    m_Payrolls->Clear();
    m_Accounts->Clear();
    m_FTCCodes->Clear();
    m_Links->Clear();
    m_Values->Clear();
    // Otherwise lines kept from the earlier setup would still be there for the next setup save to
    // write.
    keptSetup_.Forget();
    setupLinksTaken_.clear();
    Internal::Clear(*m_Product);
}

void CData::Refresh() {
    platform::BusyPointer busy;
    UpdatesOff updatesOff(*this);
    m_Links->Refresh();
    Internal::RefreshAll(*m_Values);
}

// The argument is inverted on the way down: true means NoEvents(false). Only the links and values
// are silenced; the record lists and the errors are not told. While updates are not allowed,
// UpdateCell also stores no totals.
void CData::AllowUpdates(bool value) {
    m_AllowUpdates = value;
    m_Links->NoEvents(!value);
    m_Values->NoEvents(!value);
}

// Returns nothing: whatever a list raises through its List event leaves as the statement's
// matching event, so a caller has to be connected beforehand. The lists are asked in turn,
// accounts first and FTC codes last.
void CData::GenerateList(const std::string& cell) {
    platform::BusyPointer busy;
    m_Accounts->GenerateList(cell);
    m_GSTTaxCodes->GenerateList(cell);
    m_FBTTaxCodes->GenerateList(cell);
    m_WithholdingTaxCodes->GenerateList(cell);
    m_Payrolls->GenerateList(cell);
    m_FTCCodes->GenerateList(cell);
}

}  // namespace Quorvan93
