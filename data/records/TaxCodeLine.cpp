/*
 * Turns the fields of a D0 line into a tax code's stored values and back, and lets several records
 * take one reading. A TaxCodeLineReading parses the line when it is made; its line, or only its
 * code text, is then handed out until a failed number field sends later records to ReadAgain. The
 * parser is held by reference, so it must outlive the reading.
 */
#include "data/records/TaxCodeLine.h"

#include "data/model/modInternalData.h"
#include "data/records/RecordSupport.h"
#include "platform/ErrorBox.h"
#include "tools/clsParser.h"

namespace Quorvan93::records {

namespace {

// The number fields, which follow the texts; answers whether none failed (each failure shows
// the error box).
bool ReadNumbers(TaxCodeLine& line, const Canvora93::clsParser& fields) {
    // The code and the rate are read anew.
    line.ForgetBaseCode();
    bool failed = false;
    auto number = [&](int position) { return NumberField(fields, position, &failed); };
    line.Rate = RateThroughText(number(7));
    line.SaleValue = number(8);
    line.PurchaseValue = number(9);
    line.TaxCollected = number(10);
    line.TaxPaid = number(11);
    return !failed;
}

}  // namespace

bool TaxCodeLine::Read(const Canvora93::clsParser& fields) {
    code = fields.FieldView(2);
    Description = fields.FieldView(3);
    TaxType = modInternalData::TaxTypeFromText(fields.FieldView(4));
    LinkCollected = fields.FieldView(5);
    LinkPaid = fields.FieldView(6);
    return ReadNumbers(*this, fields);
}

bool TaxCodeLine::ReadCodeAndNumbers(const Canvora93::clsParser& fields) {
    code = fields.FieldView(2);
    return ReadNumbers(*this, fields);
}

const std::shared_ptr<TaxCodeLine>& SharedTaxCodeLine::Blank() {
    static const auto blank = std::make_shared<TaxCodeLine>();
    return blank;
}

const std::string& TaxCodeLine::BaseCode() const {
    // The text is kept until ForgetBaseCode is called, so whatever sets the code or Rate directly
    // must call it, or the old text is still given.
    if (!baseCodeKnown_) {
        baseCode_ = CodeWithRate(code, Rate);
        baseCodeKnown_ = true;
    }
    return baseCode_;
}

const std::string& SharedTaxCodeLine::BaseCode() const {
    if (line_) return line_->BaseCode();
    // BaseCode answers a reference into the temporary line, so the text is copied into the static
    // before that line goes.
    static const std::string blank = TaxCodeLine{}.BaseCode();
    return blank;
}

TaxCodeLineReading::TaxCodeLineReading(const Canvora93::clsParser& fields, Keeps keeps)
    : fields_(fields), keeps_(keeps) {
    if (keeps_ == Keeps::Codes) {
        // No line is made to be shared, and the texts that no code holds are not read.
        TaxCodeLine identity;
        clean_ = identity.ReadCodeAndNumbers(fields);
        baseCode_ = identity.BaseCode();
        return;
    }
    clean_ = line_.Edit().Read(fields);
}

bool TaxCodeLineReading::Give(SharedTaxCodeLine& line) {
    // The first record takes the line even when a field failed, since the reading has shown its
    // boxes already. With a failed rate and three records, the first gets true and the other two
    // false.
    if (keeps_ == Keeps::Codes || (given_ && !clean_)) return false;
    given_ = true;
    line.Share(line_);
    return true;
}

std::string TaxCodeLineReading::NextBaseCode(const char* tag) {
    if (given_ && !clean_) {
        TaxCodeLine line;
        ReadAgain(line, tag);
        return line.BaseCode();
    }
    given_ = true;
    return keeps_ == Keeps::Codes ? baseCode_ : line_.BaseCode();
}

void TaxCodeLineReading::ReadAgain(TaxCodeLine& line, const char* tag) const {
    platform::Guarded(tag, [&] { line.Read(fields_); });
}

std::string TaxCodeLine::Text(bool setup) const {
    const std::string type = modInternalData::TaxTypeToText(TaxType);
    // Fields stand where Read looks for them, counting from one: code 2, type 4, rate 7. The setup
    // line has twelve fields, the full line eleven.
    if (setup)
        return JoinFields({"D0", code, "", type, "", "", NumberText(Rate), "", "", "", "", ""});
    return JoinFields({"D0", code, Description, type, LinkCollected, LinkPaid, NumberText(Rate),
                       NumberText(SaleValue), NumberText(PurchaseValue), NumberText(TaxCollected),
                       NumberText(TaxPaid)});
}

}  // namespace Quorvan93::records
