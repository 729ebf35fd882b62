#pragma once
// The PAYG withholding tax codes of the data file. Only codes that may be linked at one of
// W1 to W4 enter the list, each universal code once.

#include "data/records/CWTaxCode.h"
#include "data/records/RecordList.h"
#include "data/records/SharedPool.h"

namespace Quorvan93 {

class CWTaxCodes : public RecordList<CWTaxCodes, CWTaxCode> {
public:
    CWTaxCodes() : RecordList("CWTaxCodes", Misses::Reported) {}

    std::string Section() const { return "D1"; }
    // Stores a copy of the code when the list lacks its universal code and the code may be
    // linked at one of W1 to W4.
    void Add(const CWTaxCode& TaxCode);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void Load(const std::string& line);
    void Load(const Canvora93::clsParser& fields);
    // Stores a record of this list's own, as Add stores its copy.
    void Keep(RecordPtr record);
    // Orders each run of adjacent voluntary-withholding codes by rate, then code; no other
    // code moves.
    void Sort();

    // Where the records a file brings are made.
    records::SharedPool<CWTaxCode> loaded_;
};

}  // namespace Quorvan93
