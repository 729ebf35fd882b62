/*
 * Works out from a statement's settings which form type fits, which sections that form carries and
 * reports in the month, and which cells appear. The answers build on each other: StyleOf gives the
 * form type, FormTypeOf turns it into the company's kind of form, UsedSectionsOf needs both, and
 * UsesCell needs the form type and the used sections. Nothing is stored between calls, so the
 * caller hands each result on to the next. Settings that fit no form give enS30_NoStyle, which
 * counts as carrying the sections, so CarriesPAYGInstalment and CarriesFBTInstalment rule it out
 * themselves.
 */
#include "data/model/FormLayout.h"

#include <algorithm>
#include <initializer_list>

#include "common/clsGlobalFunc.h"
#include "data/cells/CellGroups.h"
#include "data/cells/TaxNumbers.h"
#include "data/model/FormTypes.h"
#include "data/model/WithholdingTotal.h"
#include "platform/Error.h"
#include "platform/Regional.h"
#include "platform/Utf8.h"

namespace Quorvan93 {

// SectionOfCell gives the empty text for a summary cell, which ends at the last return, so for
// such a cell CellRule alone decides in UsesCell.
bool UsedSections::Of(const std::string& Section) const {
    if (Section == "H2") return GST;
    if (Section == "H3") return Withholdings;
    if (Section == "H4") return Instalments;
    if (Section == "H7") return FBT;
    return true;
}

namespace FormLayout {

namespace {

// A form type that is none of the letters (no form type at all included) is not one of them.
bool IsOneOf(enumStyle30 style, std::initializer_list<enumStyle30> letters) {
    return std::find(letters.begin(), letters.end(), style) != letters.end();
}

bool IsSectionOneOf(const std::string& Section, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return Section == name; });
}

// The annual GST return (P, Z) carries the FBT section for wine equalisation tax and luxury car
// tax (1C to 1F) alone: it has no FBT instalment.
bool HasFBTSectionForWETAndLCTAlone(enumStyle30 style) {
    return IsOneOf(style, {enS30_P, enS30_Z});
}

// The form type when the statement month ends a quarter of the income year with quarterly
// instalments, on a form without a quarterly GST section.
enumStyle30 InstalmentQuarterStyle(const LayoutSettings& s) {
    // With withholdings of any period the form is J. Without them FBT decides: none gives B,
    // quarterly gives J, and another period, such as yearly, fits no form.
    if (s.WithholdingsPeriod != enRPNever) return enS30_J;
    if (s.FBTPeriod == enRPNever) return enS30_B;
    if (s.FBTPeriod == enRPQuarterly) return enS30_J;
    return enS30_NoStyle;
}

// A quarterly GST payer gets an annual form by the option alone, a fuel tax claim changing
// nothing, and a yearly payer by the claim alone. P can thus come from either period, which the
// rule for cell 1H has to tell apart.
enumStyle30 AnnualStyle(const LayoutSettings& s) {
    switch (s.GSTPeriod) {
        case enRPNever:
            return enS30_N;
        case enRPQuarterly:
            if (s.GSTOption == 2) return enS30_Q;
            if (s.GSTOption == 3) return enS30_P;
            return enS30_NoStyle;
        case enRPYearly:
            return s.FuelTaxCreditClaimed ? enS30_Z : enS30_P;
        default:
            return enS30_NoStyle;
    }
}

enumStyle30 CalendarQuarterStyle(const LayoutSettings& s, bool instalmentQuarter) {
    const bool ftc = s.FuelTaxCreditClaimed;
    // The order ranks the sections: any FBT period wins, then an instalment quarter, then
    // withholdings. Quarterly instalments not due this month fall through to the last two returns:
    // with LastMonthID 5 and Month 9 the difference is 4, no instalment quarter, so a statement
    // with withholdings but no FBT or fuel tax claim gets F.
    if (s.GSTPeriod == enRPQuarterly) {
        if (s.FBTPeriod != enRPNever) return ftc ? enS30_Y : enS30_C;
        if (instalmentQuarter) return ftc ? enS30_U : enS30_A;
        if (s.InstalmentsPeriod != enRPNever && s.InstalmentsPeriod != enRPQuarterly)
            return enS30_NoStyle;
        if (s.WithholdingsPeriod == enRPNever) return ftc ? enS30_W : enS30_D;
        return ftc ? enS30_X : enS30_F;
    }
    if (s.GSTPeriod != enRPNever && s.GSTPeriod != enRPYearly) return enS30_NoStyle;
    if (instalmentQuarter) return InstalmentQuarterStyle(s);
    if (s.WithholdingsPeriod == enRPNever)
        return s.FBTPeriod == enRPQuarterly ? enS30_J : enS30_NoStyle;
    if (s.FBTPeriod == enRPNever) return enS30_I;
    if (s.FBTPeriod == enRPQuarterly) return enS30_J;
    return enS30_NoStyle;
}

// Outside a calendar quarter end only instalments and a monthly withholding make a form.
enumStyle30 OtherMonthStyle(const LayoutSettings& s, bool instalmentQuarter) {
    // Quarterly GST is not due in these months, but it is let through only beside instalments that
    // are quarterly or absent. With yearly instalments it gives no form, even where withholding is
    // monthly.
    const bool gstAllows = s.GSTPeriod == enRPNever || s.GSTPeriod == enRPYearly ||
                           (s.GSTPeriod == enRPQuarterly && (s.InstalmentsPeriod == enRPNever ||
                                                             s.InstalmentsPeriod == enRPQuarterly));
    if (!gstAllows) return enS30_NoStyle;
    if (instalmentQuarter) return InstalmentQuarterStyle(s);
    return s.WithholdingsPeriod == enRPMonthly ? enS30_I : enS30_NoStyle;
}

// The rule of the cell itself, before the section it belongs to is asked.
bool CellRule(const std::string& cell, const LayoutSettings& s, enumStyle30 style) {
    // The tests run from the top and the first that names the cell decides, so moving a line can
    // change the answer for a cell that two of them name.
    const bool instalmentGST = ReportsGSTInstalment(s.Annual, s.GSTOption);
    if (kGSTCellsOfEveryMethod.Has(cell)) return !instalmentGST;
    if (kGSTCalculationSheetCells.Has(cell))
        return s.CalculationMethod == enCMCalculationSheet && !instalmentGST;
    if (kGSTInstalmentCells.Has(cell)) return instalmentGST && !OffersGSTOption1Only(style);
    // StyleOf gives P to a yearly GST payer without a fuel tax claim and to a quarterly one under
    // option 3; the period test leaves 1H to the second.
    if (cell == "1H") return style == enS30_P && s.GSTPeriod != enRPYearly;
    if (cell == "1A") return !PaysNothing(style);
    if (cell == "1B") return !PaysNothing(style) && !PaysGSTByInstalment(style, s.GSTOption);
    if (kWithholdingAmountCells.Has(cell)) return true;
    if (kWithholdingTotalCells.Has(cell)) return !TotalsWithholdingAt9(style);
    if (kInstalmentAmountCells.Has(cell)) return s.InstalmentOption == 2;
    if (cell == "T3") return s.InstalmentOption == 2 && !PaysPAYGInstalmentAnnually(style);
    if (cell == "T4") return !s.Annual || s.InstalmentOption == 1;
    if (kAnnualInstalmentCells.Has(cell)) return s.Annual && s.InstalmentOption == 1;
    if (kQuarterlyInstalmentCells.Has(cell)) return !s.Annual && s.InstalmentOption == 1;
    if (cell == "5A") return true;
    if (cell == "5B") return style != enS30_N;
    if (kFBTCells.Has(cell)) return !HasFBTSectionForWETAndLCTAlone(style);
    if (kFBTWorksheetCells.Has(cell)) {
        // C and Y drop these cells under GST option 3, while G and V do not ask the option. Of the
        // other forms only P and Z show them.
        if (IsOneOf(style, {enS30_C, enS30_Y}))
            return s.FBTPeriod == enRPQuarterly && s.GSTOption != 3;
        if (IsOneOf(style, {enS30_G, enS30_V})) return s.FBTPeriod == enRPQuarterly;
        return HasFBTSectionForWETAndLCTAlone(style);
    }
    if (kCells2AAnd2B.Has(cell)) return style == enS30_P;
    if (cell == "7") return IsOneOf(style, {enS30_A, enS30_B, enS30_C, enS30_G, enS30_J});
    if (cell == "7A") return IsOneOf(style, {enS30_G, enS30_V});
    if (kCells7CAnd7D.Has(cell))
        return IsOneOf(style, {enS30_U, enS30_V, enS30_W, enS30_X, enS30_Y, enS30_Z});
    if (cell == "8A")
        return IsOneOf(style, {enS30_A, enS30_B, enS30_C, enS30_F, enS30_G, enS30_J, enS30_U,
                               enS30_V, enS30_W, enS30_X, enS30_Y, enS30_Z});
    if (cell == "8B")
        return IsOneOf(style, {enS30_A, enS30_C, enS30_G, enS30_J, enS30_U, enS30_V, enS30_W,
                               enS30_X, enS30_Y, enS30_Z});
    if (cell == "9") return IsKnownFormType(style) && !PaysNothing(style) && style != enS30_N;
    return true;
}

// Counts characters, not bytes, so that an identifier with a non-ASCII character is not
// taken for a longer one.
std::size_t IdentifierLength(const std::string& ABN) {
    return platform::CharacterCount(RemoveBlanks(ABN));
}

}  // namespace

