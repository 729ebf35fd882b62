#pragma once
// What a GST tax code and its FBT twin share: the fields of their D0 line, their identity (the
// code, the rate and the variant) and the setters that keep their list's index in step with it.
// The two differ in the names of their amounts and in what they give the cells.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/model/Enums.h"
#include "data/model/IData.h"
#include "data/records/TaxCodeLine.h"

namespace platform {
class LineWriter;
}
namespace Canvora93 {
class clsParser;
}

namespace Quorvan93 {

namespace records {

// What a GST or FBT tax code gives a GST-inclusive total: the amount with its tax for GST,
// the tax alone for sales tax, the amount without tax for every other type.
template <class Code>
platform::Variant GSTIncAmountOf(const Code& record, enumTaxType type, const std::string& cell) {
    switch (type) {
        case enTT_GST:
            return record.TaxInclusive(cell);
        case enTT_SalesTax:
            return record.Tax(cell);
        default:
            return record.TaxExclusive(cell);
    }
}

}  // namespace records

template <class List>
class TaxCodeRecord : public IData {
public:
    std::string Section() const override { return "D0"; }
    const std::string& code() const { return line_->code; }
    void code(const std::string& value);
    // A variant's description is its line's with the variant's suffix, written out at the first
    // asking: the variants share their base record's line rather than each holding a copy.
    const std::string& Description() const {
        return descriptionSuffix_.empty() ? line_->Description : VariantDescription();
    }
    void Description(std::string value) {
        descriptionSuffix_ = {};
        line_.Edit().Description = std::move(value);
    }
    std::string TaxTypeString() const;
    enumTaxType TaxType() const { return line_->TaxType; }
    void TaxType(enumTaxType value) { line_.Edit().TaxType = value; }
    const std::string& LinkCollected() const { return line_->LinkCollected; }
    void LinkCollected(const std::string& value) { line_.Edit().LinkCollected = value; }
    const std::string& LinkPaid() const { return line_->LinkPaid; }
    void LinkPaid(const std::string& value) { line_.Edit().LinkPaid = value; }
    double Rate() const { return line_->Rate; }
    void Rate(double value);
    List* parent() const { return parent_; }
    // Empty for the base record, "(P)" for the purchases variant, "(S)" for the sales variant.
    const std::string& ExtraCode() const { return extraCode_; }
    void ExtraCode(std::string_view value);
    // A code the saved setup did not know; set only by the setup merge.
    bool IsNew() const { return isNew_; }
    void IsNew(bool value) { isNew_ = value; }

    // The code and the rate's text ("GST10"); the code and ExtraCode ("GST(P)"); all three,
    // the record's identity in its list and in links ("GST10(P)").
    std::string BaseCode() const;
    std::string ExtCode() const;
    std::string UniversalCode() const override { return CodeKey(); }
    // UniversalCode, kept until the identity changes, so that lookups compare it without
    // writing the rate's text each time.
    const std::string& CodeKey() const final {
        return universalCodeKnown_ ? universalCode_ : WorkOutCodeKey();
    }

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    template <class, class>
    friend class RecordList;
    template <class, class>
    friend class TaxCodeList;
    void SetParent(List* list) { parent_ = list; }

protected:
    // The identity changed: the list's index and the links' positions are out of date.
    void IdentityChanged() const;
    // The D0 line in and out; a failure shows the error box with the member's tag. A new
    // record goes into a full line only while the GST section is used.
    void LoadLine(const std::string& line, const char* tag);
    void LoadLine(records::TaxCodeLineReading& reading, const char* tag);
    // Adds `suffix` (a literal) to the description of a variant just loaded, as the setter
    // would.
    void DescribeVariant(std::string_view suffix) {
        descriptionSuffix_ = suffix;
        variantDescription_.reset();
    }
    void OutputLine(platform::LineWriter& file, bool setup, const char* tag) const;

    records::SharedTaxCodeLine line_;
    // Empty but for a variant whose description has not been set since it was loaded.
    std::string_view descriptionSuffix_;
    std::string extraCode_;
    bool isNew_ = false;
    List* parent_ = nullptr;

private:
    const std::string& WorkOutCodeKey() const;
    const std::string& VariantDescription() const;

    // UniversalCode as last worked out; every change of the code, the rate or ExtraCode goes
    // through IdentityChanged. (BaseCode is kept with the line.)
    mutable std::string universalCode_;
    mutable bool universalCodeKnown_ = false;
    // Made only for a variant whose description is asked for: most records never are, and
    // a text of their own would take a quarter of each.
    mutable std::unique_ptr<std::string> variantDescription_;
};

}  // namespace Quorvan93
