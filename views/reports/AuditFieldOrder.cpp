/*
 * Builds the ordered cell lists of the audit report from the form style, the sections the
 * statement uses and the detailed flag. AuditSections tests each section in turn and adds a list
 * only for one that is reported, so the order of its tests is the order of the sections.
 * AuditSummaryFields gives the closing list separately. The two must agree on cell 9, which
 * belongs to the withholding list on some forms and to the summary on the others. No state is kept
 * between calls.
 */
#include "views/reports/AuditFieldOrder.h"

#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/FormTypes.h"
#include "data/model/InstalmentCells.h"
#include "data/model/WithholdingTotal.h"

namespace Panora93 {

using namespace Quorvan93;

namespace {

// Only cell and links reach the caller; detailedOnly just decides whether the row is taken.
struct FieldEntry {
    const char* cell;
    bool links;
    bool detailedOnly;
};

constexpr bool L = true;
constexpr bool D = true;

// The rows are listed in table order. The summary layout takes the nine without D, G1 to G3, G10,
// G11 and G21 to G24; the detailed one takes all 24.
const FieldEntry kGSTFields[] = {
    {"G1", L, false},      {"G2", L, false},      {"G3", L, false},      {"G4", L, D},
    {"G5", false, D},      {"G6", false, D},      {"G7", false, D},      {"G8", false, D},
    {"G9", false, D},      {"G10", L, false},     {"G11", L, false},     {"G12", false, D},
    {"G13", L, D},         {"G14", L, D},         {"G15", L, D},         {"G16", false, D},
    {"G17", false, D},     {"G18", false, D},     {"G19", false, D},     {"G20", false, D},
    {"G21", false, false}, {"G22", false, false}, {"G23", false, false}, {"G24", false, false},
};

// One links flag covers the whole list, so a section that mixes both kinds is joined from two
// calls.
AuditSection Fields(std::initializer_list<const char*> cells, bool links = false) {
    AuditSection section;
    for (const char* cell : cells) section.push_back({cell, links});
    return section;
}

AuditSection GSTFields(enumStyle30 style, bool detailed) {
    AuditSection section;
    for (const auto& entry : kGSTFields) {
        if (entry.detailedOnly && !detailed) continue;
        // The annual information report asks for no total sales.
        if (std::string_view(entry.cell) == "G1" && style == enS30_Q) continue;
        section.push_back({entry.cell, entry.links});
    }
    return section;
}

AuditSection WithholdingFields(enumStyle30 style) {
    auto section = Fields({"W1", "W2", "W4", "W3"}, true);
    // The same test keeps 9 out of AuditSummaryFields, so the cell is listed once; change both
    // together.
    section.push_back({TotalsWithholdingAt9(style) ? "9" : "W5", false});
    return section;
}

AuditSection InstalmentFields(const CData& data) {
    // Any option other than 1 takes the T1 list below. Both lists end with T4.
    if (data.Header_Instalments()->InstalmentOption() == 1) {
        AuditSection section;
        for (const CellId cell : OptionOneInstalmentCellsOf(data.Style()).amounts)
            section.push_back({CellName(cell)});
        section.push_back({"T4"});
        return section;
    }
    auto section = Fields({"T1"}, true);
    for (const auto& field : Fields({"T2", "T3", "T11", "T4"})) section.push_back(field);
    return section;
}

// Forms G and P report these taxes even when section H7 is unused, and so does a fuel tax credit
// claim on any form.
bool ReportsOtherTaxes(const CData& data) {
    const enumStyle30 style = data.Style();
    return data.IsUsedSection("H7") || style == enS30_G || style == enS30_P ||
           data.Header_GST()->FuelTaxCreditClaimed();
}

}  // namespace

std::vector<AuditSection> AuditSections(const CData& data, bool detailed) {
    std::vector<AuditSection> sections;
    if (data.IsUsedSection("H2")) sections.push_back(GSTFields(data.Style(), detailed));
    if (data.IsUsedSection("H3")) sections.push_back(WithholdingFields(data.Style()));
    if (data.IsUsedSection("H4")) sections.push_back(InstalmentFields(data));
    if (ReportsOtherTaxes(data)) {
        auto section = Fields({"F1", "F2", "F3", "F4"});
        for (const auto& field : Fields({"1C", "1D", "1E", "7D"}, true)) section.push_back(field);
        sections.push_back(section);
    }
    return sections;
}

// None of these cells lists its links: 1C, 1D, 1E and 7D may appear a second time here, after the
// other taxes section has shown their records.
AuditSection AuditSummaryFields(const CData& data) {
    auto section = Fields({"1A", "1B", "1C", "1D", "1E", "1F", "1H", "2A", "2B", "4",
                           "5A", "5B", "6A", "6B", "7",  "7A", "7C", "7D", "8A", "8B"});
    // 9 on form I is the withholding total, which its own section lists.
    if (!TotalsWithholdingAt9(data.Style())) section.push_back({"9", false});
    return section;
}

}  // namespace Panora93
