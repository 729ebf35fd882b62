/*
 * Turns a field code into the text that stands above its section in the audit report.
 * SectionOfField sorts the code into a section; SectionTitle and SectionSettingLines both go
 * through it, then read the form's style or headers for the wording. ColumnHeadings tests the code
 * itself instead, because fields of one section can need different columns. Nothing is kept
 * between calls, so the report can ask for the setting lines twice, once to measure the room and
 * once to print, and gets the same answer while the data stays unchanged.
 */
#include "views/reports/AuditSectionText.h"

#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"
#include "data/model/FormLayout.h"
#include "platform/Regional.h"
#include "views/reports/ReportFormats.h"
#include "views/reports/SettingLines.h"

namespace Panora93 {

using namespace Quorvan93;

namespace {

// A period outside the three named ones reads as Never, whatever its value.
std::string ReportingPeriodLine(enumReportingPeriod period) {
    switch (period) {
        case enRPMonthly:
            return "Reporting Period - Monthly";
        case enRPQuarterly:
            return "Reporting Period - Quarterly";
        case enRPYearly:
            return "Reporting Period - Yearly";
        default:
            return "Reporting Period - Never";
    }
}

// Only the cash method is tested for; any other value prints as accrual.
std::string AccountingBasisLine(enumAccountingMethod method) {
    return method == enAMCash ? "Accounting Basis - Cash" : "Accounting Basis - Accrual";
}

// The fields of the section of the taxes beside GST, withholding and instalments.
constexpr CellSet kOtherTaxFields = kFBTLabelCells.With(kWETAndLCTCells).With({"7D"});

// Stops at the first used cell, and an empty set gives false.
bool AnyUsed(const CData& data, CellSet cells) {
    for (const auto& cell : cells.Names())
        if (data.IsUsedCell(cell)) return true;
    return false;
}

// The taxes of the section beside the FBT instalment that the form carries: wine equalisation
// and luxury car tax, fuel tax credits, or both.
std::vector<std::string> TaxesBesideFBT(enumStyle30 style) {
    // With no default case, a compiler can warn when a new style is missing here. The styles
    // listed last carry none of these taxes and share the empty result below.
    switch (style) {
        case enS30_C:
        case enS30_G:
        case enS30_P:
            return {"WET", "LCT"};
        case enS30_V:
        case enS30_Y:
        case enS30_Z:
            return {"WET", "LCT", "FTC"};
        case enS30_U:
        case enS30_W:
        case enS30_X:
            return {"FTC"};
        case enS30_A:
        case enS30_B:
        case enS30_D:
        case enS30_F:
        case enS30_I:
        case enS30_J:
        case enS30_N:
        case enS30_Q:
        case enS30_NoStyle:
            break;
    }
    return {};
}

// The section's taxes by name, the FBT instalment last where the form carries it ("FBT
// Instalments" where it is the only one).
std::string OtherTaxesTitle(enumStyle30 style) {
    std::vector<std::string> taxes = TaxesBesideFBT(style);
    // FBT is added after the others so that it ends the list. A style with no tax at all leaves
    // the title empty.
    if (FormLayout::CarriesFBTInstalment(style)) {
        if (taxes.empty()) return "FBT Instalments";
        taxes.emplace_back("FBT");
    }
    std::string title;
    for (std::size_t i = 0; i < taxes.size(); ++i) {
        // The last name is joined with "and", the ones between with commas: four taxes give "WET,
        // LCT, FTC and FBT", two give "WET and LCT", and a single one stands alone.
        if (i > 0) title += i + 1 == taxes.size() ? " and " : ", ";
        title += taxes[i];
    }
    return title;
}

std::vector<std::string> GSTLines(const CData& data) {
    const CHeaderGST& gst = *data.Header_GST();
    const bool annual = data.Product()->IsAnnual();
    // Option 3 is the instalment option. On a form that is not annual it swaps the basis and
    // method lines for the amount; an annual form keeps both lines beside the amount and drops the
    // period instead.
    const bool instalments = gst.GSTOption() == 3;
    return PrintedLines({
        {!annual, ReportingPeriodLine(gst.ReportingPeriod())},
        {true, "GST option - Option " + std::to_string(gst.GSTOption())},
        {instalments,
         "Instalment Amount - " + FormatReportAmount(gst.GSTInstalmentAmount().ToDouble())},
        {annual || !instalments, AccountingBasisLine(gst.AccountingMethod())},
        {annual || !instalments, gst.CalculationMethod() == enCMCalculationSheet
                                     ? "Reporting method - Calculation sheet"
                                     : "Reporting method - Derived from accounts"},
    });
}

std::vector<std::string> InstalmentLines(const CData& data) {
    const CHeaderInstalments& instalments = *data.Header_Instalments();
    const int option = instalments.InstalmentOption();
    // The rate belongs to option 2 and the amount to option 1, so at most one of the two is
    // switched on; another option switches on neither.
    return PrintedLines({
        {true, ReportingPeriodLine(instalments.ReportingPeriod())},
        {true, "Instalment Option - Option " + std::to_string(option)},
        {option == 2, "Instalment Rate " + platform::DoubleToText(instalments.CommissionersRate())},
        {option == 1, "Instalment Amount " + instalments.PAYGInstalmentAmount().ToText()},
        {true, AccountingBasisLine(instalments.AccountingMethod())},
    });
}

std::vector<std::string> OtherTaxLines(const CData& data) {
    // The WET & LCT line and the FTC line both take their period from the GST header, while the
    // FBT line is fixed to quarterly.
    const std::string period = data.Header_GST()->ReportingPeriodString();
    const bool fbt = data.IsUsedCell("F1");
    // The texts are built before their flags count, so the FBT header is read even when F1 is
    // unused and must exist on every call.
    return PrintedLines({
        {fbt, "FBT Reporting period - Quarterly"},
        {fbt, "ATO Instalment Amount - " +
                  FormatReportAmount(data.Header_FBT()->FBTInstalmentAmount().ToDouble())},
        {AnyUsed(data, kWETAndLCTCells), "WET & LCT Reporting Period - " + period},
        {data.IsUsedCell("7D"), "FTC Reporting Period - " + period},
    });
}

// The headings of tax code rows: code, description, rate, the amount before tax, and the tax
// under its own name.
AuditHeadings TaxCodeHeadings(bool detailed, const char* amount, const char* reported,
                              const char* tax) {
    // The detailed layout puts Rounding in slot 4 and its own reported heading in slot 5, which
    // moves the tax to slot 7. The `reported` text is used by the summary layout alone, where the
    // tax stands in slot 5.
    if (detailed)
        return {"Tax\r\nCode", "Description",       "Rate",       amount,
                "Rounding",    "Reported\r\nValue", "Difference", tax};
    return {"Tax\r\nCode", "Description", "Rate", amount, reported, tax, "", ""};
}

AuditHeadings InstalmentHeadings(const CData& data, bool detailed) {
    AuditHeadings headings;
    // Option 2 lists accounts and so names account columns; the other options show fields, with a
    // heading in the first slot only. The slots filled afterwards are the same for both.
    if (data.Header_Instalments()->InstalmentOption() == 2)
        headings = {"A/C No", "A/C Name", "", "Activity", "", "", "", ""};
    else
        headings[0] = "Field number & Description";
    if (detailed) {
        headings[4] = "Rounding";
        headings[5] = "Reported\r\nValue";
        headings[6] = "Difference";
    } else {
        headings[5] = "Reported value";
    }
    return headings;
}

AuditHeadings AccountHeadings(enumStyle30 style, bool detailed) {
    // Styles other than these three get eight empty slots, so no heading text is drawn for them.
    if (style != enS30_U && style != enS30_W && style != enS30_X) return {};
    if (detailed)
        return {"A/C No",   "A/C Name",          "",           "Activity",
                "Rounding", "Reported\r\nValue", "Difference", ""};
    return {"A/C No", "A/C Name", "", "Activity", "Reported value", "", "", ""};
}

}  // namespace

AuditSectionKind SectionOfField(const std::string& field) {
    // This test has to come before the one on the first letter: 7D, for example, matches none of
    // the letters below and would land in the summary.
    if (kOtherTaxFields.Has(field)) return AuditSectionKind::OtherTaxes;
    // An empty code is replaced by a blank, which also leads to the summary, so field[0] is not
    // used as a letter when there is none.
    switch (field.empty() ? ' ' : field[0]) {
        case 'G':
            return AuditSectionKind::GST;
        case 'W':
            return AuditSectionKind::Withholding;
        case 'T':
            return AuditSectionKind::Instalments;
        default:
            return AuditSectionKind::Summary;
    }
}

AuditSectionTitle SectionTitle(const CData& data, const std::string& field) {
    switch (SectionOfField(field)) {
        case AuditSectionKind::GST:
            return {"Goods and Services Tax"};
        case AuditSectionKind::Withholding:
            return {"PAYG Withholding"};
        case AuditSectionKind::Instalments:
            return {"PAYG Instalments"};
        case AuditSectionKind::OtherTaxes:
            return {OtherTaxesTitle(data.Style())};
        case AuditSectionKind::Summary:
            break;
    }
    // Only this title sets the summary flag; the titles above leave it at its default of false.
    return {"Summary Sheet", true};
}

// The report multiplies the number of lines returned here by the line step to decide whether a
// section still fits on the page, then prints the same lines. A change in what is returned
// therefore moves page breaks too.
std::vector<std::string> SectionSettingLines(const CData& data, const std::string& field) {
    switch (SectionOfField(field)) {
        case AuditSectionKind::GST:
            return GSTLines(data);
        case AuditSectionKind::Withholding: {
            const CHeaderWithholdings& withholdings = *data.Header_Withholdings();
            return {ReportingPeriodLine(withholdings.ReportingPeriod()),
                    AccountingBasisLine(withholdings.AccountingMethod())};
        }
        case AuditSectionKind::Instalments:
            return InstalmentLines(data);
        case AuditSectionKind::OtherTaxes:
            return OtherTaxLines(data);
        case AuditSectionKind::Summary:
            break;
    }
    return {};
}

std::string AuditFieldLabel(const CData& data, const std::string& field) {
    if (field == "1H") return "1H - GST Instalments";
    return field + " - " + data.GetCaption(field, false, false);
}

AuditHeadings ColumnHeadings(const CData& data, const std::string& field, bool links,
                             bool detailed) {
    // The tests run in order and the first match returns, so a new case must stand above any wider
    // one that would catch its fields.
    const char first = field.empty() ? ' ' : field[0];
    if (first == 'G')
        return TaxCodeHeadings(detailed, "Default\r\nValue", "Reported\r\nvalue", "GST\r\nAmount");
    if (first == 'W')
        return TaxCodeHeadings(detailed, "Amt Before\r\nWithholding", "Reported\r\nValue",
                               detailed ? "Withheld\r\nAmount" : "Withholding\r\nAmount");
    if (first == 'T') return InstalmentHeadings(data, detailed);
    if (first == 'F' || (links && kWETAndLCTCells.Has(field))) {
        // Headings are printed at a section's first used field and after page breaks, not at every
        // field. An F field therefore takes the tax code headings as soon as a WET or LCT cell is
        // used, even though it lists no tax codes under its own name.
        if (AnyUsed(data, kWETAndLCTCells))
            return TaxCodeHeadings(detailed, "Default\r\nValue", "Reported\r\nvalue",
                                   "Tax\r\nAmount");
        AuditHeadings headings{"Field Number & Description"};
        // The reported value sits in slot 5 in the detailed layout and slot 4 in the summary,
        // unlike 7D below, which uses slot 5 in both.
        headings[detailed ? 5 : 4] = detailed ? "Reported\r\nValue" : "Reported\r\nvalue";
        return headings;
    }
    if (field == "7D") {
        AuditHeadings headings{"Field Number & Description"};
        headings[5] = detailed ? "Reported Value" : "Reported\r\nValue";
        return headings;
    }
    // What is left depends on the form's style rather than the field, and includes WET and LCT
    // cells without linked records.
    return AccountHeadings(data.Style(), detailed);
}

}  // namespace Panora93
