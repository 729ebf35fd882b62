/*
 * Carries out what accounts and fuel tax credit accounts share: keeping the number, name and net
 * activity, reading and writing their line, and answering for their amounts. The plain amounts
 * come from the net activity alone, while questions about links and entered values go through the
 * parent list to the statement. A changed net activity is announced, and so is a changed number
 * once the record has a parent, because kept totals and the list's index depend on them. Loading
 * and copying use the same setters, so they announce too.
 */
#include "data/records/AccountRecord.h"

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/RecordRevisions.h"
#include "data/records/RecordSupport.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

using records::Money;

template <class Self, class List>
void AccountRecord<Self, List>::AccountNumber(std::string_view value) {
    // The new number is in place before the announcements, so whoever looks the record up again in
    // answer to them finds it. Without a parent there is no list to tell.
    accountNumber_.assign(value);
    if (parent_ == nullptr) return;
    records::RecordIdentityChanged();
    Internal::IdentityChanged(*parent_);
}

// The link lists keep their totals of linked accounts until a net activity changes.
template <class Self, class List>
void AccountRecord<Self, List>::NetActivity(double value) {
    // Announced even without a parent or when the value is the same; AccountLinksTotal drops its
    // kept sum once the revision has moved.
    netActivity_ = value;
    records::AccountAmountChanged();
}

template <class Self, class List>
CData& AccountRecord<Self, List>::Statement() const {
    return records::StatementOf(parent_);
}

template <class Self, class List>
platform::MemberTag AccountRecord<Self, List>::Tag(const char* member) const {
    return {Self::kName, member};
}

template <class Self, class List>
void AccountRecord<Self, List>::Copy(const Self& Source) {
    AccountName(Source.AccountName());
    AccountNumber(Source.AccountNumber());
    NetActivity(Source.NetActivity());
}

// Asked by number alone, so two accounts kept under the same number both get the same answer.
template <class Self, class List>
double AccountRecord<Self, List>::AllocatedAcountAmount() const {
    return Statement().Links()->AccountAmount(accountNumber_);
}

template <class Self, class List>
double AccountRecord<Self, List>::Rounding() const {
    return Statement().Links()->Rounding(accountNumber_);
}

template <class Self, class List>
bool AccountRecord<Self, List>::IsListedEx(bool bolOR,
                                           const std::vector<std::string>& strCells) const {
    return IsListedOver(*this, bolOR, strCells);
}

// The cell is ignored here and in IncAmount and ExAmount. AccountLinksTotal::Removing relies on
// it: it asks for the amount again to take a link off its sum, and an answer that had changed
// unannounced would leave that sum wrong.
template <class Self, class List>
IData::Currency AccountRecord<Self, List>::Amount(const std::string&) const {
    return Money(netActivity_);
}

template <class Self, class List>
IData::Currency AccountRecord<Self, List>::IncAmount(const std::string&) const {
    return Money(netActivity_);
}

template <class Self, class List>
IData::Currency AccountRecord<Self, List>::ExAmount(const std::string&) const {
    return Money(netActivity_);
}

template <class Self, class List>
IData::Currency AccountRecord<Self, List>::TaxAmount(const std::string&) const {
    return {};
}

template <class Self, class List>
IData::Currency AccountRecord<Self, List>::ExpectedTax(const std::string&) const {
    return {};
}

namespace {

// A cell without a link list is an error for the caller, not an empty answer, so the result can be
// used without a null check.
std::shared_ptr<CLinkList> LinksOf(const CData& data, const std::string& cell) {
    auto list = data.Links()->Item(cell);
    if (!list) throw platform::Error(platform::kErrObjectRequired);
    return list;
}

}  // namespace

// With a net activity of 1500, a cell that is not link-only answers 1500, while a link-only cell
// whose value is 1200 answers 1200. A link-only value with no amount counts as 0, but a cell with
// no value object raises an error.
template <class Self, class List>
IData::Currency AccountRecord<Self, List>::AccountAmount(const std::string& strCell) const {
    const CData& data = Statement();
    if (!LinksOf(data, strCell)->IsLinkOnly()) return Money(netActivity_);
    const auto value = data.Values()->Item(strCell);
    if (!value) throw platform::Error(platform::kErrObjectRequired);
    return value->Amount().value_or(Currency());
}

// Worked out from this record's own net activity, unlike the Rounding without a cell, which asks
// the statement's links.
template <class Self, class List>
IData::Currency AccountRecord<Self, List>::Rounding(const std::string&) const {
    return Money(records::RoundingOf(netActivity_));
}

template <class Self, class List>
std::string AccountRecord<Self, List>::LinkedAccount(const std::string&) const {
    return accountNumber_;
}

template <class Self, class List>
bool AccountRecord<Self, List>::IsLinkedAccount(const std::string& strCell,
                                                const std::string& strAccountNumber) const {
    // The list's own answer for the record's link there: a record the cell does not link
    // carries nothing of it.
    const auto list = LinksOf(Statement(), strCell);
    // Find counts from 1 and AccountCarriedBy from 0, so position 1 asks for link 0. The test for
    // at least 1 must come first: 0 less one, cast to size_t, would be a huge index.
    const auto position = list->Find(accountNumber_, Section());
    return position >= 1 &&
           list->AccountCarriedBy(static_cast<std::size_t>(position - 1)).Carries(strAccountNumber);
}

template <class Self, class List>
platform::Variant AccountRecord<Self, List>::GSTTaxAmount(const std::string&) const {
    return std::int16_t{0};
}

template <class Self, class List>
platform::Variant AccountRecord<Self, List>::GSTIncAmount(const std::string& strCell) const {
    return IncAmount(strCell);
}

template <class Self, class List>
void AccountRecord<Self, List>::Load(const std::string& line) {
    // The split fields last until the inner Load returns, which is long enough for the views it
    // takes, as the setters copy the text.
    Load(SplitFields(line));
}

template <class Self, class List>
void AccountRecord<Self, List>::Load(const Canvora93::clsParser& fields) {
    platform::Guarded(Tag("Load"), [&] {
        // The fields go straight from the line into the record, without a text of their own.
        AccountNumber(fields.FieldView(2));
        AccountName(fields.FieldView(3));
        // Set last, so an error in the amount leaves the number and name already changed.
        NetActivity(records::AmountField(fields, 4));
    });
}

template <class Self, class List>
void AccountRecord<Self, List>::Output(platform::LineWriter& file, bool bSetup) const {
    platform::Guarded(Tag("Output"), [&] {
        // A setup line carries the record code and the number, but neither the account's name nor
        // its net activity.
        if (bSetup)
            file.WriteLine(records::JoinFields({Self::kSection, accountNumber_, "", "", ""}));
        else
            file.WriteLine(records::JoinFields(
                {Self::kSection, accountNumber_, accountName_, records::NumberText(netActivity_)}));
    });
}

// The digit must be a single character, since it is compared with the number's first one: "41000"
// matches "4" but not "41". An empty number gives an empty piece rather than an error, and so no
// match.
template <class Self, class List>
bool AccountRecord<Self, List>::FilterAccount(const std::string& number,
                                              const std::string& digit) const {
    return platform::Guarded(Tag("FilterAccount"), false,
                             [&] { return number.substr(0, 1) == digit; });
}

// The member bodies are in this file and not in the header, so another pair of record and list
// needs its own line here or it will not link.
template class AccountRecord<CAccount, CAccounts>;
template class AccountRecord<CFTCCode, CFTCCodes>;

}  // namespace Quorvan93
