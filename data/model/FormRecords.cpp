/*
 * Copies what the form-type rules need out of a statement's records, and asks those rules whether
 * any section reports. The records are reached through references and must live through the call;
 * the settings returned hold their own values and do not depend on them afterwards.
 */
#include "data/model/FormRecords.h"

#include "data/model/CCompany.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"

namespace Quorvan93 {

LayoutSettings SettingsOf(const FormRecords& records) {
    LayoutSettings s;
    s.Annual = records.product.IsAnnual();
    s.Month = records.company.MonthID();
    s.LastMonthID = records.company.LastMonthID();
    s.LastMonth = records.company.LastMonth();
    s.GSTPeriod = records.gst.ReportingPeriod();
    s.WithholdingsPeriod = records.withholdings.ReportingPeriod();
    s.InstalmentsPeriod = records.instalments.ReportingPeriod();
    s.FBTPeriod = records.fbt.ReportingPeriod();
    s.GSTOption = records.gst.GSTOption();
    s.FuelTaxCreditClaimed = records.gst.FuelTaxCreditClaimed();
    s.InstalmentOption = records.instalments.InstalmentOption();
    s.CalculationMethod = records.gst.CalculationMethod();
    return s;
}

bool ReportsAnySection(const FormRecords& records) {
    const LayoutSettings settings = SettingsOf(records);
    const enumStyle30 style = FormLayout::StyleOf(settings);
    // The form type comes first, as the sections depend on it. The company's own form type counts
    // only where no form fits, and there it decides whether GST can be used.
    const UsedSections used = FormLayout::UsedSectionsOf(
        settings, style, FormLayout::FormTypeOf(style, records.company.FormType()));
    return used.GST || used.Withholdings || used.Instalments || used.FBT;
}

}  // namespace Quorvan93
