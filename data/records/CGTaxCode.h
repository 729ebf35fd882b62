#pragma once
// One GST tax code as the host exports it, in one of three kinds: the base record, its
// purchases variant "(P)" and its sales variant "(S)". A variant offers the negative part of
// one side of the GST worksheet as a positive amount on the other side.
//
// The per-cell amounts follow the GST calculation worksheet and are computed afresh on every
// call from the stored values, the statement's GST and FBT headers and the links. Where a
// member is also a member of IData (TaxAmount, ExpectedTax) it answers in the interface's
// currency type; the other amounts are doubles.

#include <string>
#include <vector>

#include "data/model/Enums.h"
#include "data/model/IData.h"
#include "data/records/TaxCodeRecord.h"

namespace platform {
class LineWriter;
}
namespace Canvora93 {
class clsParser;
}

namespace Quorvan93 {

class CData;
class CGTaxCodes;
class CellSet;

class CGTaxCode : public TaxCodeRecord<CGTaxCodes> {
public:
    // The tag of the error box of a failure while the record reads its line.
    static constexpr const char* kLoadTag = "CGTaxCode:Load";

    double GST_SaleValue() const { return line_->SaleValue; }
    void GST_SaleValue(double value) { line_.Edit().SaleValue = value; }
    double GST_PurchaseValue() const { return line_->PurchaseValue; }
    void GST_PurchaseValue(double value) { line_.Edit().PurchaseValue = value; }
    double GST_TaxCollected() const { return line_->TaxCollected; }
    void GST_TaxCollected(double value) { line_.Edit().TaxCollected = value; }
    double GST_TaxPaid() const { return line_->TaxPaid; }
    void GST_TaxPaid(double value) { line_.Edit().TaxPaid = value; }

    // What the record gives the cell.
    double Value(const std::string& cell) const;
    // Whether the record's negative amount at the cell is already taken, as a positive one,
    // by its counterpart linked on the other side of the worksheet.
    bool IsSelectedAsPositive(const std::string& cell) const;
    // For a variant: whether its base record may be linked on the other side.
    bool IsListedAsPositive(const std::string& cell) const;
    // The simplified accounting factor of the cell (1 where it does not apply).
    double SimplifiedPercentage(const std::string& cell) const;
    Currency TaxAmount(const std::string& cell) const override;
    double TaxInclusive(const std::string& cell) const;
    double Tax(const std::string& cell) const;
    double TaxExclusive(const std::string& cell) const;
    Currency ExpectedTax(const std::string& cell) const override;
    // The account behind the amount at the cell; empty where the record is not listed.
    std::string LinkedAccount(const std::string& cell) const override;
    // Copies the stored values; never IsNew and never the parent.
    void Copy(const CGTaxCode& Source);
    bool IsListed(const std::string& cell) const override;
    bool IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const override;
    // The wine equalisation codes between which a link at G1 is paired.
    bool IsWEG() const;
    bool IsWET() const;

    // IData.
    Currency Amount(const std::string& strCell) const override;
    Currency IncAmount(const std::string& strCell) const override;
    Currency ExAmount(const std::string& strCell) const override;
    Currency AccountAmount(const std::string& strCell) const override;
    Currency Rounding(const std::string& strCell) const override;
    bool IsLinkedAccount(const std::string& strCell,
                         const std::string& strAccountNumber) const override;
    platform::Variant GSTTaxAmount(const std::string& strCell) const override;
    platform::Variant GSTIncAmount(const std::string& strCell) const override;

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    template <class, class>
    friend class RecordList;
    template <class, class>
    friend class TaxCodeList;
    void Load(const std::string& line);
    void Load(records::TaxCodeLineReading& reading);
    void Output(platform::LineWriter& file, bool setup) const;

private:
    struct Parts {
        double inclusive;
        double tax;
        double exclusive;
    };

    bool IsBase() const { return extraCode_.empty(); }
    bool IsPurchases() const { return extraCode_ == "(P)"; }
    bool IsSales() const { return extraCode_ == "(S)"; }
    bool IsWithholding() const;
    // The amount of the base record, the purchases variant or the sales variant; 0 for a
    // record of any other kind.
    double ByKind(double base, double purchases, double sales) const;
    CData& Statement() const;
    bool IsFBTReported() const;
    bool IsSimplifiedRate(const std::string& cell) const;
    bool IsLinkedAt(const std::string& cell, const std::string& universalCode) const;
    bool IsLinkedAtAny(const CellSet& cells, const std::string& universalCode) const;
    const CGTaxCode& BaseRecord() const;

    double RawValue(const std::string& cell) const;
    double TaxValue(const std::string& cell) const;
    double RawTax(const std::string& cell) const;
    double CellTax(const std::string& cell) const;
    Parts PartsAt(const std::string& cell) const;
    double ExpectedTaxValue(const std::string& cell) const;
    double RawExpectedTax(const std::string& cell) const;
    double CalcExpectedTax(const std::string& cell) const;
    bool CellRule(const std::string& cell) const;
    bool SideRule(const std::string& cell) const;
};

}  // namespace Quorvan93
