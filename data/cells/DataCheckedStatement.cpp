/*
 * Answers the checks' questions by forwarding each to the CData it was built on, keeping no copy
 * of any answer. Questions by name go through Cell, which insists that the cell exists, or through
 * Links, which may find nothing. Questions by id go straight to the cell collection, except for
 * links, which are still looked up by name.
 */
#include "data/cells/DataCheckedStatement.h"

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Assert.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"

namespace Quorvan93 {

// The checks name their cells from their own rows, each a cell of every statement: one that is
// not there is a fault of the program.
const CValue& DataCheckedStatement::Cell(const std::string& cell) const {
    const CValue* value = data_.Values()->Find(cell);
    QUORVAN_ASSERT(value != nullptr, platform::kErrObjectRequired);
    return *value;
}

const CLinkList* DataCheckedStatement::Links(const std::string& cell) const {
    // The pointer is borrowed and is null for a cell without a link list. Callers test it and use
    // it within the one call, without storing it.
    return data_.Links()->Item(cell).get();
}

enumStyle30 DataCheckedStatement::Style() const { return data_.Style(); }
bool DataCheckedStatement::IsUsedCell(const std::string& cell) const {
    return data_.IsUsedCell(cell);
}
bool DataCheckedStatement::IsUsedSection(const std::string& Section) const {
    return data_.IsUsedSection(Section);
}
bool DataCheckedStatement::IsTFN() const { return data_.IsTFN(); }
double DataCheckedStatement::MAXVALUE() const { return data_.MAXVALUE(); }

std::string DataCheckedStatement::Value(const std::string& cell) const {
    // Fails through the assertion in Cell for an unknown name, so an empty string from here is a
    // stored value and not a missing cell.
    return Cell(cell).Value();
}

std::string DataCheckedStatement::FormatedValue(const std::string& cell) const {
    const CValue& value = Cell(cell);
    // A value that cannot be laid out for the screen still shows something: the checks look at
    // it as it is stored rather than stop.
    std::string shown;
    // The result is assigned inside the guarded call, so `shown` is returned only when the layout
    // succeeded; otherwise control falls through to the stored text.
    if (platform::Guarded(platform::kQuietly, [&] { shown = value.FormatedValue(); })) return shown;
    return value.Value();
}

std::optional<double> DataCheckedStatement::Number(const std::string& cell) const {
    // Replaces the base's reading of the text by cell kind with the figure the cell itself holds.
    return Cell(cell).Number();
}

bool DataCheckedStatement::ShowsValue(const std::string& cell) const {
    // The cell answers as FormatedValue above would, the stored text where that fails.
    return Cell(cell).ShowsValue();
}

// Every cell of an id is in the statement's collection: no name to find, nothing to fail.
bool DataCheckedStatement::UsedCell(CellId cell) const {
    return Internal::IsUsed(data_.Values()->At(cell));
}
std::optional<double> DataCheckedStatement::NumberOf(CellId cell) const {
    return data_.Values()->At(cell).Number();
}
bool DataCheckedStatement::ShowsValueOf(CellId cell) const {
    return data_.Values()->At(cell).ShowsValue();
}
// Gives the same answer as the base's AmountOf, but from a single look-up of the cell instead of
// one for the use and another for the number.
CheckedStatement::CellAmount DataCheckedStatement::AmountOf(CellId cell) const {
    const CValue& value = data_.Values()->At(cell);
    CellAmount amount;
    amount.used = Internal::IsUsed(value);
    // The number is looked at only for a used cell. Otherwise the defaults stand: isNumber false
    // and number 0, as the base leaves them.
    if (amount.used && value.Number()) {
        amount.isNumber = true;
        amount.number = *value.Number();
    }
    return amount;
}

std::int32_t DataCheckedStatement::LinkCount(const std::string& cell) const {
    const CLinkList* links = Links(cell);
    // No list counts as no links, the answer the interface promises for a cell that cannot be
    // linked.
    return links ? links->Count() : 0;
}
bool DataCheckedStatement::IsLinkOnly(const std::string& cell) const {
    const CLinkList* links = Links(cell);
    return links && links->IsLinkOnly();
}
bool DataCheckedStatement::IsSetup(const std::string& cell) const {
    const CLinkList* links = Links(cell);
    return links && links->IsSetup();
}

// One search of the links serves all three answers, where the base would search three times.
CheckedStatement::CellLinks DataCheckedStatement::LinksOf(CellId cell) const {
    const CLinkList* links = Links(CellName(cell));
    // The empty braces give count 0 and both flags false, matching what the three separate
    // questions answer without a list.
    if (!links) return {};
    return {links->Count(), links->IsLinkOnly(), links->IsSetup()};
}

// The header answers below read their record on each call, so a changed header is seen by the next
// check.
std::string DataCheckedStatement::ABN() const { return data_.Company()->ABN(); }
std::string DataCheckedStatement::ABNBranch() const { return data_.Company()->ABNBranch(); }
std::string DataCheckedStatement::PhoneNumber() const { return data_.Company()->PhoneNumber(); }
enumFormType DataCheckedStatement::FormType() const { return data_.Company()->FormType(); }
std::string DataCheckedStatement::DocumentID() const {
    return data_.Header_Document()->DocumentID();
}
std::string DataCheckedStatement::ContactName() const {
    return data_.Header_Document()->ContactName();
}
std::int16_t DataCheckedStatement::Hours() const { return data_.Header_Document()->Hours(); }
std::int16_t DataCheckedStatement::Minutes() const { return data_.Header_Document()->Minutes(); }
int DataCheckedStatement::GSTOption() const { return data_.Header_GST()->GSTOption(); }
bool DataCheckedStatement::FuelTaxCreditClaimed() const {
    return data_.Header_GST()->FuelTaxCreditClaimed();
}
int DataCheckedStatement::InstalmentOption() const {
    return data_.Header_Instalments()->InstalmentOption();
}
bool DataCheckedStatement::IsAnnual() const { return data_.Product()->IsAnnual(); }

}  // namespace Quorvan93
