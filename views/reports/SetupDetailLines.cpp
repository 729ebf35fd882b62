/*
 * Turns the statement's section settings into the text lines of the setup report, without drawing
 * anything. Each section's function reads its header from CData, works out a few conditions from
 * the reporting period and the chosen option, and hands PrintedLines a table of condition and text
 * pairs, which keeps the rows whose condition holds, in table order. The texts of dropped rows are
 * built too, so every expression in a table must be able to run whatever the settings are.
 */
#include "views/reports/SetupDetailLines.h"

#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/FormLayout.h"
#include "data/model/FormTypes.h"
#include "platform/Regional.h"
#include "views/reports/ReportFormats.h"
#include "views/reports/SettingLines.h"

namespace Panora93 {

using namespace Quorvan93;

namespace {

std::string YesNo(bool value) { return value ? "Yes" : "No"; }

// Looked up by form type through EntryOf; the assertion below stops the build when an entry is
// missing or out of order, so a new form type needs its row here.
constexpr FormTypeEntry<const char*> kFormTypeDescriptions[] = {
    {enS30_A, "A (Quarterly BAS - GST, PAYG withholdings and PAYG instalment)"},
    {enS30_B, "B (PAYG instalments only)"},
    {enS30_C,
     "C (Quarterly BAS - GST, WET, LCT, PAYG withholding, PAYG instalment and FBT instalment)"},
    {enS30_D, "D (Quarterly BAS - GST)"},
    {enS30_F, "F (Quarterly BAS - GST and PAYG withholding)"},
    {enS30_G, "G (Monthly BAS - GST, WET, LCT, FBT, PAYG withholding and PAYG instalment)"},
    {enS30_I, "I (PAYG Withholding)"},
    {enS30_J, "J (Quarterly IAS - FBT, PAYG withholding and PAYG instalment)"},
    {enS30_N, "N (Annual Instalment Activity Statement"},
    {enS30_P, "P (Annual GST Return)"},
    {enS30_Q, "Q (Annual GST information report)"},
    {enS30_U, "U (Quarterly BAS - GST, FTC, PAYG withholdings and PAYG instalment)"},
    {enS30_V, "V (Monthly BAS - GST, WET, LCT, FTC, FBT, PAYG withholding and PAYG instalment)"},
    {enS30_W, "W (Quarterly BAS - GST and FTC)"},
    {enS30_X, "X (Quarterly BAS - GST, FTC and PAYG withholding)"},
    {enS30_Y,
     "Y (Quarterly BAS - GST, WET, LCT, FTC, PAYG withholding, PAYG instalment and FBT "
     "instalment)"},
    {enS30_Z, "Z (Annual GST Return and FTC)"},
};
static_assert(KeyedByFormType(kFormTypeDescriptions),
              "a description for each form type, in the order of enumStyle30");

}  // namespace

// EntryOf gives null for a style without an entry, which becomes an empty text here instead of a
// null pointer turned into a string.
std::string FormTypeDescription(enumStyle30 style) {
    const char* const* description = EntryOf(kFormTypeDescriptions, style);
    return description ? *description : "";
}

// With a period of enRPNever only the frequency and fuel tax credit lines remain. A quarterly
// period with option 3 gives frequency, basis, "Option - 3", instalment amount, fuel tax credits
// and period, and no calculation method or simplified accounting lines.
std::vector<std::string> GSTSetupLines(const CData& data) {
    const CHeaderGST& gst = *data.Header_GST();
    const enumReportingPeriod period = gst.ReportingPeriod();
    const bool reported = period != enRPNever;
    const bool quarterly = period == enRPQuarterly;
    const bool instalments = gst.GSTOption() == 3;
    // Simplified accounting is told only beside the calculation sheet method, and not under option
    // 3, which drops the method line as well.
    const bool simplifiedLine =
        gst.CalculationMethod() == enCMCalculationSheet && !instalments && reported;
    // Builds on simplifiedLine, so the two percentages cannot appear without the "Yes" line they
    // belong to.
    const bool percentages = simplifiedLine && gst.SimplifiedAccounting();
    return PrintedLines({
        {true, "Reporting Frequency - " + gst.ReportingPeriodString()},
        {reported, "Accounting Basis - " + gst.AccountingMethodString()},
        {quarterly, "Option - " + std::to_string(gst.GSTOption())},
        {instalments && quarterly,
         "Instalment Amount - " + FormatReportAmount(gst.GSTInstalmentAmount().ToDouble())},
        {true, "I Claim Fuel Tax Credits - " + YesNo(gst.FuelTaxCreditClaimed())},
        {!instalments && reported, "Calculation Method - " + gst.CalculationMethodString()},
        {simplifiedLine, "Simplified Accounting Method - " + YesNo(gst.SimplifiedAccounting())},
        {percentages, "GST-free Sales - " + platform::DoubleToText(gst.SalesPercentage())},
        {percentages, "GST-free Purchases - " + platform::DoubleToText(gst.PurchasesPercentage())},
        {reported, data.GetPeriodString("H2", true)},
    });
}

// A period of enRPNever leaves the frequency line alone; any other period adds the basis and the
// H3 period.
std::vector<std::string> WithholdingSetupLines(const CData& data) {
    const CHeaderWithholdings& withholdings = *data.Header_Withholdings();
    const bool reported = withholdings.ReportingPeriod() != enRPNever;
    return PrintedLines({
        {true, "Reporting Frequency - " + withholdings.ReportingPeriodString()},
        {reported, "Accounting Basis - " + withholdings.AccountingMethodString()},
        {reported, data.GetPeriodString("H3", true)},
    });
}

// Option 1 adds the instalment amount and option 2 the rate; any other option prints just its
// number. The rate gets no percent sign here.
std::vector<std::string> InstalmentSetupLines(const CData& data) {
    const CHeaderInstalments& instalments = *data.Header_Instalments();
    const bool reported = instalments.ReportingPeriod() != enRPNever;
    const int option = instalments.InstalmentOption();
    return PrintedLines({
        {true, "Reporting Frequency - " + instalments.ReportingPeriodString()},
        {reported, "Accounting Basis - " + instalments.AccountingMethodString()},
        {reported, "Option - " + std::to_string(option)},
        {option == 1 && reported,
         "Instalment Amount - " +
             FormatReportAmount(instalments.PAYGInstalmentAmount().ToDouble())},
        {option == 2 && reported,
         "Instalment Rate - " + platform::DoubleToText(instalments.CommissionersRate())},
        {reported, data.GetPeriodString("H4", true)},
    });
}

std::vector<std::string> FBTSetupLines(const CData& data) {
    // The lines tell the FBT instalment, so they stand on the forms that carry it, whether or
    // not FBT is reported; P and Z carry the FBT section for wine and luxury car tax alone.
    const enumStyle30 style = data.Style();
    // An empty result still reaches the report's PrintBlock, which then draws no setting lines.
    if (!FormLayout::CarriesFBTInstalment(style)) return {};
    const CHeaderFBT& fbt = *data.Header_FBT();
    const enumReportingPeriod period = fbt.ReportingPeriod();
    // An instalment activity statement carries no GST, so neither wine nor luxury car tax.
    const std::string obligations =
        IsIASForm(style) ? "Has FBT Obligations - " : "Has FBT, WET and LCT Obligations - ";
    // The amount and the H7 period need a quarterly period: a monthly one gives just the
    // obligations line, ending in "Yes".
    return PrintedLines({
        {true, obligations + YesNo(period != enRPNever)},
        {period == enRPQuarterly,
         "Instalment Amount " + FormatReportAmount(fbt.FBTInstalmentAmount().ToDouble())},
        {period == enRPQuarterly, data.GetPeriodString("H7", true)},
    });
}

}  // namespace Panora93
