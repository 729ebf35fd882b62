#pragma once
// The stored values of one GST or FBT tax code and their "D0" line. The host's "D5" line has
// the layout of the full D0 line and is read the same way; it is never written.

#include <memory>
#include <string>

#include "data/model/Enums.h"
#include "data/records/RecordRevisions.h"

namespace Canvora93 {
class clsParser;
}

namespace Quorvan93::records {

struct TaxCodeLine {
    std::string code;
    std::string Description;
    enumTaxType TaxType = enTT_GST;
    std::string LinkCollected;
    std::string LinkPaid;
    double Rate = 0;
    double SaleValue = 0;
    double PurchaseValue = 0;
    double TaxCollected = 0;
    double TaxPaid = 0;

    // Stores the fields of the line one by one; answers whether no number field failed (each
    // failure shows the error box).
    bool Read(const Canvora93::clsParser& fields);
    // Read of the code and the number fields alone (the same values there, the same boxes), for
    // a caller that wants only the codes of the line's records.
    bool ReadCodeAndNumbers(const Canvora93::clsParser& fields);
    // The full line, or the setup line: the identity fields (code, tax type, rate) only.
    std::string Text(bool setup) const;

    // The code and the rate's text ("GST10"), written out at the first asking and kept with
    // the line, so that the six records sharing it share the text too. Reading the line forgets
    // it, and so does SharedTaxCodeLine::Edit, through which a record changes the code or rate.
    const std::string& BaseCode() const;
    void ForgetBaseCode() { baseCodeKnown_ = false; }

private:
    mutable std::string baseCode_;
    mutable bool baseCodeKnown_ = false;
};

// The fields of one D0 line, shared by the records made from it until one of them changes a
// field, which then takes a copy of its own: the GST and FBT lists make three records each of
// every line (the variants telling their descriptions by a suffix of their own), which kept six
// copies of the same texts.
class SharedTaxCodeLine {
public:
    // A record made empty reads the one blank line, without holding it, until its first
    // change: the lists make their records empty only to give them the line of a reading at
    // once, and taking a share of the blank line for each would cost two counts changed.
    SharedTaxCodeLine() = default;
    const TaxCodeLine* operator->() const { return &**this; }
    const TaxCodeLine& operator*() const { return line_ ? *line_ : *Blank(); }
    // Both count as a change of the tax code's amounts (RecordRevisions.h).
    TaxCodeLine& Edit() {
        records::TaxCodeChanged();
        if (!line_ || line_.use_count() > 1) line_ = std::make_shared<TaxCodeLine>(**this);
        line_->ForgetBaseCode();
        return *line_;
    }
    // The line's BaseCode; the blank line's is written once for every record that reads it.
    const std::string& BaseCode() const;
    void Share(const SharedTaxCodeLine& other) {
        records::TaxCodeChanged();
        line_ = other.line_;
    }

private:
    static const std::shared_ptr<TaxCodeLine>& Blank();

    std::shared_ptr<TaxCodeLine> line_;
};

// One D0 line read once for all the records made from it (the GST and FBT lists make three
// each). A field that fails shows the error box each time a record reads it, so when one failed
// only the first record takes this reading and each later one reads the fields again.
class TaxCodeLineReading {
public:
    // What the reading keeps: the line, which the records share, or only the code and the rate,
    // where only the codes of the line's records are wanted (the setup merge): then Give gives no
    // line, and each record reads its own.
    enum class Keeps { Line, Codes };

    explicit TaxCodeLineReading(const Canvora93::clsParser& fields, Keeps keeps = Keeps::Line);
    TaxCodeLineReading(const TaxCodeLineReading&) = delete;
    TaxCodeLineReading& operator=(const TaxCodeLineReading&) = delete;

    // Gives one more record the line, which holds the text of its code and rate; false when
    // the record must read the line itself (ReadAgain).
    bool Give(SharedTaxCodeLine& line);
    // The text of the code and rate of one more record that keeps nothing else of the line: as
    // Give answers it, or from the line read again (ReadAgain) when Give would answer false.
    std::string NextBaseCode(const char* tag);
    // The record's own reading of the line, for a record that Give answers false; a failure
    // shows the error box with `tag`.
    void ReadAgain(TaxCodeLine& line, const char* tag) const;

private:
    const Canvora93::clsParser& fields_;
    Keeps keeps_;
    SharedTaxCodeLine line_;
    bool clean_ = false;
    bool given_ = false;
    // The text of the code and rate where the reading keeps only the codes.
    std::string baseCode_;
};

}  // namespace Quorvan93::records
