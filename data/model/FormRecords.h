#pragma once
// The records a statement's form is decided by (its product, company and section headers), and
// what the form-type rules (FormLayout.h) make of them. The statement asks them of its own
// records; the look through a file before it is read asks them of copies that took the file's
// lines, so that a file whose statement could not be made is refused before anything changes.

#include "data/model/FormLayout.h"

namespace Quorvan93 {

class CProduct;
class CCompany;
class CHeaderGST;
class CHeaderWithholdings;
class CHeaderInstalments;
class CHeaderFBT;

struct FormRecords {
    const CProduct& product;
    const CCompany& company;
    const CHeaderGST& gst;
    const CHeaderWithholdings& withholdings;
    const CHeaderInstalments& instalments;
    const CHeaderFBT& fbt;
};

// What the form-type rules read of the records.
LayoutSettings SettingsOf(const FormRecords& records);
// Whether the statement reports any of its four sections in its month, its form type and
// sections decided as the read decides them. The statement date must be one.
bool ReportsAnySection(const FormRecords& records);

}  // namespace Quorvan93
