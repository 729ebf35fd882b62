#pragma once
// The form-type rules: which paper form a statement is printed on, which of the four sections
// it carries and reports, and which of the 65 cells appear on it. They are functions of the
// statement's settings alone, so that the statement (CData) and anyone checking the rules ask
// the same code.

#include <functional>
#include <optional>
#include <string>

#include "data/model/Enums.h"

namespace Quorvan93 {

// What the rules read of a statement: the product, company and section-header settings.
struct LayoutSettings {
    bool Annual = false;
    // The month of the statement date, 1 to 12.
    int Month = 0;
    // The month number of the last month of the income year; 0 when it is not a month name.
    int LastMonthID = 0;
    // The last month of the income year exactly as read.
    std::string LastMonth;
    enumReportingPeriod GSTPeriod = enRPNever;
    enumReportingPeriod WithholdingsPeriod = enRPNever;
    enumReportingPeriod InstalmentsPeriod = enRPNever;
    enumReportingPeriod FBTPeriod = enRPNever;
    int GSTOption = 1;
    bool FuelTaxCreditClaimed = false;
    int InstalmentOption = 1;
    enumCalcMethod CalculationMethod = enCMCalculationSheet;
};

// The used flags of the GST ("H2"), withholding ("H3"), instalment ("H4") and FBT ("H7")
// sections.
struct UsedSections {
    bool GST = false;
    bool Withholdings = false;
    bool Instalments = false;
    bool FBT = false;

    // The flag of a section code; any other text counts as used.
    bool Of(const std::string& Section) const;
};

namespace FormLayout {

// The form type the settings call for; enS30_NoStyle when no form fits them.
enumStyle30 StyleOf(const LayoutSettings& settings);
// The company's form type for a form type: the kind of its row (FormTypes.h); without a form
// type the one read from the data file stays.
enumFormType FormTypeOf(enumStyle30 style, enumFormType asRead);

// The statement month ends a quarter of the income year.
bool IsInstalmentQuarter(int Month, int LastMonthID);
// The form type carries the section; a form type P or Z carries FBT only while FBT is reported.
// Any other section text, and every section without a form type, counts as carried.
bool CarriesSection(enumStyle30 style, const std::string& Section, enumReportingPeriod fbtPeriod);
// The form type carries the PAYG instalment section (H4): A, B, C, G, J, N, U, V and Y. No form
// type carries none.
bool CarriesPAYGInstalment(enumStyle30 style);
// The form type carries the FBT instalment (F1 to F4, 6A, 6B): C, G, J, V and Y. P and Z carry
// the FBT section too, but for wine equalisation tax and luxury car tax (1C to 1F) alone, as
// the annual GST return has no FBT instalment. No form type carries none.
bool CarriesFBTInstalment(enumStyle30 style);
// A section with this reporting period reports in the statement month. The month is needed only
// for quarterly and yearly periods; when it is then missing (the statement date does not read as
// a date) this fails with a type mismatch.
bool IsUsedPeriod(enumReportingPeriod aReportingPeriod, const std::string& Section,
                  std::optional<int> Month, const std::string& LastMonth);

// Whether a section with a reporting period reports in the statement month, as the caller asks it.
using PeriodTest = std::function<bool(enumReportingPeriod, const std::string&)>;
// The sections used in the statement, given its form type and its company form type.
UsedSections UsedSectionsOf(const LayoutSettings& settings, enumStyle30 style,
                            enumFormType formType, const PeriodTest& isUsedPeriod);
// The same with the settings' own month.
UsedSections UsedSectionsOf(const LayoutSettings& settings, enumStyle30 style,
                            enumFormType formType);

// The section code of a cell; the empty text for the summary cells and any other text.
std::string SectionOfCell(const std::string& cell);
// The 21 cells the statement computes from others.
bool IsTotalCell(const std::string& cell);
// The cell appears on the statement.
bool UsesCell(const std::string& cell, const LayoutSettings& settings, enumStyle30 style,
              const UsedSections& sections);

// The company's identifier with its blanks removed is an ABN (11 characters) or a TFN (9 or 8);
// on a BAS it is always an ABN.
bool IsABN(enumFormType formType, const std::string& ABN);
bool IsTFN(enumFormType formType, const std::string& ABN);

}  // namespace FormLayout

}  // namespace Quorvan93
