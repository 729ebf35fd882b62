// The form type of the statement and the sections and cells it uses.
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"
#include "data/model/FormLayout.h"
#include "data/model/FormRecords.h"
#include "data/model/Internal.h"
#include "platform/Date.h"
#include "platform/ErrorBox.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

// Works out which form the statement is and which sections and cells it uses, by handing the
// records to the rules in FormLayout and storing the answers. The steps build on one another:
// SetStyle fixes the style and form type, SetUsedSection flags the headers from them, and
// SetUsedCells flags each value from the style and those header flags. They must run in that
// order, and again when a setting they read changes. IsUsedSection and IsUsedCell afterwards read
// the stored flags.
LayoutSettings SettingsOf(const CData& data) {
    return SettingsOf(FormRecords{*data.Product(), *data.Company(), *data.Header_GST(),
                                  *data.Header_Withholdings(), *data.Header_Instalments(),
                                  *data.Header_FBT()});
}

UsedSections CurrentSections(const CData& data) {
    UsedSections used;
    used.GST = Internal::IsUsed(*data.Header_GST());
    used.Withholdings = Internal::IsUsed(*data.Header_Withholdings());
    used.Instalments = Internal::IsUsed(*data.Header_Instalments());
    used.FBT = Internal::IsUsed(*data.Header_FBT());
    return used;
}

}  // namespace

void CData::SetStyle() {
    m_Style = FormLayout::StyleOf(SettingsOf(*this));
    // The form type is worked out from the style just set and the form type held so far, so the
    // style has to come first.
    m_Company->FormType(FormLayout::FormTypeOf(m_Style, m_Company->FormType()));
}

void CData::SetUsedSection() {
    platform::BusyPointer busy;
    platform::Guarded("CData:SetUsedSection", [&] {
        // All four answers are worked out before a flag is written, so a failure in the rules
        // leaves the earlier flags in place.
        const UsedSections used = FormLayout::UsedSectionsOf(
            SettingsOf(*this), m_Style, m_Company->FormType(),
            [this](enumReportingPeriod period, const std::string& Section) {
                return IsUsedPeriod(period, Section);
            });
        Internal::IsUsed(*m_Header_GST, used.GST);
        Internal::IsUsed(*m_Header_Withholdings, used.Withholdings);
        Internal::IsUsed(*m_Header_Instalments, used.Instalments);
        Internal::IsUsed(*m_Header_FBT, used.FBT);
    });
}

void CData::SetUsedCells() {
    // Items are numbered from 1, so the last index is the count itself.
    for (int i = 1; i <= Internal::Count(*m_Values); ++i) {
        const auto cell = m_Values->Item(i);
        Internal::IsUsed(*cell, InternalIsUsedCell(cell->cell()));
    }
}

bool CData::InternalIsUsedCell(const std::string& cell) const {
    platform::BusyPointer busy;
    // A rule that fails for one cell gives false for that cell, and SetUsedCells goes on to the
    // next.
    return platform::Guarded("CData:InternalIsUsedCell", false, [&] {
        return FormLayout::UsesCell(cell, SettingsOf(*this), m_Style, CurrentSections(*this));
    });
}

bool CData::InternalIsUsedSection(const std::string& Section) const {
    // Asks what the form carries by its style and the FBT period, without the headers' used flags
    // that IsUsedSection reads.
    return FormLayout::CarriesSection(m_Style, Section, m_Header_FBT->ReportingPeriod());
}

bool CData::IsInstalmentQuarter() const {
    return FormLayout::IsInstalmentQuarter(m_Company->MonthID(), m_Company->LastMonthID());
}

bool CData::IsUsedSection(const std::string& Section) const {
    return CurrentSections(*this).Of(Section);
}

bool CData::IsUsedPeriod(enumReportingPeriod aReportingPeriod, const std::string& Section) const {
    platform::BusyPointer busy;
    return platform::Guarded("CData:IsUsedPeriod", false, [&] {
        std::optional<int> month;
        // A date that cannot be read leaves the month empty and passes that on to the rule, where
        // the period texts would fail with a type mismatch.
        if (auto date = platform::ParseDate(m_Company->Month())) month = date->month;
        return FormLayout::IsUsedPeriod(aReportingPeriod, Section, month, m_Company->LastMonth());
    });
}

bool CData::IsTotalCell(const std::string& cell) const { return FormLayout::IsTotalCell(cell); }

bool CData::IsUsedCell(const std::string& cell) const {
    return platform::Guarded("CData:IsUsedCell", false, [&] {
        // The used flags were set once from the form type (SetUsedCells): no rule runs here.
        const CValue* value = m_Values->Find(cell);
        // A cell name not among the values is an error, which the guard turns into false.
        if (!value) throw platform::Error(platform::kErrObjectNotSet);
        return Internal::IsUsed(*value);
    });
}

// True for months 3, 6, 9 and 12; month 5 leaves a remainder of 2 and gives false. It looks at the
// month alone, not at a header's reporting period.
bool CData::IsQuarterly() const { return m_Company->MonthID() % 3 == 0; }

bool CData::IsABN() const { return FormLayout::IsABN(m_Company->FormType(), m_Company->ABN()); }

bool CData::IsTFN() const { return FormLayout::IsTFN(m_Company->FormType(), m_Company->ABN()); }

std::string CData::GetSectionCell(const std::string& cell) const {
    return FormLayout::SectionOfCell(cell);
}

}  // namespace Quorvan93
