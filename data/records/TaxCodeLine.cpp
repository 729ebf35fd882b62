#include "data/records/TaxCodeLine.h"

#include "data/model/modInternalData.h"
#include "data/records/RecordSupport.h"
#include "tools/clsParser.h"

namespace Quorvan93::records {

void TaxCodeLine::Read(const std::string& line) {
    Canvora93::clsParser fields;
    fields.Initialize(line, "\t");
    code = fields.GetString(2);
    Description = fields.GetString(3);
    TaxType = modInternalData::TaxTypeFromText(fields.GetString(4));
    LinkCollected = fields.GetString(5);
    LinkPaid = fields.GetString(6);
    Rate = RateField(fields, 7);
    SaleValue = fields.GetNumber(8);
    PurchaseValue = fields.GetNumber(9);
    TaxCollected = fields.GetNumber(10);
    TaxPaid = fields.GetNumber(11);
}

std::string TaxCodeLine::Text(bool setup) const {
    const std::string type = modInternalData::TaxTypeToText(TaxType);
    if (setup)
        return JoinFields({"D0", code, "", type, "", "", NumberText(Rate), "", "", "", "", ""});
    return JoinFields({"D0", code, Description, type, LinkCollected, LinkPaid, NumberText(Rate),
                       NumberText(SaleValue), NumberText(PurchaseValue), NumberText(TaxCollected),
                       NumberText(TaxPaid)});
}

}  // namespace Quorvan93::records
