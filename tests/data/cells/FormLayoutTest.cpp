/*
 * Checks the rules that turn a statement's settings into a form. The path runs from LayoutSettings
 * to a style, from the style and the type read to BAS or IAS, then to the used sections and on to
 * the single cells. A fixture table of 18 statements drives that whole chain, and smaller tests
 * cover its branch points. Others walk the form rows or many settings and compare functions that
 * must agree, so changing one alone shows up here.
 */
#include "data/model/FormLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/cells/CValues.h"
#include "data/model/FormTypes.h"
#include "platform/Error.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

// Indexed by the style's numeric value, so the letters must stand in the order of enumStyle30; a
// style inserted there needs its letter at the same place.
constexpr const char* kLetters = "ABCDFGIJNPQUVWXYZ";

std::string LetterOf(enumStyle30 style) {
    return style == enS30_NoStyle ? "-" : std::string(1, kLetters[style]);
}

// Anything but M, Q or Y becomes Never, so a mistyped code in the table raises no error here.
enumReportingPeriod PeriodOf(const std::string& code) {
    if (code == "M") return enRPMonthly;
    if (code == "Q") return enRPQuarterly;
    if (code == "Y") return enRPYearly;
    return enRPNever;
}

// Compares exact capitals: JUNE gives 6, June gives 0. Zero means no last month, for which the
// quarter rule uses the calendar quarters.
int MonthNumberOf(const std::string& name) {
    static const char* const months[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                         "MAY",       "JUNE",     "JULY",     "AUGUST",
                                         "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    for (int i = 0; i < 12; ++i)
        if (name == months[i]) return i + 1;
    return 0;
}

// The golden file: one row per setting or expected answer, one column per statement.
using Matrix = std::map<std::string, std::vector<std::string>>;

// The first field of a line names the row and the rest are its columns. The map sorts by name, so
// the file's own order is handed out through the parameter. If the file cannot be opened the table
// comes back empty, and the caller stops at its check for the column row.
Matrix ReadMatrix(std::vector<std::string>& order) {
    std::ifstream file(testsupport::FixturePath("cells/used-cells.txt"));
    EXPECT_TRUE(file) << "used-cells.txt is missing";
    Matrix rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, field;
        fields >> name;
        while (fields >> field) rows[name].push_back(field);
        order.push_back(name);
    }
    return rows;
}

// Both lookups use at(), so a row or column that is not in the table throws instead of quietly
// leaving a default.
LayoutSettings SettingsOf(const Matrix& rows, size_t column) {
    auto at = [&](const char* row) { return rows.at(row).at(column); };
    LayoutSettings s;
    s.Annual = at("annual") == "1";
    s.Month = std::stoi(at("month"));
    s.LastMonth = at("lastmonth");
    // Name and number come from the same row because the rules differ in what they take:
    // IsInstalmentQuarter the number, IsUsedPeriod the name.
    s.LastMonthID = MonthNumberOf(s.LastMonth);
    s.GSTPeriod = PeriodOf(at("gst"));
    s.WithholdingsPeriod = PeriodOf(at("wh"));
    s.InstalmentsPeriod = PeriodOf(at("inst"));
    s.FBTPeriod = PeriodOf(at("fbt"));
    s.GSTOption = std::stoi(at("gstoption"));
    s.FuelTaxCreditClaimed = at("ftc") == "1";
    s.InstalmentOption = std::stoi(at("instoption"));
    s.CalculationMethod = at("calc") == "D" ? enCMDerived : enCMCalculationSheet;
    return s;
}

std::string Mark(bool used) { return used ? "x" : "."; }

}  // namespace