// An annual statement is settled before the month is looked at, and monthly GST gives G or V
// whatever the other periods are. After that two kinds of quarter count: with LastMonthID 5, month
// 8 ends an instalment quarter but no calendar quarter, so it goes to OtherMonthStyle.
enumStyle30 StyleOf(const LayoutSettings& s) {
    if (s.Annual) return AnnualStyle(s);
    if (s.GSTPeriod == enRPMonthly) return s.FuelTaxCreditClaimed ? enS30_V : enS30_G;
    const bool instalmentQuarter =
        s.InstalmentsPeriod == enRPQuarterly && IsInstalmentQuarter(s.Month, s.LastMonthID);
    if (s.Month % 3 == 0) return CalendarQuarterStyle(s, instalmentQuarter);
    return OtherMonthStyle(s, instalmentQuarter);
}

enumFormType FormTypeOf(enumStyle30 style, enumFormType asRead) {
    const FormTypeRow* row = FormTypeRowOf(style);
    return row ? row->kind : asRead;
}

// Month 2 with LastMonthID 5 gives -3 and so true; month 3 gives -2 and so false. A LastMonthID of
// 0 makes this the same test as for a calendar quarter.
bool IsInstalmentQuarter(int Month, int LastMonthID) {
    // Only whether the remainder is zero matters, so its sign does not.
    return (Month - LastMonthID) % 3 == 0;
}

