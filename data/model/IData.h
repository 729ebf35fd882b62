#pragma once
// What a link needs of the record it ties to a statement cell, whatever the record's class:
// tax codes, payroll categories, accounts and fuel tax credit accounts implement it.

#include <string>
#include <vector>

#include "platform/Currency.h"
#include "platform/Variant.h"

namespace Quorvan93 {

class IData {
public:
    using Currency = platform::Currency;
    virtual ~IData() = default;

    virtual bool IsListed(const std::string& strCell) const = 0;
    virtual bool IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const = 0;
    virtual std::string UniversalCode() const = 0;
    // UniversalCode as the record keeps it, for callers that only look at it.
    virtual const std::string& CodeKey() const = 0;
    // The record code of the record's list: "D0", "D1", "D2", "D3" or "D6".
    virtual std::string Section() const = 0;
    virtual Currency Amount(const std::string& strCell) const = 0;
    virtual Currency IncAmount(const std::string& strCell) const = 0;
    virtual Currency ExAmount(const std::string& strCell) const = 0;
    virtual Currency TaxAmount(const std::string& strCell) const = 0;
    virtual Currency ExpectedTax(const std::string& strCell) const = 0;
    virtual Currency AccountAmount(const std::string& strCell) const = 0;
    virtual Currency Rounding(const std::string& strCell) const = 0;
    virtual std::string LinkedAccount(const std::string& strCell) const = 0;
    virtual bool IsLinkedAccount(const std::string& strCell,
                                 const std::string& strAccountNumber) const = 0;
    virtual platform::Variant GSTTaxAmount(const std::string& strCell) const = 0;
    virtual platform::Variant GSTIncAmount(const std::string& strCell) const = 0;
};

// The walk that every record's IsListedEx makes: starts from the opposite of `bolOR` and
// stops as soon as the result equals it.
template <class Record>
bool IsListedOver(const Record& record, bool bolOR, const std::vector<std::string>& cells) {
    bool result = !bolOR;
    for (const auto& cell : cells) {
        result = bolOR ? (result || record.IsListed(cell)) : (result && record.IsListed(cell));
        if (result == bolOR) break;
    }
    return result;
}

}  // namespace Quorvan93
