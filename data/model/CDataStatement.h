/*
 * Lets the calculation work on a statement through the RecalcStatement interface without depending
 * on CData itself. The const members answer questions; the others store results, raise the update
 * event and log errors. The object holds only a reference, so the CData must outlive it.
 */
#pragma once
// The statement root seen through the questions of the calculation.

#include "data/model/StatementFigures.h"

namespace Quorvan93 {

class CData;
class CLinkList;
class CValue;

class CDataStatement final : public RecalcStatement {
public:
    explicit CDataStatement(CData& data) : data_(data) {}

    enumStyle30 Style() const override;
    enumCalcMethod CalculationMethod() const override;
    int GSTOption() const override;
    int InstalmentOption() const override;
    bool IsAnnual() const override;
    bool IsUsedCell(const std::string& cell) const override;
    std::string Value(const std::string& cell) const override;
    std::string FormatedValue(const std::string& cell) const override;
    double LinkTotal(LinkAmount amount, const std::string& cell) const override;
    double LinkTotalTax(const std::string& cell, const std::string& CellTax) const override;
    // Unlike the other questions this one takes a string it may change: CurrCell must be a
    // variable of the caller's, not a literal.
    double LinkExpectedTax(const std::string& cell, std::string& CurrCell) const override;
    std::int32_t LinkCount(const std::string& cell) const override;

    bool AllowUpdates() const override;
    std::optional<platform::Currency> AmountIn(const std::string& cell) const override;
    void StoreValue(const std::string& cell, const std::string& text) override;
    void StoreValue(const std::string& cell, platform::Currency amount) override;
    void RaiseUpdated(const std::string& cell) override;
    void Update1H() override;
    void LogError() override;

private:
    // Both fail with "Object required" for a name the statement does not hold.
    CValue& Cell(const std::string& cell) const;
    // Const here covers only this object: data_ is a reference, so a const member can still hand
    // out a cell or list that can be changed.
    CLinkList& List(const std::string& cell) const;

    CData& data_;
};

}  // namespace Quorvan93