TEST(FormLayout, EveryFormTypeAnswersItsSectionsAndCellsAsTheGoldenMatrix) {
    std::vector<std::string> order;
    const Matrix rows = ReadMatrix(order);
    ASSERT_TRUE(rows.count("column"));
    const auto& columns = rows.at("column");
    ASSERT_EQ(columns.size(), 18u);
    // The matrix names every cell, in collection order.
    std::vector<std::string> cellRows;
    // Picks the cell rows out of the file's order, dropping settings and section rows; the
    // comparison then catches a cell left out, repeated or moved.
    for (const auto& name : order)
        if (std::find(CValues::CellNames().begin(), CValues::CellNames().end(), name) !=
            CValues::CellNames().end())
            cellRows.push_back(name);
    ASSERT_EQ(cellRows, CValues::CellNames());
    // The loop below indexes the rows with an unchecked [c], so their length is settled first.
    for (const auto& [name, fields] : rows) ASSERT_EQ(fields.size(), 18u) << name;

    for (size_t c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE("column " + columns[c]);
        const LayoutSettings s = SettingsOf(rows, c);
        const enumStyle30 style = FormLayout::StyleOf(s);
        EXPECT_EQ(LetterOf(style), rows.at("style")[c]);
        const enumFormType read = rows.at("read")[c] == "IAS" ? enFTIAS : enFTBAS;
        const enumFormType formType = FormLayout::FormTypeOf(style, read);
        EXPECT_EQ(formType == enFTIAS ? "IAS" : "BAS", rows.at("formtype")[c]);
        const UsedSections sections = FormLayout::UsedSectionsOf(s, style, formType);
        EXPECT_EQ(Mark(sections.GST), rows.at("H2")[c]);
        EXPECT_EQ(Mark(sections.Withholdings), rows.at("H3")[c]);
        EXPECT_EQ(Mark(sections.Instalments), rows.at("H4")[c]);
        EXPECT_EQ(Mark(sections.FBT), rows.at("H7")[c]);
        for (const auto& cell : CValues::CellNames())
            EXPECT_EQ(Mark(FormLayout::UsesCell(cell, s, style, sections)), rows.at(cell)[c])
                << cell;
    }
}

TEST(FormLayout, FormTypeEdgeCases) {
    struct Case {
        const char* what;
        bool annual;
        int month;
        int last;
        enumReportingPeriod gst, wh, inst, fbt;
        bool ftc;
        enumStyle30 style;
    };
    const auto N = enRPNever, M = enRPMonthly, Q = enRPQuarterly, Y = enRPYearly;
    // Quarter ends are counted in steps of three from the last month. May against August is 5 - 8
    // = -3, a quarter end, and gives B, or J with quarterly FBT. March against May is 3 - 5 = -2,
    // no quarter end, and gives no style.
    const Case cases[] = {
        {"monthly GST, any month", false, 5, 6, M, N, Y, Y, false, enS30_G},
        {"monthly GST with credits", false, 3, 6, M, Q, Q, Q, true, enS30_V},
        {"September, yearly instalments", false, 9, 6, Q, M, Y, N, false, enS30_NoStyle},
        {"August, monthly instalments", false, 8, 6, Q, M, M, N, false, enS30_NoStyle},
        {"August, same without GST", false, 8, 6, N, M, M, N, false, enS30_I},
        {"August, quarterly withholding alone", false, 8, 6, N, Q, N, N, false, enS30_NoStyle},
        {"May, instalment quarter end", false, 5, 8, Q, N, Q, N, false, enS30_B},
        {"May, with FBT", false, 5, 8, Q, N, Q, Q, false, enS30_J},
        {"May, with monthly FBT", false, 5, 8, Q, N, Q, M, false, enS30_NoStyle},
        {"March, no instalment quarter end", false, 3, 5, Y, N, Q, Y, false, enS30_NoStyle},
        {"annual, quarterly GST, option 1", true, 6, 6, Q, N, N, N, false, enS30_NoStyle},
        {"annual, yearly GST without credits", true, 6, 6, Y, N, N, N, false, enS30_P},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutSettings s;
        s.Annual = c.annual;
        s.Month = c.month;
        s.LastMonthID = c.last;
        s.GSTPeriod = c.gst;
        s.WithholdingsPeriod = c.wh;
        s.InstalmentsPeriod = c.inst;
        s.FBTPeriod = c.fbt;
        s.FuelTaxCreditClaimed = c.ftc;
        // Compared as letters so that a failure names the form.
        EXPECT_EQ(LetterOf(FormLayout::StyleOf(s)), LetterOf(c.style));
    }
    EXPECT_EQ(FormLayout::FormTypeOf(enS30_NoStyle, enFTIAS), enFTIAS);
    EXPECT_EQ(FormLayout::FormTypeOf(enS30_NoStyle, enFTBAS), enFTBAS);
}

