#pragma once
// One PAYG withholding tax code. Voluntary-withholding codes serve W1 and W2, no-ABN codes W3
// and W4 (in the host's entry-level edition the voluntary codes serve W3 and W4 as well). The
// D1 line holds the tax paid with its sign reversed; Withholdings_TaxPaid reads and writes the
// amount itself.

#include <string>
#include <vector>

#include "data/model/Enums.h"
#include "data/model/IData.h"

namespace platform {
class LineWriter;
}
namespace Canvora93 {
class clsParser;
}

namespace Quorvan93 {

class CData;
class CWTaxCodes;

class CWTaxCode : public IData {
public:
    std::string Section() const override { return "D1"; }
    CWTaxCodes* parent() const { return parent_; }
    const std::string& code() const { return code_; }
    void code(const std::string& value);
    const std::string& Description() const { return description_; }
    void Description(const std::string& value) { description_ = value; }
    std::string TaxTypeString() const;
    enumTaxType TaxType() const { return taxType_; }
    void TaxType(enumTaxType value) { taxType_ = value; }
    const std::string& LinkCollected() const { return linkCollected_; }
    void LinkCollected(const std::string& value) { linkCollected_ = value; }
    const std::string& LinkPaid() const { return linkPaid_; }
    void LinkPaid(const std::string& value) { linkPaid_ = value; }
    double Rate() const { return rate_; }
    void Rate(double value);
    double Withholdings_PurchaseValue() const { return purchaseValue_; }
    void Withholdings_PurchaseValue(double value) { purchaseValue_ = value; }
    double Withholdings_TaxPaid() const { return -storedTaxPaid_; }
    void Withholdings_TaxPaid(double value) { storedTaxPaid_ = -value; }
    bool IsNew() const { return isNew_; }
    void IsNew(bool value) { isNew_ = value; }
    // The code and the rate's text ("VW5", "VW46.5").
    std::string UniversalCode() const override { return CodeKey(); }
    // The universal code, kept until the code or the rate changes (both setters and Load say
    // so), so that lookups compare it without writing the rate's text each time.
    const std::string& CodeKey() const final {
        return universalCodeKnown_ ? universalCode_ : WorkOutCodeKey();
    }

    // The purchase value at W1 and the tax withheld at W2 to W4, by the kind of code.
    double Value(const std::string& cell) const;
    // The purchase value less the tax withheld.
    double TaxInclusive() const;
    // The tax contained in TaxInclusive at the code's rate, negated.
    Currency ExpectedTax(const std::string& cell) const override;
    // LinkPaid at W2, W3 and W4.
    std::string LinkedAccount(const std::string& cell) const override;
    // Copies the stored values; never IsNew and never the parent.
    void Copy(const CWTaxCode& Source);
    bool IsListed(const std::string& cell) const override;
    bool IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const override;

    // IData.
    Currency Amount(const std::string& strCell) const override;
    Currency IncAmount(const std::string& strCell) const override;
    Currency ExAmount(const std::string& strCell) const override;
    Currency TaxAmount(const std::string& strCell) const override;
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
    friend class CWTaxCodes;
    void SetParent(CWTaxCodes* list) { parent_ = list; }
    void Load(const std::string& line);
    void Load(const Canvora93::clsParser& fields);
    void Output(platform::LineWriter& file, bool setup) const;

private:
    CData& Statement() const;
    double CalcExpectedTax() const;
    void IdentityChanged() const;
    const std::string& WorkOutCodeKey() const;

    std::string code_;
    std::string description_;
    enumTaxType taxType_ = enTT_GST;
    std::string linkCollected_;
    std::string linkPaid_;
    double rate_ = 0;
    double purchaseValue_ = 0;
    double storedTaxPaid_ = 0;
    bool isNew_ = false;
    CWTaxCodes* parent_ = nullptr;
    mutable std::string universalCode_;
    mutable bool universalCodeKnown_ = false;
};

}  // namespace Quorvan93
