/*
 * Answers the calculation's questions from the statement's live data and carries its results back
 * into it. No answer is kept here: each call goes through data_ to the cells, links, product or
 * headers, so a question asked after a store meets the cell as it then stands. Questions about a
 * cell's contents or a list's totals go through Cell and List, which raise an error for an unknown
 * name, while IsUsedCell hands the name straight to the statement.
 */
#include "data/model/CDataStatement.h"

#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Assert.h"
#include "platform/Error.h"

namespace Quorvan93 {

// The calculation names its cells and lists from its own formulas, each a cell (a linkable one
// for a list) of every statement: one that is not there is a fault of the program.
CValue& CDataStatement::Cell(const std::string& cell) const {
    CValue* value = data_.Values()->Find(cell);
    QUORVAN_ASSERT(value != nullptr, platform::kErrObjectRequired);
    return *value;
}

// The reference outlives the local `list`, so it is good only while the statement's links go on
// holding that list. Callers here use it within one call and don't keep it.
CLinkList& CDataStatement::List(const std::string& cell) const {
    auto list = data_.Links()->Item(cell);
    QUORVAN_ASSERT(list != nullptr, platform::kErrObjectRequired);
    return *list;
}

enumStyle30 CDataStatement::Style() const { return data_.Style(); }

enumCalcMethod CDataStatement::CalculationMethod() const {
    return data_.Header_GST()->CalculationMethod();
}

int CDataStatement::GSTOption() const { return data_.Header_GST()->GSTOption(); }

int CDataStatement::InstalmentOption() const {
    return data_.Header_Instalments()->InstalmentOption();
}

bool CDataStatement::IsAnnual() const { return data_.Product()->IsAnnual(); }

bool CDataStatement::IsUsedCell(const std::string& cell) const { return data_.IsUsedCell(cell); }

std::string CDataStatement::Value(const std::string& cell) const { return Cell(cell).Value(); }

std::string CDataStatement::FormatedValue(const std::string& cell) const {
    return Cell(cell).FormatedValue();
}

double CDataStatement::LinkTotal(LinkAmount amount, const std::string& cell) const {
    // The list is looked up before the amount is chosen, so an unknown cell fails whichever total
    // is asked for.
    const CLinkList& list = List(cell);
    switch (amount) {
        case LinkAmount::Ex:
            return list.ExAmount();
        case LinkAmount::GSTInc:
            return list.GSTIncAmount();
        case LinkAmount::GSTTax:
            return list.GSTTaxAmount();
        case LinkAmount::Inc:
            return list.IncAmount();
        // Total leaves the switch for the return below it, which also gives the function an answer
        // on every path.
        case LinkAmount::Total:
            break;
    }
    return list.TotalAmount();
}

double CDataStatement::LinkTotalTax(const std::string& cell, const std::string& CellTax) const {
    return List(cell).TotalTax(CellTax);
}

// CurrCell is passed on by reference, so a change the list makes to it reaches the caller's own
// string.
double CDataStatement::LinkExpectedTax(const std::string& cell, std::string& CurrCell) const {
    return List(cell).ExpectedTax(CurrCell);
}

std::int32_t CDataStatement::LinkCount(const std::string& cell) const { return List(cell).Count(); }

bool CDataStatement::AllowUpdates() const { return data_.AllowUpdates(); }

// An empty answer is passed on as it is and stays distinct from an amount of zero. A cell that
// isn't there gives no empty answer but the error from Cell.
std::optional<platform::Currency> CDataStatement::AmountIn(const std::string& cell) const {
    return Cell(cell).Amount();
}

void CDataStatement::StoreValue(const std::string& cell, platform::Currency amount) {
    Cell(cell).Value(amount);
}

void CDataStatement::StoreValue(const std::string& cell, const std::string& text) {
    Cell(cell).Value(text);
}

void CDataStatement::RaiseUpdated(const std::string& cell) {
    // The event gets a copy of the name, so nothing done to it while the event is raised can
    // change the caller's string.
    std::string name = cell;
    data_.events.Updated.Raise(name);
}

void CDataStatement::Update1H() { Internal::Update1H(data_); }

void CDataStatement::LogError() { data_.Errors()->LogError(); }

}  // namespace Quorvan93
