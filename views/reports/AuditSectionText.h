#pragma once
// What the audit report prints above a section's fields: the section's title, its settings
// lines and the column headings of a field.

#include <array>
#include <string>
#include <vector>

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

enum class AuditSectionKind { GST, Withholding, Instalments, OtherTaxes, Summary };

AuditSectionKind SectionOfField(const std::string& field);

struct AuditSectionTitle {
    std::string text;
    // The summary's title stands in the larger title font.
    bool summary = false;
};

AuditSectionTitle SectionTitle(const Quorvan93::CData& data, const std::string& field);
std::vector<std::string> SectionSettingLines(const Quorvan93::CData& data,
                                             const std::string& field);

// The field and its caption ("G1 - Total sales"); 1H names the instalments instead.
std::string AuditFieldLabel(const Quorvan93::CData& data, const std::string& field);

// The eight heading slots over the columns, left to right; an empty slot is not drawn.
using AuditHeadings = std::array<std::string, 8>;
AuditHeadings ColumnHeadings(const Quorvan93::CData& data, const std::string& field, bool links,
                             bool detailed);

}  // namespace Panora93
