// Captions, reason codes, period texts and due dates.
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/Captions.h"
#include "data/cells/StatementPeriods.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"
#include "platform/Assert.h"
#include "platform/ErrorBox.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

// Turns the statement's settings and cell amounts into the texts shown with it: captions, reason
// codes, period texts, accounting methods and the due date. The wording rules sit in shared
// functions such as CellCaption and SectionPeriodText; the methods here gather what those need
// from the company, product and headers. Dates and reporting periods travel together in one
// PeriodSettings, built afresh by SettingsOf on each call. The due date is the exception, as
// SetDueDate stores it and GetDueDate only formats what was stored.
constexpr const char* kCRLF = "\r\n";

// The statement date and the sections' reporting periods; a statement date that is not a
// date fails with a type mismatch.
PeriodSettings SettingsOf(const CData& data) {
    const auto date = platform::ParseDate(data.Company()->Month());
    if (!date) throw platform::Error(platform::kErrTypeMismatch);
    PeriodSettings settings;
    settings.statementDate = *date;
    settings.lastMonth = data.Company()->LastMonthID();
    settings.annual = data.Product()->IsAnnual();
    settings.gst = data.Header_GST()->ReportingPeriod();
    settings.withholding = data.Header_Withholdings()->ReportingPeriod();
    settings.instalments = data.Header_Instalments()->ReportingPeriod();
    settings.fbt = data.Header_FBT()->ReportingPeriod();
    return settings;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one is found at every
// position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Must run again after the statement date or a reporting period changes, or GetDueDate goes on
// giving the earlier date.
void CData::SetDueDate() { m_DueDate = DueDate(SettingsOf(*this)); }

std::string CData::GetDueDate() const { return ShortDateText(m_DueDate); }

// A section other than H2, H3, H4 and H7 keeps the mode enRPNever and so ends with the text for no
// obligation.
std::string CData::GetPeriodString(const std::string& Section, bool bolDecorate) const {
    platform::BusyPointer busy;
    std::string text;
    const bool completed = platform::Guarded("CData:GetPeriodString", [&] {
        int mode = enRPNever;
        if (Section == "H2")
            mode = m_Header_GST->ReportingPeriod();
        else if (Section == "H3")
            mode = m_Header_Withholdings->ReportingPeriod();
        else if (Section == "H4")
            mode = m_Header_Instalments->ReportingPeriod();
        else if (Section == "H7")
            mode = m_Header_FBT->ReportingPeriod();
        if (!IsUsedSection(Section)) mode = enRPNever;
        // An annual statement paying GST by instalment reports the whole year's GST.
        const int option = m_Header_GST->GSTOption();
        // Comes after the test for a used section, so on an annual statement with option 2 or 3
        // the H2 text is yearly even where that test had set the mode to never.
        if (Section == "H2" && m_Product->IsAnnual() && (option == 2 || option == 3))
            mode = enRPYearly;
        if (mode == enRPMonthly || mode == enRPQuarterly || mode == enRPYearly) {
            // The settings are built only once a period is known, so an unreadable statement date
            // raises no error for a section that has none.
            const PeriodSettings settings = SettingsOf(*this);
            text = SectionPeriodText(mode, settings.statementDate, bolDecorate);
            if (Section == "H4" && mode == enRPQuarterly &&
                !IsInstalmentQuarterEnd(settings.statementDate.month, settings.lastMonth))
                text.clear();
        }
    });
    // After a failure the text stays as it is, so an error is not reported as having no
    // obligation.
    if (completed && text.empty()) text = "No obligation for this period";
    return text;
}

std::string CData::GetCaption(const std::string& cell, bool bolCRLF, bool bolWorksheet) const {
    return platform::Guarded("CData:GetCaption", std::string(), [&] {
        // The captions read the cells of their own tables, each a cell of every statement.
        auto valueOf = [this](const std::string& name) {
            auto value = m_Values->Item(name);
            QUORVAN_ASSERT(value != nullptr, platform::kErrObjectRequired);
            // An empty cell counts as 0 in the caption.
            return value->Amount().value_or(platform::Currency());
        };
        std::string caption = CellCaption(cell, m_Style, bolWorksheet, valueOf);
        // The pair of characters becomes one space, so "a\r\nb" gives "a b" and the words stay
        // apart.
        if (!bolCRLF) ReplaceAll(caption, kCRLF, " ");
        return caption;
    });
}

std::vector<platform::Variant> CData::GetReasons(const std::string& cell) const {
    std::vector<platform::Variant> reasons;
    for (auto& reason : ReasonCodes(cell, m_Header_Instalments->InstalmentOption()))
        reasons.emplace_back(std::move(reason));
    return reasons;
}

// Compares just the first two characters of each reason and returns the reason whole; an ID longer
// than two characters matches nothing, and the result is then an empty Variant.
platform::Variant CData::GetReason(const std::string& cell, const std::string& ReasonID) const {
    // A cell without reason codes has none that matches.
    for (const auto& reason : GetReasons(cell))
        if (reason.ToText().substr(0, 2) == ReasonID) return reason;
    return {};
}

std::string CData::GetAccountingMethodString(const std::string& Section) const {
    // A section not tested below, such as H7, therefore gives "cash".
    int method = enAMCash;
    if (Section == "H2")
        method = m_Header_GST->AccountingMethod();
    else if (Section == "H4")
        method = m_Header_Instalments->AccountingMethod();
    else if (Section == "H3")
        method = m_Header_Withholdings->AccountingMethod();
    if (method == enAMCash) return "cash";
    if (method == enAMAccrual) return "non cash (accruals)";
    return "";
}

std::string CData::GetStatementReportingPeriod(bool bolWithCRLF) const {
    // Without line breaks the parts are joined by an empty string, not by a space as in
    // GetCaption. No guard stands here, so the type mismatch from SettingsOf reaches the caller.
    return StatementPeriodText(m_Style, SettingsOf(*this), bolWithCRLF ? kCRLF : "");
}

}  // namespace Quorvan93
