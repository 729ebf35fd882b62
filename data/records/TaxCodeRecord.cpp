/*
 * Keeps a tax code record's identity in step with its line, which it may share with other records.
 * Setters of the code and rate go through Edit, which first copies a shared line, and then through
 * IdentityChanged, which drops the kept universal code and tells the parent list. Loading ends in
 * the same call.
 */
#include "data/records/TaxCodeRecord.h"

#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/RecordRevisions.h"
#include "data/records/RecordSupport.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"

namespace Quorvan93 {

template <class List>
void TaxCodeRecord<List>::code(const std::string& value) {
    line_.Edit().code = value;
    IdentityChanged();
}

template <class List>
void TaxCodeRecord<List>::Rate(double value) {
    line_.Edit().Rate = value;
    IdentityChanged();
}

template <class List>
void TaxCodeRecord<List>::ExtraCode(std::string_view value) {
    // Held by the record and not the line, so records sharing one line can still differ in their
    // universal codes.
    extraCode_ = value;
    IdentityChanged();
}

template <class List>
void TaxCodeRecord<List>::IdentityChanged() const {
    // Cleared before the list is told, so a key asked for from then on is worked out anew.
    universalCodeKnown_ = false;
    if (parent_ == nullptr) return;
    records::RecordIdentityChanged();
    Internal::IdentityChanged(*parent_);
}

template <class List>
std::string TaxCodeRecord<List>::TaxTypeString() const {
    return modInternalData::TaxTypeToText(line_->TaxType);
}

template <class List>
std::string TaxCodeRecord<List>::BaseCode() const {
    return line_.BaseCode();
}

template <class List>
std::string TaxCodeRecord<List>::ExtCode() const {
    // Leaves the rate out, unlike the universal code: GST at rate 10 with "(P)" gives "GST(P)"
    // here and "GST10(P)" there.
    return line_->code + extraCode_;
}

template <class List>
const std::string& TaxCodeRecord<List>::WorkOutCodeKey() const {
    // Written into the text kept for it, without a joined copy moved in.
    universalCode_.assign(line_.BaseCode()).append(extraCode_);
    universalCodeKnown_ = true;
    return universalCode_;
}

template <class List>
const std::string& TaxCodeRecord<List>::VariantDescription() const {
    // The line's description changes only with a new line, through the setter or a load, and
    // both take the suffix away.
    if (!variantDescription_) {
        variantDescription_ = std::make_unique<std::string>(line_->Description);
        variantDescription_->append(descriptionSuffix_);
    }
    return *variantDescription_;
}

template <class List>
void TaxCodeRecord<List>::LoadLine(const std::string& line, const char* tag) {
    const auto fields = SplitFields(line);
    records::TaxCodeLineReading reading(fields);
    LoadLine(reading, tag);
}

template <class List>
void TaxCodeRecord<List>::LoadLine(records::TaxCodeLineReading& reading, const char* tag) {
    // A load takes the suffix away, so TaxCodeList::Load describes its variants only after loading
    // them.
    descriptionSuffix_ = {};
    if (reading.Give(line_)) {
        IdentityChanged();
        return;
    }
    // Where other records hold the line, Edit copies it first, so this reading changes no record
    // but this one.
    reading.ReadAgain(line_.Edit(), tag);
    IdentityChanged();
}

template <class List>
void TaxCodeRecord<List>::OutputLine(platform::LineWriter& file, bool setup,
                                     const char* tag) const {
    platform::Guarded(tag, [&] {
        const CData* statement = parent_ != nullptr ? parent_->parent() : nullptr;
        // The extra code is not looked at here; TaxCodeList::WritesOwnLine tells base records from
        // variants.
        if (records::WritesLine(setup, isNew_, statement, "H2")) file.WriteLine(line_->Text(setup));
    });
}

// The members are defined in this source file, so a further list type needs its own instantiation
// here to link.
template class TaxCodeRecord<CGTaxCodes>;
template class TaxCodeRecord<CFTaxCodes>;

}  // namespace Quorvan93
