/*
 * Lets the statement checks run over a live CData by implementing the questions of
 * CheckedStatement against it. It overrides the by-id questions as well as the by-name ones, so
 * that checks repeated on every change need not search for a cell's name. It holds only a
 * reference and changes nothing through it.
 */
#pragma once
// The statement checks' view of a CData.

#include "data/cells/CheckedStatement.h"

namespace Quorvan93 {

class CData;
class CLinkList;
class CValue;

class DataCheckedStatement : public CheckedStatement {
public:
    // The CData must outlive this object, which neither copies nor owns it.
    explicit DataCheckedStatement(const CData& data) : data_(data) {}

    enumStyle30 Style() const override;
    bool IsUsedCell(const std::string& cell) const override;
    bool IsUsedSection(const std::string& Section) const override;
    bool IsTFN() const override;
    double MAXVALUE() const override;
    std::string Value(const std::string& cell) const override;
    std::string FormatedValue(const std::string& cell) const override;
    std::optional<double> Number(const std::string& cell) const override;
    bool ShowsValue(const std::string& cell) const override;
    bool UsedCell(CellId cell) const override;
    std::optional<double> NumberOf(CellId cell) const override;
    bool ShowsValueOf(CellId cell) const override;
    using CheckedStatement::AmountOf;
    // The using line above keeps the base's by-name AmountOf visible, which this override would
    // otherwise hide.
    CellAmount AmountOf(CellId cell) const override;
    std::int32_t LinkCount(const std::string& cell) const override;
    bool IsLinkOnly(const std::string& cell) const override;
    bool IsSetup(const std::string& cell) const override;
    using CheckedStatement::LinksOf;
    CellLinks LinksOf(CellId cell) const override;
    std::string ABN() const override;
    std::string ABNBranch() const override;
    std::string PhoneNumber() const override;
    enumFormType FormType() const override;
    std::string DocumentID() const override;
    std::string ContactName() const override;
    std::int16_t Hours() const override;
    std::int16_t Minutes() const override;
    int GSTOption() const override;
    bool FuelTaxCreditClaimed() const override;
    int InstalmentOption() const override;
    bool IsAnnual() const override;

private:
    // Fails for an unknown name, whereas Links below returns null.
    const CValue& Cell(const std::string& cell) const;
    const CLinkList* Links(const std::string& cell) const;

    const CData& data_;
};

}  // namespace Quorvan93