// The cases name what a form leaves out, so a section missing from a list is carried. For P, H2 is
// carried, H3 and H4 are not, and H7 follows the FBT period.
bool CarriesSection(enumStyle30 style, const std::string& Section, enumReportingPeriod fbtPeriod) {
    const bool fbtReported = fbtPeriod != enRPNever;
    switch (style) {
        case enS30_A:
        case enS30_U:
            return Section != "H7";
        case enS30_B:
        case enS30_N:
            return !IsSectionOneOf(Section, {"H2", "H3", "H7"});
        case enS30_C:
        case enS30_G:
        case enS30_V:
        case enS30_Y:
        case enS30_NoStyle:
            break;
        case enS30_D:
        case enS30_Q:
        case enS30_W:
            return !IsSectionOneOf(Section, {"H3", "H4", "H7"});
        case enS30_F:
        case enS30_X:
            return !IsSectionOneOf(Section, {"H4", "H7"});
        case enS30_I:
            return !IsSectionOneOf(Section, {"H2", "H4", "H7"});
        case enS30_J:
            return Section != "H2";
        case enS30_P:
        case enS30_Z:
            if (Section == "H7") return fbtReported;
            return !IsSectionOneOf(Section, {"H3", "H4"});
    }
    // C, G, V and Y carry every section; a value of no form type is kept from none.
    return true;
}

bool CarriesPAYGInstalment(enumStyle30 style) {
    // The FBT period decides nothing of the instalment section.
    return IsKnownFormType(style) && CarriesSection(style, "H4", enRPNever);
}

bool CarriesFBTInstalment(enumStyle30 style) {
    // A quarterly period makes CarriesSection say yes to H7 for P and Z as well; the last test
    // takes those two out again, so the period chosen here does not affect the result.
    return IsKnownFormType(style) && CarriesSection(style, "H7", enRPQuarterly) &&
           !HasFBTSectionForWETAndLCTAlone(style);
}

