#pragma once
// One FBT tax code: the twin of a GST code, read from the same line with the same variants.
// No cell lists it; its amounts at the FBT cells 1C, 1D and 1E are for the reports, since
// those cells are served by the GST codes.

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

class CFTaxCodes;

class CFTaxCode : public TaxCodeRecord<CFTaxCodes> {
public:
    // The tag of the error box of a failure while the record reads its line.
    static constexpr const char* kLoadTag = "CFTaxCode:Load";

    double SaleValue() const { return line_->SaleValue; }
    void SaleValue(double value) { line_.Edit().SaleValue = value; }
    double PurchaseValue() const { return line_->PurchaseValue; }
    void PurchaseValue(double value) { line_.Edit().PurchaseValue = value; }
    double TaxCollected() const { return line_->TaxCollected; }
    void TaxCollected(double value) { line_.Edit().TaxCollected = value; }
    double TaxPaid() const { return line_->TaxPaid; }
    void TaxPaid(double value) { line_.Edit().TaxPaid = value; }

    // 0 at every cell.
    double Value(const std::string& cell) const;
    Currency TaxAmount(const std::string& cell) const override;
    double TaxInclusive(const std::string& cell) const;
    double Tax(const std::string& cell) const;
    double TaxExclusive(const std::string& cell) const;
    Currency ExpectedTax(const std::string& cell) const override;
    // Empty at every cell.
    std::string LinkedAccount(const std::string& cell) const override;
    // Copies the stored values; never IsNew and never the parent.
    void Copy(const CFTaxCode& Source);
    // False at every cell.
    bool IsListed(const std::string& cell) const override;
    bool IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const override;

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
    Parts PartsAt(const std::string& cell) const;
};

}  // namespace Quorvan93