TEST(FormLayout, QuartersAndPeriods) {
    EXPECT_TRUE(FormLayout::IsInstalmentQuarter(3, 6));  // -3
    EXPECT_FALSE(FormLayout::IsInstalmentQuarter(4, 6));
    for (int month = 1; month <= 12; ++month)  // no last month: the calendar quarters
        EXPECT_EQ(FormLayout::IsInstalmentQuarter(month, 0), month % 3 == 0) << month;

    using FormLayout::IsUsedPeriod;
    EXPECT_FALSE(IsUsedPeriod(enRPNever, "", 6, "JUNE"));
    EXPECT_TRUE(IsUsedPeriod(enRPMonthly, "", 5, "JUNE"));
    EXPECT_TRUE(IsUsedPeriod(enRPQuarterly, "", 12, "JUNE"));
    EXPECT_FALSE(IsUsedPeriod(enRPQuarterly, "", 11, "JUNE"));
    // For H4 the year ends with the named last month, so March counts here, while the same month
    // and name do not count for H2 below.
    EXPECT_TRUE(IsUsedPeriod(enRPYearly, "H4", 3, "MARCH"));
    EXPECT_FALSE(IsUsedPeriod(enRPYearly, "H4", 6, "June"));   // the name must be in capitals
    EXPECT_FALSE(IsUsedPeriod(enRPYearly, "H2", 3, "MARCH"));  // other sections: June only
    EXPECT_TRUE(IsUsedPeriod(enRPYearly, "H7", 6, ""));
    // A period outside the enum counts as used, even in a month that ends no quarter.
    EXPECT_TRUE(IsUsedPeriod(static_cast<enumReportingPeriod>(7), "", 5, ""));
    // Without a statement month only the periods that need it fail.
    EXPECT_TRUE(IsUsedPeriod(enRPMonthly, "", std::nullopt, ""));
    EXPECT_THROW(IsUsedPeriod(enRPQuarterly, "", std::nullopt, ""), platform::Error);
}

TEST(FormLayout, SectionsCarriedAndUsed) {
    EXPECT_TRUE(FormLayout::CarriesSection(enS30_P, "H7", enRPQuarterly));
    EXPECT_FALSE(FormLayout::CarriesSection(enS30_Z, "H7", enRPNever));
    EXPECT_FALSE(FormLayout::CarriesSection(enS30_I, "H4", enRPQuarterly));
    // Without a style no section is ruled out, not even H5 or the empty name. The two instalment
    // questions further down answer no for that same style.
    for (const auto& section : {"H2", "H3", "H4", "H7", "H5", ""})
        EXPECT_TRUE(FormLayout::CarriesSection(enS30_NoStyle, section, enRPNever)) << section;
    EXPECT_TRUE(FormLayout::CarriesSection(enS30_B, "H5", enRPNever));

    // A name that has no flag here answers yes, including the empty one that SectionOfCell gives
    // for cells such as 7Z and 9.
    const UsedSections none;
    EXPECT_FALSE(none.Of("H2"));
    EXPECT_FALSE(none.Of("H7"));
    EXPECT_TRUE(none.Of(""));
    EXPECT_TRUE(none.Of("H5"));
}

// The FBT instalment (F1 to F4, 6A, 6B) stands on the forms whose FBT section holds it; P and Z
// carry that section for wine equalisation and luxury car tax alone.
TEST(FormLayout, TheFormsThatCarryTheFBTInstalment) {
    LayoutSettings s;
    s.FBTPeriod = enRPQuarterly;
    // With the sections marked used and an FBT period set, neither holds a cell back; what remains
    // is whether the form itself has it.
    const UsedSections all{.GST = true, .Withholdings = true, .Instalments = true, .FBT = true};
    for (const FormTypeRow& row : FormTypeRows()) {
        const bool carries = FormLayout::CarriesFBTInstalment(row.style);
        EXPECT_EQ(carries, std::string_view("CGJVY").find(row.letter) != std::string_view::npos)
            << row.letter;
        // Section and cell must both say yes. P carries H7 with a quarterly period and must still
        // fail on the cells, so the section alone would not settle it.
        for (const char* cell : {"F1", "F4", "6A", "6B"})
            EXPECT_EQ(carries, FormLayout::CarriesSection(row.style, "H7", s.FBTPeriod) &&
                                   FormLayout::UsesCell(cell, s, row.style, all))
                << row.letter << ' ' << cell;
    }
    // CarriesSection says yes to H7 when there is no style, so this answer cannot rest on it
    // alone.
    EXPECT_FALSE(FormLayout::CarriesFBTInstalment(enS30_NoStyle));
}

// The PAYG instalment section stands on the forms that carry H4, whatever the FBT period.
TEST(FormLayout, TheFormsThatCarryThePAYGInstalment) {
    for (const FormTypeRow& row : FormTypeRows()) {
        const bool carries = FormLayout::CarriesPAYGInstalment(row.style);
        EXPECT_EQ(carries, std::string_view("ABCGJNUVY").find(row.letter) != std::string_view::npos)
            << row.letter;
        for (const auto fbt : {enRPNever, enRPQuarterly, enRPYearly})
            EXPECT_EQ(carries, FormLayout::CarriesSection(row.style, "H4", fbt)) << row.letter;
    }
    EXPECT_FALSE(FormLayout::CarriesPAYGInstalment(enS30_NoStyle));
}