bool IsUsedPeriod(enumReportingPeriod aReportingPeriod, const std::string& Section,
                  std::optional<int> Month, const std::string& LastMonth) {
    auto month = [&] {
        if (!Month) throw platform::Error(platform::kErrTypeMismatch);
        return *Month;
    };
    switch (aReportingPeriod) {
        case enRPNever:
            return false;
        case enRPMonthly:
            return true;
        case enRPQuarterly:
            return month() % 3 == 0;
        case enRPYearly: {
            // Only the statement month's name is put in upper case. LastMonth is compared as it
            // stands, so a yearly H4 matches only if LastMonth is already in upper case; other
            // sections report in June.
            const std::string name =
                platform::UpperCase(Sysmora93::clsGlobalFunc::GetMonthString(month()));
            return name == (Section == "H4" ? LastMonth : std::string("JUNE"));
        }
        default:
            return true;
    }
}

UsedSections UsedSectionsOf(const LayoutSettings& s, enumStyle30 style, enumFormType formType,
                            const PeriodTest& isUsedPeriod) {
    auto carries = [&](const char* Section) { return CarriesSection(style, Section, s.FBTPeriod); };
    UsedSections used;
    // On a form that is not a BAS the period test is not called for GST. Elsewhere here it runs
    // before carries, so a test that throws does so even where the form leaves the section out.
    used.GST = formType == enFTBAS ? isUsedPeriod(s.GSTPeriod, "") : false;
    used.GST = used.GST && carries("H2");
    used.Withholdings = isUsedPeriod(s.WithholdingsPeriod, "") && carries("H3");
    // Quarterly instalments follow the income year; yearly ones come only on an annual statement.
    if (s.InstalmentsPeriod == enRPQuarterly)
        used.Instalments = IsInstalmentQuarter(s.Month, s.LastMonthID);
    else if (s.InstalmentsPeriod == enRPYearly && !s.Annual)
        used.Instalments = false;
    else
        used.Instalments = isUsedPeriod(s.InstalmentsPeriod, "H4");
    used.Instalments = used.Instalments && carries("H4");
    used.FBT = isUsedPeriod(s.FBTPeriod, "") && carries("H7");
    return used;
}

UsedSections UsedSectionsOf(const LayoutSettings& s, enumStyle30 style, enumFormType formType) {
    return UsedSectionsOf(s, style, formType,
                          [&](enumReportingPeriod period, const std::string& Section) {
                              // The settings' month is a plain number, so IsUsedPeriod always has
                              // one here and cannot fail for want of it.
                              return IsUsedPeriod(period, Section, s.Month, s.LastMonth);
                          });
}

std::string SectionOfCell(const std::string& cell) {
    if (kGSTSectionCells.Has(cell)) return "H2";
    if (kWithholdingSectionCells.Has(cell)) return "H3";
    if (kInstalmentSectionCells.Has(cell)) return "H4";
    if (kFBTSectionCells.Has(cell)) return "H7";
    return "";
}

bool IsTotalCell(const std::string& cell) { return kTotalCells.Has(cell); }

bool UsesCell(const std::string& cell, const LayoutSettings& s, enumStyle30 style,
              const UsedSections& sections) {
    // The rule is worked out first because it can decide alone. On G with quarterly FBT in month
    // 2, the FBT section is not used, as 2 % 3 is not 0, yet the worksheet cells still appear.
    const bool rule = CellRule(cell, s, style);
    // On these forms the FBT-worksheet cells 1C to 1F stand whether or not FBT is reported.
    if (kFBTWorksheetCells.Has(cell) && IsOneOf(style, {enS30_C, enS30_Y, enS30_G, enS30_V}))
        return rule;
    return sections.Of(SectionOfCell(cell)) && rule;
}

// Only the length is tested, not the characters. On an IAS an identifier of 10 characters is
// neither an ABN nor a TFN, so a false here does not make IsTFN true.
bool IsABN(enumFormType formType, const std::string& ABN) {
    return formType != enFTIAS || IdentifierLength(ABN) == 11;
}

bool IsTFN(enumFormType formType, const std::string& ABN) {
    if (formType != enFTIAS) return false;
    const std::size_t length = IdentifierLength(ABN);
    return length == 9 || length == 8;
}

}  // namespace FormLayout

}  // namespace Quorvan93
