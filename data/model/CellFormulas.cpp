/*
 * Works out the amount of a calculated cell from other figures of the statement. Amount finds the
 * cell's function in the table of Formulas, runs it and refuses a result that is not finite. The
 * functions read their terms through StatementFigures by cell name, and follow its settings:
 * worksheet or accounts, the form type, the GST and instalment options, and which cells the form
 * carries. Nothing is stored here, so the caller decides what to do with the answer.
 */
#include "data/model/CellFormulas.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "data/cells/CellGroups.h"
#include "data/model/FormTypes.h"
#include "data/model/InstalmentCells.h"
#include "platform/Currency.h"
#include "platform/Error.h"

namespace Quorvan93::CellFormulas {

namespace {

using Statement = StatementFigures;

double Sum(const Statement& s, const CellList& cells) {
    double total = 0;
    for (const CellId cell : cells) total += s.Amount(CellName(cell));
    return total;
}

double Difference(const Statement& s, const CellDifference& cells) {
    return s.Amount(CellName(cells.from)) - s.Amount(CellName(cells.less));
}

// A total the form carries, or else the cells that it would have added up.
double TotalOr(const Statement& s, CellId total, const CellList& cells) {
    return s.IsUsedCell(CellName(total)) ? s.Amount(CellName(total)) : Sum(s, cells);
}

// Gives 0 where the amounts come from the accounts, so the worksheet's intermediate totals stay
// empty under that method.
double WorksheetOnly(const Statement& s, double amount) {
    return s.IsCalculationSheet() ? amount : 0;
}

// GST paid by instalments: 1A and 1B come from the instalment, where the form type's row says
// so; elsewhere they follow the method like any other statement.
bool PaysGSTByInstalment(const Statement& s) {
    return Quorvan93::PaysGSTByInstalment(s.Style(), s.GSTOption());
}

// Serves both G9 and 1A, which is why the cell's name is passed in: under the instalment option
// only 1A turns to the instalment, and G9 still shows the GST worked out by the method in use.
double GSTOnSales(const Statement& s, const std::string& cell) {
    if (cell == "1A" && PaysGSTByInstalment(s)) return InstalmentPaid(s, kGSTInstalmentAmounts);
    return s.IsCalculationSheet() ? GSTIn(Sum(s, kInputsOfG9)) : s.LinkTotalTax("G1", "G9");
}

// The counterpart for G20 and 1B. Under the instalment option 1B is 0, while G20 is still worked
// out; from the accounts, the tax linked to G11 and to G10 is added together.
double GSTOnPurchases(const Statement& s, const std::string& cell) {
    if (cell == "1B" && PaysGSTByInstalment(s)) return 0;
    return s.IsCalculationSheet() ? GSTIn(Sum(s, kInputsOfG20))
                                  : s.LinkTotalTax("G11", "G20") + s.LinkTotalTax("G10", "G20");
}

double InstalmentOnIncome(const Statement& s) {
    if (s.InstalmentOption() != 2) return 0;
    // A filled-in T3 takes the place of the rate at T2, except on form types that pay the
    // instalment annually. With 20000 at T1 and 5 at T2 the result is 1000; a T3 of 4 makes it
    // 800.
    const bool varied = !PaysPAYGInstalmentAnnually(s.Style()) && s.IsFilledIn("T3");
    return s.Amount("T1") * s.Rate(varied ? "T3" : "T2") / 100;
}

// Option 1 takes the amount given or varied, option 2 the cell worked out from income, and any
// other option gives 0. A negative result becomes 0, so an instalment never lowers the amounts
// owed.
double PAYGInstalment(const Statement& s) {
    double amount = 0;
    switch (s.InstalmentOption()) {
        case 1:
            amount = InstalmentPaid(s, OptionOneInstalmentCellsOf(s.Style()));
            break;
        case 2:
            amount = s.Amount(CellName(kInstalmentOnIncome));
            break;
        default:
            break;
    }
    return amount < 0 ? 0 : amount;
}

double FBTInstalment(const Statement& s) {
    const double amount = InstalmentPaid(s, kFBTInstalmentAmounts);
    return amount < 0 ? 0 : amount;
}

// The terms of 8A or 8B added up, each sum among them read where the form carries it.
double SumOfTerms(const Statement& s, const CellList& terms) {
    struct SumAmongTerms {
        CellId total{};
        CellList terms;
    };
    // Where the form lacks one of these sums, its own terms are added in its place, never beside
    // it, so nothing counts twice. A term not in this table is read as a plain cell.
    static constexpr SumAmongTerms kSumsAmongTerms[] = {
        {CellId::Box2A, kTermsOf2A}, {CellId::Box2B, kTermsOf2B}, {CellId::Box4, kTermsOf4AndW5}};
    double total = 0;
    for (const CellId term : terms) {
        const auto sum = std::ranges::find(kSumsAmongTerms, term, &SumAmongTerms::total);
        total += sum == std::end(kSumsAmongTerms) ? s.Amount(CellName(term))
                                                  : TotalOr(s, term, sum->terms);
    }
    return total;
}

double AmountsOwed(const Statement& s) { return SumOfTerms(s, CellList(kTermsOf8A)); }

double AmountsCredited(const Statement& s) { return SumOfTerms(s, CellList(kTermsOf8B)); }

// A form without 8A or 8B adds their terms at 9, but the fuel tax credit's (7C, 7D): no such
// form carries them.
double NetAmount(const Statement& s) {
    const double owed =
        s.IsUsedCell("8A") ? s.Amount("8A") : SumOfTerms(s, CellList(kTermsOf8A.Without({"7C"})));
    const double credits =
        s.IsUsedCell("8B") ? s.Amount("8B") : SumOfTerms(s, CellList(kTermsOf8B.Without({"7D"})));
    // Unlike the instalments this is not held at 0: 600 owed against credits of 1500 gives -900.
    return owed - credits;
}

using Formula = double (*)(const Statement&, const std::string&);

// Built at the first call and kept. The functions take the cell's name even where they ignore it,
// so that one signature fits the whole table; a cell listed here is one HasFormula answers true
// for.
const std::map<std::string, Formula>& Formulas() {
    static const std::map<std::string, Formula> formulas = {
        {"G5", [](const Statement& s,
                  const std::string&) { return WorksheetOnly(s, Sum(s, kTermsOfG5)); }},
        {"G6", [](const Statement& s,
                  const std::string&) { return WorksheetOnly(s, Difference(s, kDifferenceG6)); }},
        {"G8", [](const Statement& s,
                  const std::string&) { return WorksheetOnly(s, Sum(s, kTermsOfG8)); }},
        {"G9", GSTOnSales},
        {"1A", GSTOnSales},
        {"G12", [](const Statement& s, const std::string&) { return Sum(s, kTermsOfG12); }},
        {"G16", [](const Statement& s,
                   const std::string&) { return WorksheetOnly(s, Sum(s, kTermsOfG16)); }},
        {"G17", [](const Statement& s,
                   const std::string&) { return WorksheetOnly(s, Difference(s, kDifferenceG17)); }},
        {"G19", [](const Statement& s,
                   const std::string&) { return WorksheetOnly(s, Sum(s, kTermsOfG19)); }},
        {"G20", GSTOnPurchases},
        {"1B", GSTOnPurchases},
        {"T11", [](const Statement& s, const std::string&) { return InstalmentOnIncome(s); }},
        {"2A", [](const Statement& s, const std::string&) { return Sum(s, kTermsOf2A); }},
        {"2B", [](const Statement& s, const std::string&) { return Sum(s, kTermsOf2B); }},
        {"4", [](const Statement& s, const std::string&) { return Sum(s, kTermsOf4AndW5); }},
        {"W5", [](const Statement& s, const std::string&) { return Sum(s, kTermsOf4AndW5); }},
        {"5A", [](const Statement& s, const std::string&) { return PAYGInstalment(s); }},
        {"6A", [](const Statement& s, const std::string&) { return FBTInstalment(s); }},
        {"8A", [](const Statement& s, const std::string&) { return AmountsOwed(s); }},
        {"8B", [](const Statement& s, const std::string&) { return AmountsCredited(s); }},
        {"9", [](const Statement& s, const std::string&) { return NetAmount(s); }},
    };
    return formulas;
}

}  // namespace

// The varied amount wins as soon as its cell is filled in, even when it is the smaller: 800 given
// and 650 varied pays 650.
double InstalmentPaid(const StatementFigures& s, const InstalmentAmountCells& cells) {
    const std::string& varied = CellName(cells.Varied());
    return s.IsFilledIn(varied) ? s.Amount(varied) : s.Amount(CellName(cells.Given()));
}

// The GST contained in a price that includes it at 10%: 110 holds 10, one eleventh.
double GSTIn(double amount) { return amount / 11; }

bool HasFormula(const std::string& cell) { return Formulas().count(cell) > 0; }

double Amount(const StatementFigures& statement, const std::string& cell) {
    const auto found = Formulas().find(cell);
    // Asking for a cell without a formula is an error, not 0; HasFormula tells beforehand.
    if (found == Formulas().end()) throw platform::Error(platform::kErrInvalidCall);
    const double amount = found->second(statement, cell);
    // Sums of huge amounts can leave the range of a double (1e308 + 1e308 is infinite), and that
    // is raised as an overflow here before it can spread into other cells.
    if (!std::isfinite(amount)) throw platform::Error(platform::kErrOverflow);
    return amount;
}

}  // namespace Quorvan93::CellFormulas
