#pragma once
// Which fields the audit report prints, in which order and grouped by section, for a
// statement and a layout. Fields the form type does not use are listed all the same: the
// report skips them as it comes to them.

#include <string>
#include <vector>

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

struct AuditField {
    std::string cell;
    // The field lists its linked records and a total row.
    bool links = false;
    bool operator==(const AuditField&) const = default;
};

// One section's fields; the section's title and settings go with its first used field.
using AuditSection = std::vector<AuditField>;

// GST, PAYG withholding, PAYG instalments, and WET, LCT, FBT and FTC, each only when the
// statement reports it. The detailed layout adds the GST worksheet fields.
std::vector<AuditSection> AuditSections(const Quorvan93::CData& data, bool detailed);
// The summary fields, which close every audit report.
AuditSection AuditSummaryFields(const Quorvan93::CData& data);

}  // namespace Panora93
