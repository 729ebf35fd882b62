#pragma once
// The setup's records as the merge compares them with the statement's: by universal code only.
// Each list keeps the codes that the statement's list of those records would keep, in its
// order (a code held already is dropped, or, for accounts, kept again), and reading a line
// shows the boxes that loading it into that list shows: one for each number field that fails
// (for each record made from the line), then the overflow of a full list. The withholding
// codes are not among them: which of them a list keeps depends on more than their code.

#include "data/records/RecordCodes.h"

namespace Canvora93 {
class clsParser;
}

namespace Quorvan93 {

class CData;

struct SetupRecordCodes {
    // Room for as many codes as the statement's lists hold: a setup mostly holds the very
    // records of its data file.
    void ReserveLike(const CData& data);
    // A D0 line: the codes that the GST list and the FBT list both make from it.
    void LoadTaxCodes(const Canvora93::clsParser& fields);
    // A D2 line.
    void LoadPayroll(const Canvora93::clsParser& fields);
    // A D3 line.
    void LoadAccount(const Canvora93::clsParser& fields);
    // A D6 line.
    void LoadFTCCode(const Canvora93::clsParser& fields);

    // The GST and FBT lists make the same codes from the same lines and keep them alike, so
    // one list stands for both.
    records::RecordCodes taxCodes;
    records::RecordCodes payrolls;
    records::RecordCodes accounts;
    records::RecordCodes ftcCodes;
};

}  // namespace Quorvan93