// Whether a statement reports a GST instalment is asked of its settings; on every form that
// the settings give and that carries GST, the form's row answers the same.
TEST(FormLayout, TheSettingsAndTheFormAgreeOnTheGSTInstalment) {
    const auto N = enRPNever, M = enRPMonthly, Q = enRPQuarterly, Y = enRPYearly;
    // Walks 2 x 4 x 3 x 2 x 3 x 12 = 1728 settings; the three other sections share one period to
    // keep that count down.
    for (const bool annual : {false, true})
        for (const auto gst : {N, M, Q, Y})
            for (const int option : {1, 2, 3})
                for (const bool ftc : {false, true})
                    for (const auto others : {N, M, Q})
                        for (int month = 1; month <= 12; ++month) {
                            LayoutSettings s;
                            s.Annual = annual;
                            s.Month = month;
                            s.LastMonthID = 6;
                            s.GSTPeriod = gst;
                            s.WithholdingsPeriod = others;
                            s.InstalmentsPeriod = others;
                            s.FBTPeriod = others;
                            s.GSTOption = option;
                            s.FuelTaxCreditClaimed = ftc;
                            const enumStyle30 style = FormLayout::StyleOf(s);
                            // The style is tested first because CarriesSection says yes to H2 when
                            // there is none, which would let settings without a form through to
                            // the comparison.
                            if (!IsKnownFormType(style) ||
                                !FormLayout::CarriesSection(style, "H2", s.FBTPeriod))
                                continue;
                            EXPECT_EQ(ReportsGSTInstalment(annual, option),
                                      PaysGSTByInstalment(style, option))
                                << LetterOf(style) << " option " << option;
                        }
}

TEST(FormLayout, SectionOfACellAndTotals) {
    // The leading character does not settle the section: 1B and 1H belong to GST, 1C and 1F to
    // FBT. T10 is no cell of the form and gives the empty name, just as 2A and 9 do.
    const std::pair<const char*, const char*> sections[] = {
        {"G1", "H2"}, {"G24", "H2"}, {"1B", "H2"}, {"1H", "H2"}, {"W5", "H3"}, {"4", "H3"},
        {"T9", "H4"}, {"T11", "H4"}, {"5B", "H4"}, {"1C", "H7"}, {"1F", "H7"}, {"6B", "H7"},
        {"2A", ""},   {"7Z", ""},    {"9", ""},    {"DIN", ""},  {"", ""},     {"T10", ""}};
    for (const auto& [cell, section] : sections)
        EXPECT_EQ(FormLayout::SectionOfCell(cell), section) << cell;

    int totals = 0;
    // The bool adds as 0 or 1, so this counts the totals among the 65 cells; making another cell a
    // total changes the 21.
    for (const auto& cell : CValues::CellNames()) totals += FormLayout::IsTotalCell(cell);
    EXPECT_EQ(totals, 21);
    for (const auto& cell : {"G5", "W5", "T11", "9", "4"})
        EXPECT_TRUE(FormLayout::IsTotalCell(cell));
    for (const auto& cell : {"G1", "5B", "6B", "7Z", "DIN"})
        EXPECT_FALSE(FormLayout::IsTotalCell(cell));
}

TEST(FormLayout, ABNOrTFN) {
    // An IAS may carry either; without its blanks an ABN has 11 characters, a TFN 9 or 8.
    EXPECT_TRUE(FormLayout::IsTFN(enFTIAS, "123 456 789"));
    EXPECT_FALSE(FormLayout::IsABN(enFTIAS, "123 456 789"));
    EXPECT_TRUE(FormLayout::IsTFN(enFTIAS, "1234 5678"));
    EXPECT_TRUE(FormLayout::IsABN(enFTIAS, "12 345 678 901"));
    EXPECT_FALSE(FormLayout::IsTFN(enFTIAS, "12 345 678 901"));
    EXPECT_FALSE(FormLayout::IsABN(enFTIAS, ""));
    // A BAS always carries an ABN.
    EXPECT_TRUE(FormLayout::IsABN(enFTBAS, "123 456 789"));
    // Length plays no part on a BAS: the nine digits that made a TFN on an IAS do not make one
    // here.
    EXPECT_FALSE(FormLayout::IsTFN(enFTBAS, "123 456 789"));
}
