#pragma once
// The stored values of one GST or FBT tax code and their "D0" line. The host's "D5" line has
// the layout of the full D0 line and is read the same way; it is never written.

#include <string>

#include "data/model/Enums.h"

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

    // Stores the fields of the line one by one; a failure leaves the later fields as they were.
    void Read(const std::string& line);
    // The same from the line's fields; answers whether no number field failed (each failure
    // shows the error box).
    bool Read(const Canvora93::clsParser& fields);
    // The full line, or the setup line: the identity fields (code, tax type, rate) only.
    std::string Text(bool setup) const;
};

}  // namespace Quorvan93::records
